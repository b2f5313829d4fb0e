#include "kit/ui/Window.h"

#include <commctrl.h>
#include <unknwn.h>
#include <wrl/client.h>

#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace kit {
namespace {

using Microsoft::WRL::ComPtr;

constexpr UINT_PTR kSubclassId = 1;

// The class of plain windows. The platform does not unregister a DLL's classes when it unloads.
class PlainClass {
public:
    static const wchar_t* Name() {
        static const PlainClass registration;
        return kName;
    }

    PlainClass(const PlainClass&) = delete;
    PlainClass& operator=(const PlainClass&) = delete;

private:
    static constexpr const wchar_t* kName = L"KitWindow";

    PlainClass() {
        WNDCLASSW windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = ModuleHandle();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kName;
        RegisterClassW(&windowClass);
    }
    ~PlainClass() { UnregisterClassW(kName, ModuleHandle()); }
};

// The window property that leads to the object. Another module may have a kit of its own, so the name
// holds this one's address.
const wchar_t* ObjectProperty() {
    static const std::wstring name =
        L"KitWindow" + std::to_wstring(reinterpret_cast<UINT_PTR>(ModuleHandle()));
    return name.c_str();
}

IUnknown* NearestKeepAlive(HWND start) {
    for (HWND window = start; window; window = GetParent(window)) {
        if (const Window* object = Window::FromHandle(window)) return object->KeepAlive();
    }
    return nullptr;
}

}  // namespace

void RegisterCommonControls() {
    [[maybe_unused]] static const BOOL registered = [] {
        const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
        return InitCommonControlsEx(&classes);
    }();
}

std::wstring WindowText(HWND window) {
    if (!window) return {};
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

Window::~Window() {
    if (HWND window = handle_) {
        Unsubclass();
        DestroyWindow(window);
    }
}

bool Window::Create(const WindowParams& params) {
    if (handle_) return false;
    RegisterCommonControls();
    const RECT& rect = params.rect;
    HWND window =
        CreateWindowExW(params.exStyle, params.className ? params.className : PlainClass::Name(), params.text,
                        params.style, rect.left, rect.top, Width(rect), Height(rect), params.parent,
                        reinterpret_cast<HMENU>(UINT_PTR{params.id}), ModuleHandle(), nullptr);
    if (!window) return false;
    if (Subclass(window, params.parent)) return Start();
    DestroyWindow(window);
    return false;
}

bool Window::Attach(HWND window) {
    return Subclass(window, GetParent(window)) && Start();
}

bool Window::Subclass(HWND window, HWND parent) {
    if (handle_ || !window || FromHandle(window)) return false;
    if (!SetWindowSubclass(window, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
    SetPropW(window, ObjectProperty(), this);
    handle_ = window;
    inheritedKeepAlive_ = NearestKeepAlive(parent);
    return true;
}

bool Window::Start() {
    if (font_) Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (!OnCreate()) Destroy();
    if (!handle_) return false;
    const RECT client = ClientRect();
    OnSize(client.right, client.bottom);
    return true;
}

void Window::Unsubclass() {
    RemovePropW(handle_, ObjectProperty());
    RemoveWindowSubclass(handle_, Procedure, kSubclassId);
    handle_ = nullptr;
    inheritedKeepAlive_ = nullptr;
}

void Window::Destroy() {
    if (handle_) DestroyWindow(handle_);
}

Window* Window::FromHandle(HWND window) {
    if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return static_cast<Window*>(GetPropW(window, ObjectProperty()));
}

bool Window::PreTranslate(HWND root, MSG& message) {
    if (!root || (message.hwnd != root && !IsChild(root, message.hwnd))) return false;
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        if (Window* object = FromHandle(window)) {
            const ComPtr<IUnknown> keepAlive(object->KeepAlive());
            try {
                if (object->PreTranslateMessage(message)) return true;
            } catch (...) {
                return true;  // The caller is a message loop, perhaps the host's.
            }
        }
        if (window == root) break;
    }
    return false;
}

// The object may be gone when a handler returns, so nothing here touches it afterwards.
LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                   DWORD_PTR self) noexcept {
    auto* object = reinterpret_cast<Window*>(self);
    const ComPtr<IUnknown> keepAlive(object->KeepAlive());
    if (message == WM_NCDESTROY) {
        object->Unsubclass();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        return object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // Left invalid, the window would be asked to paint again and again.
        if (message == WM_PAINT) ValidateRect(window, nullptr);
        return 0;
    }
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            OnDestroy();
            break;
        case WM_SIZE:
            Default(message, wParam, lParam);
            if (wParam != SIZE_MINIMIZED) OnSize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_SETFOCUS:
            Default(message, wParam, lParam);
            OnSetFocus();
            return 0;
        case WM_COMMAND:
            if (RouteCommand(wParam, reinterpret_cast<HWND>(lParam))) return 0;
            break;
        case WM_NOTIFY:
            if (!lParam) break;
            if (const auto answer = RouteNotify(*reinterpret_cast<NMHDR*>(lParam))) return *answer;
            break;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

bool Window::RouteCommand(WPARAM wParam, HWND control) {
    Window* sender = FromHandle(control);
    if (sender && sender != this && sender->OnReflectedCommand(HIWORD(wParam))) return true;
    return OnCommand(LOWORD(wParam), HIWORD(wParam), control);
}

std::optional<LRESULT> Window::RouteNotify(NMHDR& header) {
    Window* sender = FromHandle(header.hwndFrom);
    if (sender && sender != this) {
        if (const auto answer = sender->OnReflectedNotify(header)) return answer;
    }
    return OnNotify(header);
}

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
    return handle_ ? DefSubclassProc(handle_, message, wParam, lParam) : 0;
}

void Window::SetFont(HFONT font) {
    font_ = font;
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return handle_ ? SendMessageW(handle_, message, wParam, lParam) : 0;
}

RECT Window::ClientRect() const {
    RECT rect = {};
    if (handle_) GetClientRect(handle_, &rect);
    return rect;
}

RECT Window::ScreenRect() const {
    RECT rect = {};
    if (handle_) GetWindowRect(handle_, &rect);
    return rect;
}

void Window::Move(const RECT& rect) const {
    if (!handle_) return;
    SetWindowPos(handle_, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::Show(bool show) const {
    if (handle_) ShowWindow(handle_, show ? SW_SHOW : SW_HIDE);
}

void Window::Enable(bool enable) const {
    if (handle_) EnableWindow(handle_, enable);
}

void Window::Focus() const {
    if (handle_) SetFocus(handle_);
}

void Window::Invalidate() const {
    if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void Window::SetText(const std::wstring& text) const {
    if (handle_) SetWindowTextW(handle_, text.c_str());
}

}  // namespace kit
