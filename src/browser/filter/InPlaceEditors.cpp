#include "browser/filter/InPlaceEditors.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "browser/filter/CriterionText.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr UINT kOperatorEditorId = 6;
constexpr UINT kOperandEditorId = 7;
// The controls with a button are taller than a row.
constexpr int kOverhang = 2;

SYSTEMTIME ToSystemTime(const hv::vek::DateTime& time) {
    const auto word = [](int field) { return static_cast<WORD>(field); };
    return {.wYear = word(time.year),
            .wMonth = word(time.month),
            .wDay = word(time.day),
            .wHour = word(time.hour),
            .wMinute = word(time.minute),
            .wSecond = word(time.second)};
}

// The exact text first, else the first that begins with it.
std::optional<std::size_t> FindOperatorChoice(std::wstring_view text) {
    const auto* found = std::find(kOperatorChoices.begin(), kOperatorChoices.end(), text);
    if (found == kOperatorChoices.end()) {
        found = std::find_if(kOperatorChoices.begin(), kOperatorChoices.end(),
                             [&](std::wstring_view choice) { return choice.starts_with(text); });
    }
    if (found == kOperatorChoices.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kOperatorChoices.begin());
}

SYSTEMTIME Today() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    return ToSystemTime({now.wYear, now.wMonth, now.wDay});
}

}  // namespace

kit::WindowParams CInPlaceEdit::Describe() const {
    return {.className = WC_EDITW, .style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, .id = kOperandEditorId};
}

void CInPlaceEdit::Load(const std::wstring& text) {
    SetText(text);
    Send(EM_SETSEL, 0, LPARAM{-1});
}

kit::WindowParams CInPlaceCombo::Describe() const {
    return {.className = WC_COMBOBOXW,
            .style = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST,
            .id = kOperatorEditorId};
}

RECT CInPlaceCombo::RectOver(const RECT& cell) const {
    constexpr int kRowsDropped = static_cast<int>(kOperatorChoices.size()) + 1;
    return {cell.left, cell.top - kOverhang, cell.right, cell.top + kRowsDropped * kit::Height(cell)};
}

bool CInPlaceCombo::OnCreate() {
    for (const wchar_t* choice : kOperatorChoices) Send(CB_ADDSTRING, 0, choice);
    return true;
}

void CInPlaceCombo::Load(const std::wstring& text) {
    typed_.clear();
    const auto* found = std::find(kOperatorChoices.begin(), kOperatorChoices.end(), text);
    Send(CB_SETCURSEL,
         static_cast<WPARAM>(found == kOperatorChoices.end() ? CB_ERR : found - kOperatorChoices.begin()));
}

std::optional<std::wstring> CInPlaceCombo::Read() const {
    const LRESULT chosen = Send(CB_GETCURSEL);
    if (chosen == CB_ERR) return std::nullopt;
    return kOperatorChoices.at(static_cast<std::size_t>(chosen));
}

// The choices begin alike, so the characters typed in a row make one text: "<" picks "<" and not "<>",
// and "<>" picks "<>". The control itself would step through the choices that begin with each character.
void CInPlaceCombo::TypeAhead(wchar_t typed) {
    constexpr LONG kTypingPause = 1000;  // Milliseconds after which typing starts a new text.
    const LONG now = GetMessageTime();
    if (now - typedAt_ > kTypingPause) typed_.clear();
    typedAt_ = now;
    typed_ += typed;
    std::optional<std::size_t> found = FindOperatorChoice(typed_);
    if (!found) {
        typed_ = typed;
        found = FindOperatorChoice(typed_);
    }
    if (found) Send(CB_SETCURSEL, *found);
}

LRESULT CInPlaceCombo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam >= L' ') {
        TypeAhead(static_cast<wchar_t>(wParam));
        return 0;
    }
    // Losing the focus would close an open list without taking its highlighted entry.
    const bool accepts =
        message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_TAB || LeavesCell(wParam));
    if (accepts && Send(CB_GETDROPPEDSTATE)) Default(WM_KEYDOWN, VK_RETURN, 0);
    return CellEditor::HandleMessage(message, wParam, lParam);
}

kit::WindowParams CInPlaceDateTime::Describe() const {
    return {.className = DATETIMEPICK_CLASSW, .style = WS_CHILD | DTS_RIGHTALIGN, .id = kOperandEditorId};
}

// A narrow column would hide the time, so the control reaches into the columns before it.
RECT CInPlaceDateTime::RectOver(const RECT& cell) const {
    const std::wstring widest = kit::LoadText(IDS_CRITERION_DATE_PATTERN);
    const auto textWidth = static_cast<LONG>(
        SendMessageW(GetParent(Handle()), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(widest.c_str())));
    const LONG left = std::min(cell.left, cell.right - textWidth - 2 * GetSystemMetrics(SM_CXVSCROLL));
    return {std::max(0L, left), cell.top - kOverhang, cell.right, cell.bottom + kOverhang};
}

bool CInPlaceDateTime::OnCreate() {
    Send(DTM_SETFORMATW, 0, kit::LoadText(IDS_CRITERION_DATE_PATTERN).c_str());
    return true;
}

void CInPlaceDateTime::Load(const std::wstring& text) {
    const SYSTEMTIME today = Today();
    const SYSTEMTIME time = text.empty() ? today : ToSystemTime(ParseCriterionDate(text));
    Send(DTM_SETSYSTEMTIME, GDT_VALID, &today);
    Send(DTM_SETSYSTEMTIME, GDT_VALID, &time);
    substitute_ = text.empty() || ShownText() == text ? L"" : ShownText();
}

// Typing is to start in the first field. The control has no message for that, and finds its fields by
// painting.
void CInPlaceDateTime::OnBegin() {
    constexpr int kFirstField = 5;
    const LPARAM point = MAKELPARAM(kFirstField, kit::Center(ClientRect()).y);
    UpdateWindow(Handle());
    Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
    Send(WM_LBUTTONUP, 0, point);
}

// Not every version of the control keeps the time of day when a day is chosen in its calendar.
std::optional<LRESULT> CInPlaceDateTime::OnReflectedNotify(NMHDR& header) {
    if (header.code == DTN_DROPDOWN) beforeCalendar_ = ShownTime();
    if (header.code == DTN_CLOSEUP) {
        const SYSTEMTIME day = ShownTime();
        const SYSTEMTIME time = ToSystemTime({day.wYear, day.wMonth, day.wDay, beforeCalendar_.wHour,
                                              beforeCalendar_.wMinute, beforeCalendar_.wSecond});
        Send(DTM_SETSYSTEMTIME, GDT_VALID, &time);
    }
    return 0;
}

SYSTEMTIME CInPlaceDateTime::ShownTime() const {
    SYSTEMTIME time = {};
    Send(DTM_GETSYSTEMTIME, 0, &time);
    return time;
}

std::wstring CInPlaceDateTime::ShownText() const {
    const SYSTEMTIME time = ShownTime();
    return FormatCriterionDate({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond});
}

std::optional<std::wstring> CInPlaceDateTime::Read() const {
    std::wstring text = ShownText();
    if (text == substitute_) return std::nullopt;
    return text;
}

bool CInPlaceDateTime::IsOwnPopup(HWND window) const {
    auto* calendar = reinterpret_cast<HWND>(Send(DTM_GETMONTHCAL));
    return window && calendar && (window == calendar || IsChild(calendar, window));
}

}  // namespace gorq
