#include "kit/ui/Window.h"

#include <commctrl.h>
#include <unknwn.h>
#include <wrl/client.h>

#include <unordered_map>

#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace kit {
namespace {

using Microsoft::WRL::ComPtr;

constexpr UINT_PTR kSubclassId = 1;

// The class of plain windows, whose procedure is the objects' own. The platform does not unregister a DLL's
// classes when it unloads.
class PlainClass {
public:
    static const wchar_t* Name(WNDPROC procedure) {
        static const PlainClass registration(procedure);
        return kName;
    }

    PlainClass(const PlainClass&) = delete;
    PlainClass& operator=(const PlainClass&) = delete;

private:
    static constexpr const wchar_t* kName = L"KitWindow";

    explicit PlainClass(WNDPROC procedure) {
        WNDCLASSW windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = ModuleHandle();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kName;
        RegisterClassW(&windowClass);
    }
    ~PlainClass() { UnregisterClassW(kName, ModuleHandle()); }
};

// Holds a lock for one scope, shared or alone.
template <void (*Acquire)(PSRWLOCK), void (*Release)(PSRWLOCK)>
class LockScope {
public:
    explicit LockScope(SRWLOCK& lock) : lock_(lock) { Acquire(&lock_); }
    ~LockScope() { Release(&lock_); }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    SRWLOCK& lock_;
};
using SharedLock = LockScope<AcquireSRWLockShared, ReleaseSRWLockShared>;
using ExclusiveLock = LockScope<AcquireSRWLockExclusive, ReleaseSRWLockExclusive>;

// Leads from a window to its object. A window property would cost some systems a call to their window
// server on every message and notification; this costs a lookup. Each module has its own.
class Objects {
public:
    static Objects& Instance() {
        static Objects objects;
        return objects;
    }

    Window* Find(HWND window) {
        const SharedLock lock(lock_);
        const auto found = objects_.find(window);
        return found == objects_.end() ? nullptr : found->second;
    }
    void Add(HWND window, Window* object) {
        const ExclusiveLock lock(lock_);
        objects_[window] = object;
    }
    void Remove(HWND window) {
        const ExclusiveLock lock(lock_);
        objects_.erase(window);
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, Window*> objects_;
};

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
    HWND window = CreateWindowExW(
        params.exStyle, params.className ? params.className : PlainClass::Name(ClassProcedure), params.text,
        params.style, rect.left, rect.top, Width(rect), Height(rect), params.parent,
        reinterpret_cast<HMENU>(UINT_PTR{params.id}), ModuleHandle(), nullptr);
    if (!window) return false;
    if (!params.className) {
        Bind(window, params.parent, Procedure::Class);
        return Start();
    }
    if (Subclass(window, params.parent)) return Start();
    DestroyWindow(window);
    return false;
}

bool Window::Attach(HWND window) {
    return Subclass(window, GetParent(window)) && Start();
}

bool Window::Subclass(HWND window, HWND parent) {
    if (handle_ || !window || FromHandle(window)) return false;
    if (!SetWindowSubclass(window, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    Bind(window, parent, Procedure::Subclass);
    return true;
}

void Window::Bind(HWND window, HWND parent, Procedure procedure) {
    Objects::Instance().Add(window, this);
    handle_ = window;
    procedure_ = procedure;
    inheritedKeepAlive_ = NearestKeepAlive(parent);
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
    Objects::Instance().Remove(handle_);
    if (procedure_ == Procedure::Subclass) RemoveWindowSubclass(handle_, SubclassProcedure, kSubclassId);
    handle_ = nullptr;
    inheritedKeepAlive_ = nullptr;
}

void Window::Destroy() {
    if (handle_) DestroyWindow(handle_);
}

Window* Window::FromHandle(HWND window) {
    if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return Objects::Instance().Find(window);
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

// Until the object is bound, and after it has let go, the window is left to the platform.
LRESULT CALLBACK Window::ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Window* object = FromHandle(window);
    return object ? Dispatch(*object, message, wParam, lParam)
                  : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Window::SubclassProcedure(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*id*/, DWORD_PTR self) noexcept {
    return Dispatch(*reinterpret_cast<Window*>(self), message, wParam, lParam);
}

// The object may be gone when a handler returns, so nothing here touches it afterwards.
LRESULT Window::Dispatch(Window& object, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const ComPtr<IUnknown> keepAlive(object.KeepAlive());
    HWND window = object.handle_;
    if (message == WM_NCDESTROY) {
        const Procedure procedure = object.procedure_;
        object.Unsubclass();
        return procedure == Procedure::Class ? DefWindowProcW(window, message, wParam, lParam)
                                             : DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        return object.HandleMessage(message, wParam, lParam);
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
    if (!handle_) return 0;
    return procedure_ == Procedure::Class ? DefWindowProcW(handle_, message, wParam, lParam)
                                          : DefSubclassProc(handle_, message, wParam, lParam);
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
