/*
 * Declares a name converter that reads its mappings from a Structure and keeps them until that
 * structure's revision changes. It holds only a reference, so the structure must outlive it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "product/cache/ToAsamGen.h"
#include "standins/brelto/Values.h"
#include "standins/common/Names.h"

namespace standins {

class Structure;

class AsamGen final : public Quellbase::ToAsamGen {
public:
    explicit AsamGen(const Structure& structure) : structure_(structure) {}

    String ConvertAsamEntName(const String& name, Quellbase::NameConversionDa conversion) const override;
    String ConvertAsamAttName(const Quellbase::ToEntityDa& entity, const String& name,
                              Quellbase::NameConversionDa conversion) const override;

private:
    // Holds each pair twice, once per direction, so that either lookup goes by key.
    struct Dictionary {
        explicit Dictionary(bool caseSensitive) : toAsam(caseSensitive), toStore(caseSensitive) {}
        const String* Find(const String& name, Quellbase::NameConversionDa conversion) const;

        NameIndex<String> toAsam;
        NameIndex<String> toStore;
    };

    struct Dictionaries {
        // The structure's revision at the time of reading; a different one now makes these
        // dictionaries stale.
        std::uint64_t revision = 0;
        Dictionary entities;
        std::unordered_map<const Quellbase::ToEntityDa*, Dictionary> attributes;
    };

    const Dictionaries& Current() const;
    Dictionaries Read() const;

    const Structure& structure_;
    // Mutable because the const conversions fill it on first use.
    mutable std::optional<Dictionaries> dictionaries_;
};

}  // namespace standins
