#pragma once

#include <optional>
#include <vector>

#include "hv/vek/String.h"

namespace Quellbase {
class ToInstDa;
}

namespace gorq {

class CDataBaseIF;

// Reads the values of one instance of a configuration. Nothing can be read from a null instance.
class ConfigValues {
public:
    using String = hv::vek::String;

    ConfigValues(const CDataBaseIF& dataBase, const Quellbase::ToInstDa* instance)
        : dataBase_(dataBase), instance_(instance) {}

    int Count(const String& attribute) const;
    bool Has(const String& attribute) const { return Count(attribute) > 0; }

    // Empty when it cannot be read.
    String Text(const String& attribute) const;
    // A text that names something in the store. Nothing when it cannot be read, while no store is open, and
    // when it is the store's no-value text.
    std::optional<String> Name(const String& attribute) const;
    int Integer(const String& attribute, int fallback) const;
    // The index counts from 1. Null when it cannot be read.
    Quellbase::ToInstDa* Reference(const String& attribute, int index = 1) const;

    // Nothing when the list cannot be read.
    std::optional<std::vector<String>> GetOptionList(const String& attribute) const;
    // Ignores case; false when the list cannot be read.
    bool HasOption(const String& attribute, const wchar_t* keyword) const;

private:
    bool IsNoValue(const String& text) const;

    const CDataBaseIF& dataBase_;
    const Quellbase::ToInstDa* instance_;
};

}  // namespace gorq
