#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "browser/filter/EntityRow.h"
#include "browser/filter/FilterSet.h"
#include "data/access/ValueType.h"

namespace gorq {

class CDataBaseIF;
class ITNBConfig;

// One attribute of an entity with the texts of its criterion, which are empty when it has none.
struct CriterionRow {
    std::wstring attribute;
    ValueType type = ValueType::None;
    std::wstring operatorText;
    std::wstring operand;

    bool operator==(const CriterionRow&) const = default;
};

// The criteria that a filter or search dialog works on: copies, which the filter model takes over on OK.
// Whoever runs the dialog owns the draft and keeps the store of its entities open.
class CriteriaDraft {
public:
    using Entity = FilterSet::Entity;

    CriteriaDraft(const ITNBConfig& config, const CDataBaseIF& dataBase, std::vector<Entity*> entities,
                  const FilterSet& filters);

    const FilterSet& GetFilters() const { return filters_; }
    // Starts again from these filters, of which only the entities' own criteria are kept.
    void SetFilters(const FilterSet& filters);

    // "Combine parameters"; at first, whether the filters given were combined.
    bool IsCombined() const { return combined_; }
    void SetCombined(bool combined) { combined_ = combined; }

    // That of the first criterion, or the store's default.
    bool ReadCaseSensitivity() const;
    void ApplyCaseSensitivity(bool caseSensitive) { filters_.SetCaseSensitivity(caseSensitive); }

    // The reduced list has the entities of the select entity's kind and those with criteria.
    std::vector<Entity*> ListEntities(bool extended) const;
    EntityRow Describe(Entity* entity) const;

    // The reduced list has the attributes with a criterion and the one that represents an instance. An
    // attribute to which a filter file gives several criteria has a row for each.
    std::vector<CriterionRow> ListRows(Entity* entity, bool extended) const;
    // Makes the rows with an operator and an operand the entity's filter. Rows whose operand cannot be
    // converted are left out, and the position of the first is given back.
    std::optional<std::size_t> Commit(Entity* entity, const std::vector<CriterionRow>& rows);

private:
    bool RepresentsInstances(Entity* entity, const hv::vek::String& attribute) const;

    const ITNBConfig& config_;
    const CDataBaseIF& dataBase_;
    std::vector<Entity*> entities_;
    Entity* selectEntity_;
    FilterSet filters_;
    bool combined_ = false;
};

}  // namespace gorq
