/*
 * Answers which relation leads back from the target of a given relation, using constant tables of
 * lower-case names. An entity is first placed in a group by its base name or, except for tests, by
 * its own name; then the rows of that group are searched for the relation. The children of a test
 * are the exception, because their inverse depends on the entity that they point to. No state is
 * kept between calls.
 */
#include "data/access/BaseModelRelations.h"

#include <algorithm>
#include <array>
#include <span>

#include "product/cache/ToEntityDa.h"

namespace gorq {
namespace {

using Quellbase::ToEntityDa;

// Seen from an entity of the group: `relation` leads to the target, and `inverse` is the target's
// relation that leads back.
struct Inverse {
    std::wstring_view relation;
    std::wstring_view inverse;
};

// The relations of one or two base entities.
struct Group {
    // A group of one entity leaves the second name empty, which BelongsTo has to skip.
    std::array<std::wstring_view, 2> entities;
    std::span<const Inverse> inverses;
    bool isTest = false;  // Tests are known by their base alone, and their children differ by level.
};

constexpr Inverse kLocalColumn[] = {{L"measurement_quantity", L"local_columns"}};
constexpr Inverse kSubmatrix[] = {{L"local_columns", L"submatrix"}, {L"measurement", L"submatrices"}};
constexpr Inverse kMeasurementQuantity[] = {{L"local_columns", L"measurement_quantity"},
                                            {L"measurement", L"measurement_quantities"}};
constexpr Inverse kMeasurement[] = {{L"measurement_quantities", L"measurement"},
                                    {L"submatrices", L"measurement"},
                                    {L"equipments", L"measurement"},
                                    {L"sequences", L"measurement"},
                                    {L"units_under_test", L"measurement"},
                                    {L"test", L"children"}};
// Has no row for `children`, since no single answer fits; FindBaseModelInverse handles that
// relation before it reads the rows.
constexpr Inverse kTest[] = {{L"parent_test", L"children"}};
constexpr Inverse kEquipment[] = {
    {L"children", L"parent_equipment"}, {L"parent_equipment", L"children"}, {L"measurement", L"equipments"}};
constexpr Inverse kSequence[] = {
    {L"children", L"parent_sequence"}, {L"parent_sequence", L"children"}, {L"measurement", L"sequences"}};
constexpr Inverse kUnitUnderTest[] = {{L"children", L"parent_unit_under_test"},
                                      {L"parent_unit_under_test", L"children"},
                                      {L"measurement", L"units_under_test"}};
constexpr Inverse kQuantity[] = {{L"groups", L"quantities"}};
constexpr Inverse kQuantityGroup[] = {{L"quantities", L"groups"}};
constexpr Inverse kUnit[] = {{L"groups", L"units"}, {L"phys_dimension", L"units"}};
constexpr Inverse kUnitGroup[] = {{L"units", L"groups"}};
constexpr Inverse kPhysicalDimension[] = {{L"units", L"phys_dimension"}};

// The first group that an entity belongs to decides.
constexpr Group kGroups[] = {
    {{L"aolocalcolumn"}, kLocalColumn},
    {{L"aosubmatrix"}, kSubmatrix},
    {{L"aomeasurementquantity"}, kMeasurementQuantity},
    {{L"aomeasurement"}, kMeasurement},
    {{L"aosubtest", L"aotest"}, kTest, true},
    {{L"aotestequipment", L"aotestequipmentpart"}, kEquipment},
    {{L"aotestsequence", L"aotestsequencepart"}, kSequence},
    {{L"aounitundertest", L"aounitundertestpart"}, kUnitUnderTest},
    {{L"aoquantity"}, kQuantity},
    {{L"aoquantitygroup"}, kQuantityGroup},
    {{L"aounit"}, kUnit},
    {{L"aounitgroup"}, kUnitGroup},
    {{L"aophysicaldimension"}, kPhysicalDimension},
};

// Empty for an entity without a base.
std::wstring_view BaseName(const ToEntityDa& entity) {
    const ToEntityDa* base = entity.GetBaseEntity();
    return base ? base->GetName().View() : std::wstring_view();
}

bool BelongsTo(const ToEntityDa& entity, const Group& group) {
    return std::any_of(group.entities.begin(), group.entities.end(), [&](std::wstring_view name) {
        // Without the check for an empty name, an entity without a base would match the unused
        // second name of a group.
        return !name.empty() &&
               (name == BaseName(entity) || (!group.isTest && name == entity.GetName().View()));
    });
}

// The children of a test are measurements or further tests.
std::wstring_view InverseOfTestChildren(const ToEntityDa& test) {
    // The first target speaks for all. With a base of aomeasurement the answer is `test`, with
    // aosubtest it is `parent_test`; without a target or a base there is none.
    const std::vector<ToEntityDa*> targets = test.GetAttRefSelects(L"children");
    const std::wstring_view base = targets.empty() || !targets.front() ? L"" : BaseName(*targets.front());
    if (base.empty()) return {};
    return base == L"aomeasurement" ? L"test" : L"parent_test";
}

}  // namespace

// For an entity based on aounit, `phys_dimension` is found in the second row of kUnit and gives
// `units`.
std::wstring_view FindBaseModelInverse(const ToEntityDa& entity, std::wstring_view relation) {
    for (const Group& group : kGroups) {
        if (!BelongsTo(entity, group)) continue;
        if (group.isTest && relation == L"children") return InverseOfTestChildren(entity);
        for (const Inverse& row : group.inverses) {
            if (row.relation == relation) return row.inverse;
        }
        // A relation that the group does not list ends up empty, without a try of later groups.
        break;
    }
    return {};
}

}  // namespace gorq
