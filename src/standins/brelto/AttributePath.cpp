#include "standins/brelto/AttributePath.h"

#include "standins/brelto/Entity.h"

namespace standins {

std::optional<PathStep> FirstStep(const Entity& entity, std::wstring_view path) {
    if (const std::uint32_t* attribute = entity.PositionOf(path)) return PathStep{*attribute};
    for (std::size_t dot = 1; dot + 1 < path.size(); ++dot) {
        const std::uint32_t* attribute = path[dot] == L'.' ? entity.PositionOf(path.substr(0, dot)) : nullptr;
        if (attribute && entity.GetAttributes()[*attribute].type == ValueTypeDa::Instance) {
            return PathStep{*attribute, path.substr(dot + 1)};
        }
    }
    return std::nullopt;
}

}  // namespace standins
