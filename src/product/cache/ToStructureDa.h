#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "product/cache/Types.h"

namespace Quellbase {

class ToAsamGen;
class ToEntityDa;
class ToInstDa;

// The pointer-wide value that stands for an instance outside the library.
using InstanceKey = std::intptr_t;

inline InstanceKey KeyOf(const ToInstDa* instance) {
    return reinterpret_cast<InstanceKey>(instance);
}

// The entities and instances of one store or configuration. A store's structure belongs to the store;
// any other to the holder of its unique_ptr. Not thread-safe.
//
// Lifetime: no entity or instance is freed before its structure, so a pointer to one may be kept, and
// called, across any number of refreshes, and its address never comes to mean another. What a refresh
// no longer finds becomes an empty shell, for which Contains is false. If the same entity name, or the
// same id in the same entity, turns up again later, the same object comes back to life.
class ToStructureDa {
public:
    virtual ~ToStructureDa() = default;

    // The schema that a file declares; nothing when the file cannot be read.
    virtual std::optional<String> GetSchema(const String& file) const = 0;
    // Supplies the entities, as the UTF-8 text of a JSON array, for files that bring none.
    virtual cErrCodeDa LoadMetaData(std::string_view entities) = 0;
    // LoadData and Refresh change nothing when they fail. Refresh reads the file again if it changed;
    // filters stay, as far as they still fit their entities.
    virtual cErrCodeDa LoadData(const String& file) = 0;
    virtual cErrCodeDa Refresh() = 0;

    // The filters of all entities. A load replaces them all, or none when it fails.
    virtual cErrCodeDa LoadFilters(const String& file) = 0;
    virtual cErrCodeDa SaveFilters(const String& file) const = 0;

    // A text from the head of the loaded file, such as "schema", "name" or "type"; empty when absent.
    virtual String GetProperty(std::string_view key) const = 0;
    // The names of the extended interfaces through which the data came: the store type, if any.
    virtual std::vector<String> ListInterfacesEx() const = 0;
    // What a value that is not set reads as.
    virtual const String& GetNoValueText() const = 0;

    // Whether entity, attribute and instance names compare with case.
    virtual bool GetCaseSensitivity() const = 0;
    virtual bool AreStringsEqual(const String& a, const String& b) const = 0;

    // In the order of the file.
    virtual std::vector<ToEntityDa*> ListEntities() const = 0;
    // Null when absent.
    virtual ToEntityDa* GetEntityByName(const String& name) const = 0;

    // The living instance with that key, else null. Any value may be asked for: it is only looked up.
    virtual ToInstDa* FindInstance(InstanceKey key) const = 0;
    bool Contains(const ToInstDa* instance) const { return FindInstance(KeyOf(instance)) != nullptr; }

    virtual std::unique_ptr<ToAsamGen> CreateAsamGen() const = 0;
};

}  // namespace Quellbase
