/*
 * Keeps a list of pages with labels, mirrors it in a tab control and shows the active page below
 * the labels. `tabs_` and `active_` are what counts: FillStrip rebuilds the control from them, and
 * Layout must follow to restore the selection. A click travels through OnNotify to Activate, and
 * drawing goes through HandleMessage to DrawLabel.
 */
#include "kit/ui/Tabs.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr int kNoTab = -1;

}  // namespace

void Tabs::AddTab(Window& page, std::wstring label) {
    if (IndexOf(&page) != kNoTab) return;
    tabs_.push_back({&page, std::move(label)});
    if (!active_) active_ = &page;
    FillStrip();
    Layout();
}

void Tabs::RemoveTab(Window& page) {
    const int index = IndexOf(&page);
    if (index == kNoTab) return;
    const auto next = tabs_.erase(tabs_.begin() + index);
    FillStrip();
    if (tabs_.empty()) {
        active_ = nullptr;
    } else if (active_ == &page) {
        // Of A, B and C, removing an active B activates C, and removing an active C activates B.
        // `active_` still names the removed page here, so that Activate can pass its focus on.
        Activate(*(next == tabs_.end() ? tabs_.back() : *next).page);
    }
    // The removed page is still a child window, and this hides it because it is no longer the
    // active one.
    Layout();
}

void Tabs::Activate(Window& page) {
    if (IndexOf(&page) == kNoTab) return;
    // Read before Layout hides the page that is being left.
    const bool hadFocus = active_ && active_->Handle() && active_->Handle() == GetFocus();
    active_ = &page;
    Layout();
    if (hadFocus) page.Focus();
}

void Tabs::SetFont(HFONT font) {
    Window::SetFont(font);
    ApplyFont();
    Layout();
}

LRESULT Tabs::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // `item` may be used only once the message is known to be WM_DRAWITEM; for others lParam is
    // something else.
    if (message != WM_DRAWITEM || item->hwndItem != strip_.Handle()) {
        return Window::HandleMessage(message, wParam, lParam);
    }
    DrawLabel(*item);
    return TRUE;
}

bool Tabs::OnCreate() {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | TCS_OWNERDRAWFIXED;
    ApplyFont();
    if (!strip_.Create({.parent = Handle(), .className = WC_TABCONTROLW, .style = kStyle})) return false;
    // Brings in the tabs that were added before this window existed.
    FillStrip();
    return true;
}

void Tabs::OnSize(int /*width*/, int /*height*/) {
    Layout();
}

void Tabs::OnSetFocus() {
    if (active_) active_->Focus();
}

std::optional<LRESULT> Tabs::OnNotify(NMHDR& header) {
    if (header.hwndFrom != strip_.Handle() || header.code != TCN_SELCHANGE) return std::nullopt;
    // No selection is -1, which becomes a huge unsigned number and fails the range check.
    const auto index = static_cast<size_t>(strip_.Send(TCM_GETCURSEL));
    if (index < tabs_.size()) Activate(*tabs_[index].page);
    return 0;
}

int Tabs::IndexOf(const Window* page) const {
    const auto found =
        std::find_if(tabs_.begin(), tabs_.end(), [page](const Tab& tab) { return tab.page == page; });
    return found == tabs_.end() ? kNoTab : static_cast<int>(found - tabs_.begin());
}

HFONT Tabs::LabelFont() const {
    return Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The strip measures every label in bold, so that the tabs keep their widths when another becomes active.
void Tabs::ApplyFont() {
    LOGFONTW description = {};
    GetObjectW(LabelFont(), sizeof description, &description);
    description.lfWeight = FW_BOLD;
    UniqueFont bold(CreateFontIndirectW(&description));
    strip_.SetFont(bold.get());
    // The previous bold font is given up only now that the strip has the new one.
    boldFont_ = std::move(bold);
}

void Tabs::FillStrip() {
    strip_.Send(TCM_DELETEALLITEMS);
    for (Tab& tab : tabs_) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = tab.label.data();
        // The index is never below the number of items already inserted, so each goes to the end
        // and the strip's indexes match those of `tabs_`.
        strip_.Send(TCM_INSERTITEMW, tabs_.size(), &item);
    }
}

// Every child gets the size of a page, shown or not: it may need to know its width before it has a tab.
void Tabs::Layout() {
    if (!strip_.Handle()) return;
    RECT area = ClientRect();
    // The strip covers the whole client area and stays at the bottom of the Z order, so the pages
    // lie above it.
    SetWindowPos(strip_.Handle(), HWND_BOTTOM, 0, 0, area.right, area.bottom, SWP_NOACTIVATE);
    // Without an active page the index is -1, which clears the selection. Setting it this way
    // sends no TCN_SELCHANGE, so it does not lead back into Activate.
    strip_.Send(TCM_SETCURSEL, IndexOf(active_));
    strip_.Send(TCM_ADJUSTRECT, FALSE, &area);
    // In a very small window the space left for a page can come out negative; it is made empty
    // instead.
    area.right = std::max(area.left, area.right);
    area.bottom = std::max(area.top, area.bottom);
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Window* page = FromHandle(child);
        if (!page || page == &strip_) continue;
        page->Move(area);
        page->Show(page == active_);
    }
}

void Tabs::DrawLabel(const DRAWITEMSTRUCT& item) const {
    if (item.itemID >= tabs_.size()) return;
    const Tab& tab = tabs_[item.itemID];
    const SelectedObject font(item.hDC, tab.page == active_ ? boldFont_.get() : LabelFont());
    RECT rect = item.rcItem;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(item.hDC, tab.label.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace kit
