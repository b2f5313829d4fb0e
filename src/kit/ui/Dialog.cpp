#include "kit/ui/Dialog.h"

#include <unknwn.h>
#include <wrl/client.h>

#include <algorithm>
#include <utility>

#include "kit/ui/DisabledWindow.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace kit {
namespace {

// Where a span of `size` starts when centred on `center` and kept between `low` and `high`.
LONG CenteredStart(LONG center, LONG size, LONG low, LONG high) {
    return std::max(low, std::min(center - size / 2, high - size));
}

}  // namespace

int Dialog::DoModal(HWND parent) {
    if (Handle()) return kFailed;
    if (!parent || parent == GetDesktopWindow()) parent = GetActiveWindow();
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    // An owner that another modal dialog keeps disabled cannot take the activation back.
    HWND successor = IsWindowEnabled(owner) ? owner : GetActiveWindow();
    HWND focus = GetFocus();
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);

    modal_ = true;
    if (!Create(parent)) return result_.value_or(kFailed);
    const Microsoft::WRL::ComPtr<IUnknown> keepAlive(KeepAlive());
    {
        // The owner is enabled before the dialog goes, or another program would be activated.
        const DisabledWindow disabled(owner);
        RunModalLoop();
    }
    const bool wasActive = Handle() && GetActiveWindow() == Handle();
    Destroy();
    modal_ = false;
    if (wasActive && IsWindow(successor)) SetActiveWindow(successor);
    if (wasActive && IsChild(successor, focus)) SetFocus(focus);
    return result_.value_or(IDCANCEL);
}

void Dialog::RunModalLoop() {
    if (!result_) ShowWindow(Handle(), SW_SHOWNORMAL);
    while (!result_ && Handle()) {
        MSG message;
        // Peeking, unlike waiting in GetMessage, also notices an end that a sent message brought about.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!result_ && Handle()) MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, 0);
        } else if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        } else if (!PreTranslate(GetAncestor(message.hwnd, GA_ROOT), message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool Dialog::Create(HWND parent) {
    if (Handle()) return false;
    RegisterCommonControls();
    parent_ = parent;
    result_.reset();
    CreateDialogParamW(ModuleHandle(), MAKEINTRESOURCEW(templateId_), parent, DialogProcedure,
                       reinterpret_cast<LPARAM>(this));
    if (initFailure_) Destroy();
    if (!Handle()) modal_ = false;
    if (initFailure_) std::rethrow_exception(std::exchange(initFailure_, nullptr));
    return Handle() != nullptr;
}

INT_PTR CALLBACK Dialog::DialogProcedure(HWND window, UINT message, WPARAM /*wParam*/,
                                         LPARAM lParam) noexcept {
    return message == WM_INITDIALOG && reinterpret_cast<Dialog*>(lParam)->Initialize(window);
}

bool Dialog::Initialize(HWND window) noexcept {
    if (!Subclass(window, parent_)) {
        DestroyWindow(window);
        return false;
    }
    try {
        if (!IsChildDialog()) CenterOnOwner();
        return OnInitDialog();
    } catch (...) {
        initFailure_ = std::current_exception();
        return false;
    }
}

void Dialog::End(int result) {
    result_ = result;
    if (!modal_) Destroy();
}

bool Dialog::OnCommand(UINT id, UINT code, HWND /*control*/) {
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL)) return false;
    if (id == IDOK) {
        OnOK();
    } else {
        OnCancel();
    }
    return true;
}

bool Dialog::PreTranslateMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    if (IsChildDialog() && (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) return false;
    return IsDialogMessageW(Handle(), &message);
}

bool Dialog::IsChildDialog() const {
    return (GetWindowLongW(Handle(), GWL_STYLE) & WS_CHILD) != 0;
}

void Dialog::CenterOnOwner() const {
    HWND owner = GetWindow(Handle(), GW_OWNER);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner ? owner : Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& area = monitor.rcWork;
    RECT around = area;
    if (IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
    const RECT own = ScreenRect();
    SetWindowPos(Handle(), nullptr, CenteredStart(Center(around).x, Width(own), area.left, area.right),
                 CenteredStart(Center(around).y, Height(own), area.top, area.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::SetItemText(int id, const std::wstring& text) const {
    SetDlgItemTextW(Handle(), id, text.c_str());
}

bool Dialog::IsChecked(int id) const {
    return IsDlgButtonChecked(Handle(), id) == BST_CHECKED;
}

void Dialog::SetChecked(int id, bool checked) const {
    CheckDlgButton(Handle(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Dialog::EnableItem(int id, bool enable) const {
    // A disabled control that kept the focus would leave the keyboard dead.
    if (!enable && Item(id) && GetFocus() == Item(id)) Send(WM_NEXTDLGCTL);
    EnableWindow(Item(id), enable);
}

void Dialog::FocusItem(int id) const {
    if (HWND item = Item(id)) Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}

RECT Dialog::ItemRect(int id) const {
    RECT rect = {};
    return GetWindowRect(Item(id), &rect) ? MapRect(nullptr, Handle(), rect) : RECT{};
}

}  // namespace kit
