#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace standins {

// The one form that a text has in all its spellings with capitals and small letters.
void FoldCase(std::wstring& text);
std::wstring Folded(std::wstring_view text);

// Finds a value by its name, with or without regard to case.
template <class Value>
class NameIndex {
public:
    explicit NameIndex(bool caseSensitive = false) : caseSensitive_(caseSensitive) {}

    // False when the name is taken; the first value then stays.
    bool Add(std::wstring_view name, const Value& value) {
        if (Find(name)) return false;
        values_.emplace(name, value);
        if (!caseSensitive_) values_.emplace(Folded(name), value);
        return true;
    }

    // A name spelled as it was added is found without folding it.
    const Value* Find(std::wstring_view name) const {
        auto found = values_.find(name);
        if (found == values_.end() && !caseSensitive_) found = values_.find(Folded(name));
        return found == values_.end() ? nullptr : &found->second;
    }

private:
    struct Hash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };

    bool caseSensitive_;
    std::unordered_map<std::wstring, Value, Hash, std::equal_to<>> values_;
};

}  // namespace standins
