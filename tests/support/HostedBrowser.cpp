/*
 * Reads and works the browser's trees through their list view windows, and its collections through
 * COM. Text and indentation come from list view messages, while clicks and keys go through real
 * input at computed screen points. The rows are read afresh on each call, so results follow the
 * tree as it opens and closes. Failures of the COM calls are thrown, and so is a label that no row
 * has.
 */
#include "support/HostedBrowser.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "kit/ole/Bstr.h"
#include "kit/ole/ComError.h"
#include "product/core/INode.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/ListProbe.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// The state mask limits the returned state to the focus bit; the indent is the row's level in the
// tree.
LVITEMW ReadRow(HWND tree, int row) {
    LVITEMW item = {.mask = LVIF_INDENT | LVIF_STATE, .iItem = row, .stateMask = LVIS_FOCUSED};
    SendMessageW(tree, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item;
}

std::vector<std::wstring> Names(const kit::ComPtr<ITNBElements>& elements) {
    std::vector<std::wstring> names;
    // The collection counts from 1, so the last valid index equals the count.
    for (long index = 1; index <= Get(elements, &ITNBElements::get_Count); ++index) {
        kit::ComPtr<ITNBElement> element;
        kit::ThrowIfFailed(elements->Item(index, element.GetAddressOf()));
        names.push_back(ElementName(element.Get()));
    }
    return names;
}

}  // namespace

std::wstring ElementName(IUnknown* element) {
    if (!element) return {};
    // The name belongs to the node behind the element: the element gives its instance, and that is
    // asked for its INode interface.
    const auto instance = Get(kit::Query<ITNBElement>(element), &ITNBElement::get_Instance);
    return std::wstring(kit::Query<hv::orq::INode>(instance.Get())->GetValueText(L"name"));
}

kit::ComPtr<ITNBBrowseTree> HostedBrowser::BrowseTree() const {
    kit::ComPtr<ITNBBrowseTree> tree;
    kit::ThrowIfFailed(Control()->get_BrowseTree(tree.GetAddressOf()));
    return tree;
}

void HostedBrowser::Open(IUnknown* store, const std::wstring& configuration) const {
    const HRESULT result = Control()->OpenStore(store, kit::Bstr(configuration).Get());
    // Stricter than a FAILED test: a success code such as S_FALSE also throws.
    if (result != S_OK) throw std::runtime_error("OpenStore gave " + std::to_string(result));
}

HWND HostedBrowser::TreeWindow(Tree tree) const {
    // The enumerator is the index among the visible list views, and at() throws when there are
    // fewer.
    return VisibleDescendants(Handle(), WC_LISTVIEWW).at(static_cast<size_t>(tree));
}

HWND HostedBrowser::FrontList() const {
    return VisibleDescendants(Handle(), WC_LISTVIEWW).back();
}

std::vector<std::wstring> HostedBrowser::Outline(Tree tree) const {
    HWND window = TreeWindow(tree);
    std::vector<std::wstring> rows = ListColumnTexts(window, 0);
    for (int row = 0; std::wstring & text : rows) {
        const LVITEMW item = ReadRow(window, row++);
        // The marker goes between the blanks and the label, so a focused row at level 2 gets two
        // blanks and then ">".
        text.insert(0, std::wstring(item.iIndent, L' ') + (item.state & LVIS_FOCUSED ? L">" : L""));
    }
    return rows;
}

POINT HostedBrowser::PointOf(const std::wstring& label, Tree tree) const {
    constexpr int kIndent = 19;
    // Behind the button and the mark box: on the image or, in a row without a box, on the label.
    constexpr int kOffset = kIndent + 26;
    // The label is compared with the bare row text, without the blanks and marker that Outline
    // adds.
    HWND window = TreeWindow(tree);
    const std::vector<std::wstring> rows = ListColumnTexts(window, 0);
    const auto found = std::find(rows.begin(), rows.end(), label);
    if (found == rows.end()) throw std::runtime_error("no row " + std::string(label.begin(), label.end()));
    const int row = static_cast<int>(found - rows.begin());
    // At level 2 the x coordinate is 2 * 19 + 45 = 83 in the client area. The height comes from
    // the label's cell.
    return {ScreenPoint(window, {ReadRow(window, row).iIndent * kIndent + kOffset, 0}).x,
            ListCellPoint(window, row).y};
}

void HostedBrowser::Expand(std::initializer_list<const wchar_t*> labels, Tree tree) const {
    for (const wchar_t* label : labels) {
        // The click makes the row current, and the right arrow key then opens it. Since PointOf
        // reads the rows again for each label, a parent must be listed before its children.
        Click(PointOf(label, tree));
        PressKey(VK_RIGHT);
    }
}

std::vector<std::wstring> HostedBrowser::Selected() const {
    return Names(Get(Control(), &IORQTreeNodeBrowser::get_SelectedElements));
}

std::vector<std::wstring> HostedBrowser::Marked() const {
    return Names(Get(Control(), &IORQTreeNodeBrowser::get_MarkedElements));
}

}  // namespace gorq::test
