#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace standins {

class Entity;

// The first step of a path such as "project.name".
struct PathStep {
    std::uint32_t attribute = 0;
    // What is left for the targets of a reference; empty when the attribute ends the path.
    std::wstring_view rest;
};

// Nothing when the path does not start at this entity. The name of an attribute may itself hold dots.
std::optional<PathStep> FirstStep(const Entity& entity, std::wstring_view path);

}  // namespace standins
