#pragma once

#include <string_view>
#include <vector>

#include "hv/vek/String.h"

// An attribute path names an attribute behind a chain of references: "run.project.name". Inside an element,
// "%" is written as %25 and "." as %2e. A list joins paths with ","; there "," is %2c and ";" is %3b.
namespace gorq {

hv::vek::String EscapePathElement(std::wstring_view element);

hv::vek::String JoinEscapedList(const std::vector<hv::vek::String>& paths);
// Empty pieces give no path.
std::vector<hv::vek::String> SplitEscapedList(std::wstring_view list);

// A path split after its first element.
class AttribPath {
public:
    explicit AttribPath(std::wstring_view path);

    // False for a path of one element.
    bool HasRest() const noexcept { return hasRest_; }
    // The name of the first reference attribute; empty for a path of one element.
    const hv::vek::String& GetHead() const noexcept { return head_; }
    // The path behind the head, still escaped; for a path of one element, the attribute's plain name.
    const hv::vek::String& GetRest() const noexcept { return rest_; }

private:
    hv::vek::String head_;
    hv::vek::String rest_;
    bool hasRest_ = false;
};

}  // namespace gorq
