#include "browser/lists/AttributeCells.h"

#include "data/access/CDataBaseIF.h"
#include "data/text/AttribPath.h"

namespace gorq {

std::vector<std::wstring> AttributeCells(const CDataBaseIF& dataBase, std::wstring_view path,
                                         std::vector<Quellbase::ToInstDa*> instances) {
    // The host may have refreshed the store without telling the browser.
    for (auto& instance : instances) {
        if (!dataBase.InstanceExists(instance)) instance = nullptr;
    }
    AttribPath step(path);
    for (; step.HasRest(); step = AttribPath(step.GetRest())) {
        for (auto& instance : instances) instance = dataBase.GetReferencedInstance(instance, step.GetHead());
    }

    std::vector<std::wstring> cells(instances.size());
    if (const auto texts = dataBase.FormatAttributeOfInstances(step.GetRest(), instances)) {
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = (*texts)[i].View();
    }
    return cells;
}

}  // namespace gorq
