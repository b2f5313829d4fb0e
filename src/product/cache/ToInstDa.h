#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "product/cache/Types.h"

namespace Quellbase {

class ToEntityDa;

// An attribute that one instance carries beyond those of its entity.
struct InstanceAttributeDa {
    String name;
    ValueTypeDa type = ValueTypeDa::String;
    std::vector<String> texts;
};

// One instance, owned by its structure and valid as long as the structure is (see ToStructureDa).
// Once it has vanished it keeps its id and name, and has no entity and no values.
class ToInstDa {
public:
    // Null for a vanished instance.
    virtual ToEntityDa* GetMyEntity() const = 0;
    virtual std::int64_t GetId() const = 0;
    // The value of the attribute "name"; empty without one.
    virtual String GetInstanceName() const = 0;
    virtual std::vector<InstanceAttributeDa> GetInstanceAttributes() const = 0;

    // 0 for an attribute without a value and for an unknown one.
    virtual std::size_t CountValues(const String& attribute) const = 0;

    // Each fills all of `values`, from the 0-based position `first`, or none of them. Every type can
    // be read as text (integers as plain decimals, a reference as its target's name), the other forms
    // need an attribute of their type. A gap in a sequence reads as the structure's no-value text, 0,
    // the minimum time or null.
    virtual cErrCodeDa GetVal(const String& attribute, std::span<String> values, std::size_t first) const = 0;
    virtual cErrCodeDa GetVal(const String& attribute, std::span<std::int64_t> values,
                              std::size_t first) const = 0;
    virtual cErrCodeDa GetVal(const String& attribute, std::span<double> values, std::size_t first) const = 0;
    virtual cErrCodeDa GetVal(const String& attribute, std::span<ToTimeDa> values,
                              std::size_t first) const = 0;
    virtual cErrCodeDa GetVal(const String& attribute, std::span<ToInstDa*> values,
                              std::size_t first) const = 0;

    // The first value as String, std::int64_t, double, ToTimeDa or ToInstDa*; nothing when it cannot be read.
    template <class T>
    std::optional<T> GetValue(const String& attribute) const {
        T value{};
        if (GetVal(attribute, std::span<T>(&value, 1), 0) != cErrCodeDa::Ok) return std::nullopt;
        return value;
    }

    // At most `count` values from position `first`: empty when there are none, nothing when they
    // cannot be read as T.
    template <class T>
    std::optional<std::vector<T>> GetValues(const String& attribute, std::size_t first = 0,
                                            std::size_t count = SIZE_MAX) const {
        const std::size_t total = CountValues(attribute);
        std::vector<T> values(first < total ? std::min(count, total - first) : 0);
        if (!values.empty() && GetVal(attribute, std::span<T>(values), first) != cErrCodeDa::Ok) {
            return std::nullopt;
        }
        return values;
    }

    // SetVal replaces the attribute's values, AddVal appends to a sequence. Both change memory only.
    virtual cErrCodeDa SetVal(const String& attribute, const ToValueDa& value) = 0;
    virtual cErrCodeDa AddVal(const String& attribute, const ToValueDa& value) = 0;

protected:
    ~ToInstDa() = default;
};

}  // namespace Quellbase
