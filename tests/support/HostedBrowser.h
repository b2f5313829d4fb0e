#pragma once

#include <windows.h>

#include <GorqLib.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/HostedControl.h"

namespace gorq::test {

// A hosted Tree Node Browser control, whose trees are read and worked from outside, as a user would.
// What it cannot find or do, it throws for.
class HostedBrowser : public HostedControl {
public:
    enum class Tree { Upper, Lower };

    explicit HostedBrowser(int width = 800, int height = 520)
        : HostedControl(__uuidof(ORQTreeNodeBrowser), Start::Active, width, height) {}
    explicit HostedBrowser(Start start) : HostedControl(__uuidof(ORQTreeNodeBrowser), start) {}

    kit::ComPtr<IORQTreeNodeBrowser> Control() const { return As<IORQTreeNodeBrowser>(); }
    kit::ComPtr<ITNBBrowseTree> BrowseTree() const;
    void Open(IUnknown* store, const std::wstring& configuration) const;

    // List views, for support/ListProbe.h.
    HWND TreeWindow(Tree tree = Tree::Upper) const;
    HWND FrontList() const;

    // The rows, indented by a blank for each level: "Lab", " Start-up", "  >Idle". ">" marks the current one.
    std::vector<std::wstring> Outline(Tree tree = Tree::Upper) const;
    // A screen point that selects the first row with that label.
    POINT PointOf(const std::wstring& label, Tree tree = Tree::Upper) const;
    // Clicks and opens these rows, one after the other.
    void Expand(std::initializer_list<const wchar_t*> labels, Tree tree = Tree::Upper) const;

    // The names of the instances in the control's collections.
    std::vector<std::wstring> Selected() const;
    std::vector<std::wstring> Marked() const;
};

// The name of the instance behind an element; empty for null.
std::wstring ElementName(IUnknown* element);

}  // namespace gorq::test
