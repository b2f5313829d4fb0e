#pragma once

#include <unordered_map>
#include <vector>

#include "data/config/ITNBConfig.h"

namespace gorq {

// What the elements of a configuration reach in one store. The configuration keeps it until the file, the
// store or the select type changes.
struct BrowseEntityList {
    std::vector<ITNBConfig::Entity*> entities;
    // The first entity that an element reaches, and the first element for which an entity is that one.
    std::unordered_map<ITNBConfig::Element*, ITNBConfig::Entity*> entityOfElement;
    std::unordered_map<ITNBConfig::Entity*, ITNBConfig::Element*> elementOfEntity;

    // The first selectable element, children before their parent, with its entity and the way down to it.
    ITNBConfig::Element* selectElement = nullptr;
    ITNBConfig::Entity* selectEntity = nullptr;
    std::vector<ITNBConfig::Element*> selectPath;
};

// Walks all root elements and what lies below them.
BrowseEntityList BuildBrowseEntityList(const ITNBConfig& config, const CDataBaseIF& dataBase);

}  // namespace gorq
