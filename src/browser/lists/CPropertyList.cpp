/*
 * Shows the properties of one bound element as rows of name and value. A new binding and a refresh
 * both end in Fill, which replaces properties_ and the rows together, because CellTexts uses a
 * row's key directly as an index. The columns are fitted after a fill, a font change or a resize,
 * until the user sizes one. Help and menu requests go to the container.
 */
#include "browser/lists/CPropertyList.h"

#include <algorithm>
#include <utility>

#include "binding/Exception.h"
#include "browser/lists/IInfoWndContainer.h"
#include "browser/lists/ResourceIds.h"
#include "browser/menu/ContextMenu.h"
#include "kit/ui/ImageList.h"
#include "kit/ui/Module.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kMinimumWidth = 30;
// What the name column needs besides its text: the image and the margins.
constexpr int kNamePadding = kit::ImageList::kImageSize + 18;

}  // namespace

CPropertyList::CPropertyList(IInfoWndContainer& container) : container_(container) {
    SetColumns({ListColumn{.title = kit::LoadText(IDS_PROPERTIES)}, ListColumn{}});
}

bool CPropertyList::Create(HWND parent, const RECT& rect, UINT id) {
    return CreateList(parent, rect, id, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

void CPropertyList::SetElement(hv::orq::IElement* element) {
    if (element == element_.Get()) return;
    element_ = element;
    Fill();
}

void CPropertyList::Refresh() {
    if (!element_) return;
    try {
        element_->Refresh();
    } catch (const hv::orq::Exception&) {
        element_.Reset();
    }
    Fill();
}

void CPropertyList::Fill() {
    ElementProperties properties;
    if (element_) {
        const kit::WaitCursor wait;
        properties = ReadProperties(*element_.Get());
        // A missing heading is the sign that the element could not be read. It is dropped here,
        // and the list ends up empty with a blank heading.
        if (!properties.heading) element_.Reset();
    }
    // The rows go before properties_ is replaced. Otherwise, with five old rows and three new
    // properties, keys 3 and 4 would point past the end.
    RemoveAllRows();
    properties_ = std::move(properties.rows);
    for (size_t index = 0; index < properties_.size(); ++index) AppendRow({index, properties_[index].image});
    SetHeading(kValueColumn, properties.heading.value_or(L""));
    FitColumns();
}

void CPropertyList::SetFont(HFONT font) {
    ToListCtrl::SetFont(font);
    FitColumns();
}

void CPropertyList::OnSize(int /*width*/, int /*height*/) {
    FitColumns();
}

void CPropertyList::FitColumns() {
    // In a small window each new width may show or hide a scroll bar, and that changes the size again.
    if (!fitColumns_ || !Handle() || std::exchange(fitting_, true)) return;
    int widest = TextWidth(ColumnAt(kNameColumn).title);
    for (const PropertyRow& property : properties_) widest = std::max(widest, TextWidth(property.name));
    const int available = ClientRect().right;
    // In a client area 300 wide, names that need 200 are held to 150, which leaves 150 for the
    // values. At a width of 40, half is 20, so both columns take the minimum of 30.
    const int nameWidth = std::max(kMinimumWidth, std::min(widest + kNamePadding, available / 2));
    // The value column gives way first, or a scroll bar would come and go.
    SetColumnWidth(kValueColumn, kMinimumWidth);
    SetColumnWidth(kNameColumn, nameWidth);
    // The client area is measured again, as narrowing the columns may have removed a scroll bar.
    SetColumnWidth(kValueColumn, std::max<int>(kMinimumWidth, ClientRect().right - nameWidth));
    fitting_ = false;
}

std::optional<LRESULT> CPropertyList::OnNotify(NMHDR& header) {
    // Nothing sets this back, so the user's widths stay for the life of the list. The empty result
    // leaves the notification to its usual handling.
    if (header.code == HDN_BEGINTRACKW || header.code == HDN_DIVIDERDBLCLICKW) fitColumns_ = false;
    return std::nullopt;
}

std::vector<std::wstring> CPropertyList::CellTexts(int column, std::span<const RowKey> rows) const {
    std::vector<std::wstring> texts;
    texts.reserve(rows.size());
    for (const RowKey row : rows)
        texts.push_back(column == kNameColumn ? properties_[row].name : properties_[row].value);
    return texts;
}

LRESULT CPropertyList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_HELP || !lParam) return ToListCtrl::HandleMessage(message, wParam, lParam);
    container_.OnHelp(static_cast<unsigned>(reinterpret_cast<const HELPINFO*>(lParam)->dwContextId));
    return TRUE;
}

void CPropertyList::OnContextMenu(std::optional<RowKey> row, POINT position) {
    // The name is copied because a fill while the menu is open replaces properties_. A click
    // beside the rows gives an empty name.
    const std::wstring attribute = row && Rows().Contains(*row) ? properties_[*row].name : std::wstring();
    ShowContextMenu(
        *this, position,
        {.prepare = [&](CMenuPointsCore& points) { return container_.OnContextMenu(points, attribute); },
         .run = [&](CMenuPointCore& chosen) { container_.OnMenuPointSelected(chosen, attribute); }});
}

}  // namespace gorq
