#include "data/config/BrowseEntityList.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "data/access/CDataBaseIF.h"

namespace gorq {
namespace {

using Element = ITNBConfig::Element;
using Entity = ITNBConfig::Entity;

// A depth-first walk with a stack of its own, since a file may nest its elements to any depth.
class ElementWalk {
public:
    ElementWalk(const ITNBConfig& config, const CDataBaseIF& dataBase)
        : config_(config), dataBase_(dataBase) {}

    BrowseEntityList Run() && {
        for (int index = 1, count = config_.CountRootElements(); index <= count; ++index) {
            WalkBrowseElement(config_.GetRootElement(index), nullptr);
            while (!path_.empty()) Advance();
        }
        // An element walked again for another entity stands for that one now, so the reverse map is made
        // from the final entries: the element that it gives for an entity always has that entity.
        for (Element* element : walkedElements_)
            list_.elementOfEntity.try_emplace(list_.entityOfElement.at(element), element);
        return std::move(list_);
    }

private:
    // An element on the way down. Its children are walked once for each entity that it reaches.
    struct Step {
        Element* element;
        std::vector<Entity*> entities;
        std::size_t entityIndex = 0;
        int childIndex = 0;  // The child walked last; 0 before the first.
    };

    void WalkBrowseElement(Element* element, Entity* parent) {
        if (!element) return;
        if (config_.IsElementAllAttributesRecursive(element)) {
            ListAllEntities(element);
            return;
        }
        std::vector<Entity*> entities = EntitiesOf(element, parent);
        if (entities.empty()) return;
        if (list_.entityOfElement.insert_or_assign(element, entities.front()).second)
            walkedElements_.push_back(element);
        path_.push_back({element, std::move(entities)});
    }

    void Advance() {
        Step& step = path_.back();
        if (step.entityIndex == step.entities.size()) {
            path_.pop_back();
            return;
        }
        Entity* entity = step.entities[step.entityIndex];
        if (step.childIndex == 0 && !Reach(step.element, entity)) {
            ++step.entityIndex;
        } else if (step.childIndex < config_.CountBrowseChildren(step.element)) {
            WalkBrowseElement(config_.GetBrowseChild(step.element, ++step.childIndex), entity);
        } else {
            NoteSelectCandidate(step.element, entity);
            ++step.entityIndex;
            step.childIndex = 0;
        }
    }

    std::vector<Entity*> EntitiesOf(Element* element, Entity* parent) const {
        const ValueType type = config_.GetBrowseType(element);
        const hv::vek::String name = config_.GetElementName(element);
        if (type == ValueType::Reference) return dataBase_.GetAttRefSelects(parent, name);
        Entity* entity = type == ValueType::Entity ? dataBase_.GetEntityByName(name) : nullptr;
        return entity ? std::vector{entity} : std::vector<Entity*>();
    }

    // False when the element has reached the entity before, which ends the cycles among elements.
    bool Reach(Element* element, Entity* entity) {
        if (!reached_.emplace(element, entity).second) return false;
        if (listed_.insert(entity).second) list_.entities.push_back(entity);
        return true;
    }

    void ListAllEntities(Element* element) {
        for (Entity* entity : dataBase_.ListEntities()) {
            if (!listed_.insert(entity).second) continue;
            NoteSelectCandidate(element, entity);
            list_.entities.insert(list_.entities.begin(), entity);
        }
    }

    void NoteSelectCandidate(Element* element, Entity* entity) {
        if (list_.selectElement || !config_.IsSelectable(element, dataBase_.GetEntityName(entity))) return;
        list_.selectElement = element;
        list_.selectEntity = entity;
        for (const Step& step : path_) list_.selectPath.push_back(step.element);
    }

    const ITNBConfig& config_;
    const CDataBaseIF& dataBase_;
    BrowseEntityList list_;
    std::vector<Step> path_;
    std::vector<Element*> walkedElements_;  // In the order in which they were first walked.
    std::set<std::pair<Element*, Entity*>> reached_;
    std::unordered_set<Entity*> listed_;
};

}  // namespace

BrowseEntityList BuildBrowseEntityList(const ITNBConfig& config, const CDataBaseIF& dataBase) {
    return ElementWalk(config, dataBase).Run();
}

}  // namespace gorq
