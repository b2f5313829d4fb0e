/*
 * Produces one column of a list for many rows at once, as display texts or as values to sort by.
 * FollowPath moves all instances along the path together, and the database is then asked a single
 * time for the final attribute. Cell i belongs to instance i throughout, so instances that drop
 * out become null and are not removed. The vector is taken by value because FollowPath overwrites
 * it.
 */
#include "browser/lists/AttributeCells.h"

#include <type_traits>

#include "data/access/CDataBaseIF.h"
#include "data/text/AttribPath.h"

namespace gorq {
namespace {

// Moves each instance along the references of the path and gives the attribute that ends it.
hv::vek::String FollowPath(const CDataBaseIF& dataBase, std::wstring_view path,
                           std::vector<Quellbase::ToInstDa*>& instances) {
    // The host may have refreshed the store without telling the browser.
    for (auto& instance : instances) {
        // Has to happen before the first reference is followed, since a pointer to an instance
        // that has left the store must not be used.
        if (!dataBase.InstanceExists(instance)) instance = nullptr;
    }
    AttribPath step(path);
    for (; step.HasRest(); step = AttribPath(step.GetRest())) {
        // Every instance takes this step before the path advances, as the head names the reference
        // for the whole round.
        for (auto& instance : instances) instance = dataBase.GetReferencedInstance(instance, step.GetHead());
    }
    return step.GetRest();
}

}  // namespace

std::vector<std::wstring> AttributeCells(const CDataBaseIF& dataBase, std::wstring_view path,
                                         std::vector<Quellbase::ToInstDa*> instances) {
    const hv::vek::String attribute = FollowPath(dataBase, path, instances);
    // Sized beforehand, so that a failed request still gives one empty cell for each instance.
    std::vector<std::wstring> cells(instances.size());
    if (const auto texts = dataBase.FormatAttributeOfInstances(attribute, instances)) {
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = (*texts)[i].View();
    }
    return cells;
}

std::vector<SortCell> AttributeSortCells(const CDataBaseIF& dataBase, std::wstring_view path,
                                         std::vector<Quellbase::ToInstDa*> instances, ValueType shownAs) {
    const hv::vek::String attribute = FollowPath(dataBase, path, instances);
    std::vector<SortCell> cells(instances.size());
    if (const auto values = dataBase.SortValuesOfInstances(attribute, instances, shownAs)) {
        const auto toCell = [](const auto& value) -> SortCell {
            // Texts are copied into a std::wstring of the cell's own; other values pass unchanged.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, hv::vek::String>) {
                return std::wstring(value.View());
            } else {
                return value;
            }
        };
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = std::visit(toCell, (*values)[i]);
    }
    return cells;
}

}  // namespace gorq
