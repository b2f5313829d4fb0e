#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "abuse/walk/Dice.h"
#include "support/TestStore.h"

namespace gorq::test {

// Names an instance: "Run:7". The name of every instance is a letter, which may change, and its key.
using Key = std::wstring;
using Keys = std::set<Key>;

// Empty for a label that is not that of an instance.
Key KeyOfLabel(std::wstring_view label);
int IdOf(const Key& key);
// Instances of derived entities count.
bool IsOfType(const Key& key, const std::wstring& entity);

// A lab store of random content that knows what its file holds. Runs also refer to runs, by "follows", in
// any way: to themselves, in circles, and to one run twice.
class RandomStore {
public:
    // Each entity has ids up to a number that grows with `size`.
    RandomStore(Dice& dice, int size);

    hv::orq::IStore* Get() const { return store_.Get(); }

    // Adds, removes, renames and moves some instances in the file. Nothing is refreshed.
    void Change();

    Keys AllKeys() const;
    // Empty for an instance that is not in the file.
    std::wstring NameOf(const Key& key) const;
    bool Refers(const Key& from, const Key& to) const;

private:
    struct Instance {
        wchar_t letter = L'a';
        std::multimap<std::string, Key> references;  // By attribute.
    };

    void Remove(const Key& key);
    void Renew(const Key& key);
    void Link(const Key& from, const char* attribute, const wchar_t* entity, const char* inverse);
    Key AnyKey();
    std::string Populate();
    std::string Json() const;

    Dice& dice_;
    int size_;
    std::map<Key, Instance> instances_;
    TestStore store_;
};

// One of many configurations for such a store.
std::string RandomConfigurationJson(Dice& dice);

}  // namespace gorq::test
