/*
 * Walks the browse tree depth first and, on the way back, merges the criteria of each entity
 * reached into the filter of the entity it was reached from, so that criteria travel link by link
 * towards the start. PropagateFilters gives every root element a Propagation of its own, while
 * PropagateToSelectEntity sends a single one down and then up, so that both passes share what was
 * visited and combined. The FilterSet is input and output at once: a filter written for one entity
 * is read again when that entity is merged into the next.
 */
#include "browser/filter/FilterPropagation.h"

#include <unordered_set>

#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"

namespace gorq {
namespace {

using hv::vek::String;
using Quellbase::FilterElementDa;
using Quellbase::FilterTokenDa;
using Quellbase::ToFilterDa;
using Element = ITNBConfig::Element;
using Entity = ITNBConfig::Entity;

enum class Direction { Downward, Upward };

// The target and, as a group, the criteria of the source as seen through the reference.
ToFilterDa CombineReferencedFilter(ToFilterDa combined, const String& reference, const ToFilterDa& source) {
    // Brackets keep the connectives of the source from mixing with the leading And: "A = 1" and a
    // source with "B = 2" seen through Ref give "A = 1 And ( Ref.B = 2 )". An empty target needs
    // neither And nor brackets.
    const bool grouped = combined.CountFilterElements() > 0;
    if (grouped) {
        combined.AddFilterElement(FilterTokenDa::And);
        combined.AddFilterElement(FilterTokenDa::OpenGroup);
    }
    // Works on copies, as the source keeps its unprefixed names for its own entity. Prefixes add
    // up over several links: "Name" becomes "toC.Name" in B and "toB.toC.Name" in A.
    for (FilterElementDa element : source.GetFilterElements()) {
        if (auto* criterion = std::get_if<Quellbase::ToSelectCriterionDa>(&element)) {
            criterion->SetAttributeName(reference + L"." + criterion->GetAttributeName());
        }
        combined.AddFilterElement(std::move(element));
    }
    if (grouped) combined.AddFilterElement(FilterTokenDa::CloseGroup);
    return combined;
}

// One walk from one entity; it passes every element and every entity once at most.
class Propagation {
public:
    // The start counts as visited, so a cycle of references leading back to it ends there.
    Propagation(const ITNBConfig& config, const CDataBaseIF& dataBase, FilterSet& filters, Entity* start)
        : config_(config), dataBase_(dataBase), filters_(filters), visitedEntities_{start} {}

    void Exclude(Element* element) { visitedElements_.insert(element); }

    // The recursion comes before the test for criteria, because a candidate without any of its own
    // may receive some from entities further away.
    void PropagateAlongReferences(Element* element, Entity* entity, Direction direction) {
        for (Element* neighbour : NeighboursOf(element, direction)) {
            if (!neighbour || !visitedElements_.insert(neighbour).second) continue;
            const ValueType type = config_.GetBrowseType(neighbour);
            if (type != ValueType::Reference && type != ValueType::Entity) continue;

            const String reference = ReferenceTo(neighbour, element, direction);
            for (Entity* candidate : CandidatesOf(entity, reference)) {
                // Holds for the whole walk: an entity that two references lead to contributes only
                // through the one followed first.
                if (!visitedEntities_.insert(candidate).second) continue;
                PropagateAlongReferences(neighbour, candidate, direction);
                if (!filters_.HasCriteria(candidate)) continue;
                const String through = dataBase_.ToStoreAttributeName(entity, reference);
                filters_.Set(entity,
                             CombineReferencedFilter(TargetOf(entity), through, filters_.Of(candidate)));
            }
        }
    }

private:
    // What an earlier walk carried into the entity goes; what this one carried so far stays.
    ToFilterDa TargetOf(Entity* entity) {
        // The first merge in a walk strips, or repeated runs would pile up the same groups. Later
        // merges must not, or a second candidate would wipe out the group of the first.
        const ToFilterDa& filter = filters_.Of(entity);
        return combined_.insert(entity).second ? StripPropagatedCriteria(*entity, filter) : filter;
    }

    std::vector<Element*> NeighboursOf(Element* element, Direction direction) const {
        if (direction == Direction::Upward) return {config_.GetParentInSelectPath(element)};
        std::vector<Element*> children;
        for (int index = 1, count = config_.CountBrowseChildren(element); index <= count; ++index) {
            children.push_back(config_.GetBrowseChild(element, index));
        }
        return children;
    }

    String ReferenceTo(Element* neighbour, Element* element, Direction direction) const {
        // Downward, the child element bears the name of the reference. Upward, the configured
        // relation runs from the parent to this element, so its inverse is needed to get from here
        // to the parent's entity.
        if (direction == Direction::Downward) return config_.GetElementName(neighbour);
        return dataBase_.GetInverseRelationName(config_.GetEntityOfElement(neighbour),
                                                config_.GetElementName(element));
    }

    // Each target of the reference, followed by the entities derived from it.
    std::vector<Entity*> CandidatesOf(Entity* entity, const String& reference) const {
        std::vector<Entity*> candidates;
        for (Entity* target : dataBase_.GetAttRefSelects(entity, reference)) {
            const std::vector<Entity*> derived = dataBase_.ListSubEntities(target);
            candidates.push_back(target);
            candidates.insert(candidates.end(), derived.begin(), derived.end());
        }
        return candidates;
    }

    const ITNBConfig& config_;
    const CDataBaseIF& dataBase_;
    FilterSet& filters_;
    std::unordered_set<Entity*> visitedEntities_;
    std::unordered_set<Element*> visitedElements_;
    std::unordered_set<Entity*> combined_;  // Those into which this walk has carried criteria.
};

}  // namespace

void PropagateFilters(const ITNBConfig& config, const CDataBaseIF& dataBase, FilterSet& filters) {
    for (int index = 1, count = config.CountRootElements(); index <= count; ++index) {
        Element* root = config.GetRootElement(index);
        Entity* entity = dataBase.GetEntityByName(config.GetElementName(root));
        if (!entity) continue;
        // With fresh visited sets, an entity below two roots is walked again, and its earlier
        // carried criteria are replaced instead of doubled.
        Propagation(config, dataBase, filters, entity)
            .PropagateAlongReferences(root, entity, Direction::Downward);
    }
}

void PropagateToSelectEntity(const ITNBConfig& config, const CDataBaseIF& dataBase, FilterSet& filters) {
    Element* element = config.GetSelectElement();
    Entity* entity = config.GetSelectEntity();
    Propagation propagation(config, dataBase, filters, entity);
    propagation.Exclude(element);
    propagation.PropagateAlongReferences(element, entity, Direction::Downward);
    // Must use the same object as the downward pass; a new one would strip from the select entity
    // what came from below.
    propagation.PropagateAlongReferences(element, entity, Direction::Upward);
}

}  // namespace gorq
