#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "product/cache/ToFilterDa.h"
#include "product/cache/Types.h"

namespace Quellbase {

class ToEntityDa;
class ToInstDa;
class ToStructureDa;

struct ToAttributeDa {
    String name;
    ValueTypeDa type = ValueTypeDa::None;
    int rank = 0;                      // 0 a scalar, 1 a sequence, 2 a matrix.
    std::vector<ToEntityDa*> targets;  // Of a reference.
    String inverse;                    // Of a reference; empty when none is known.
};

// One entity, owned by its structure and valid as long as the structure is (see ToStructureDa).
// Once it has vanished it keeps its name, and has no relatives, attributes, instances or filter.
class ToEntityDa {
public:
    virtual ToStructureDa& GetStructure() const = 0;
    virtual const String& GetName() const = 0;

    // Null at the root of the hierarchy.
    virtual ToEntityDa* GetBaseEntity() const = 0;
    // Those derived directly from this one.
    virtual std::vector<ToEntityDa*> GetSubEntities() const = 0;
    // True for the entity itself and for each of its bases; false for null.
    virtual bool IsKindOf(const ToEntityDa* other) const = 0;

    // Inherited attributes come first. Span and pointer last until the next refresh: do not keep them.
    virtual std::span<const ToAttributeDa> GetAttributes() const = 0;
    virtual const ToAttributeDa* FindAttribute(const String& name) const = 0;

    bool DoesAttributeExist(const String& name) const { return FindAttribute(name) != nullptr; }
    String GetBaseAttrOfInverse(const String& name) const { return Field(name, &ToAttributeDa::inverse); }
    std::vector<ToEntityDa*> GetAttRefSelects(const String& name) const {
        return Field(name, &ToAttributeDa::targets);
    }

    // The entity's own instances that pass its filter, not those of derived entities. `start` is
    // 0-based; a block that reaches past the end is cut. A filter is evaluated once, not per block.
    virtual std::size_t CountInstances() const = 0;
    virtual std::vector<ToInstDa*> GetInstances(std::size_t start = 0,
                                                std::size_t count = SIZE_MAX) const = 0;

    // Both are indexed, ignore the filter and give null when there is no such instance.
    virtual ToInstDa* GetInstanceById(std::int64_t id) const = 0;
    virtual ToInstDa* GetInstanceByName(const String& name) const = 0;

    // Appends an instance, in memory only; null when the entity has no text attribute "name".
    virtual ToInstDa* CreateInstance(const String& name) = 0;

    // Null without a filter; the pointer lasts until the filter changes or the structure is refreshed.
    virtual const ToFilterDa* GetFilter() const = 0;
    std::optional<ToFilterDa> GetFilterCopy() const {
        const ToFilterDa* filter = GetFilter();
        return filter ? std::optional(*filter) : std::nullopt;
    }

    // Whether the filter is well-formed and its attributes and operands fit this entity.
    virtual cErrCodeDa Validate(const ToFilterDa& filter) const = 0;
    // Keeps a copy. A filter that does not validate is refused, and the old one stays.
    virtual cErrCodeDa SetFilter(const ToFilterDa& filter) = 0;
    virtual void RemoveFilter() = 0;

    // Whether an instance, of any entity, passes this entity's filter: true without a filter, nothing
    // when the filter cannot be applied to the instance.
    virtual std::optional<bool> Evaluate(const ToInstDa& instance) const = 0;

protected:
    ~ToEntityDa() = default;

private:
    template <class T>
    T Field(const String& name, T ToAttributeDa::*field) const {
        const ToAttributeDa* attribute = FindAttribute(name);
        return attribute ? attribute->*field : T{};
    }
};

}  // namespace Quellbase
