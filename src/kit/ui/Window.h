#pragma once

#include <windows.h>

#include <optional>
#include <string>

struct IUnknown;

namespace kit {

// What a window is created with.
struct WindowParams {
    HWND parent = nullptr;
    const wchar_t* className = nullptr;  // A platform control's class; null for a plain window.
    const wchar_t* text = L"";
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    RECT rect = {};
    UINT id = 0;  // The control id of a child window.
};

// The text of any window.
std::wstring WindowText(HWND window);

// A window with virtual message handlers: a plain one, or a platform control that it subclasses.
//
// The object belongs to whoever made it and outlives its window, which may be destroyed and created
// again any number of times. Without a window the operations do nothing. An exception that leaves a
// handler is stopped, and the message is answered with 0.
//
// A class whose handlers use its members calls Destroy() in its destructor, so that no message
// arrives while those members are being destroyed.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window, then calls OnCreate and OnSize. False when there is one already, or on failure.
    bool Create(const WindowParams& params);
    // Subclasses an existing window, such as a dialog's control, then calls OnCreate and OnSize.
    bool Attach(HWND window);
    void Destroy();

    HWND Handle() const { return handle_; }
    // The object behind a window of this module and thread, or null.
    static Window* FromHandle(HWND window);

    // A reference on `object` is held while a message is handled, so that the object, which owns this
    // window, survives being released by a handler. Without one of its own, a window takes that of its
    // parent or owner when it is created.
    void SetKeepAlive(IUnknown* object) { keepAlive_ = object; }
    IUnknown* KeepAlive() const { return keepAlive_ ? keepAlive_ : inheritedKeepAlive_; }

    // Offers a queued message to PreTranslateMessage of its window and of that window's parents, up to
    // and including `root`. True when one of them took it; it must then not be dispatched.
    static bool PreTranslate(HWND root, MSG& message);

    // The font stays the caller's. It is kept, and given to every window created later.
    virtual void SetFont(HFONT font);
    HFONT Font() const { return font_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <class T>
    LRESULT Send(UINT message, WPARAM wParam, T* pointer) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(pointer));
    }

    RECT ClientRect() const;
    RECT ScreenRect() const;
    void Move(const RECT& rect) const;  // In the parent's client coordinates.
    void Show(bool show) const;
    void Enable(bool enable) const;
    void Focus() const;
    void Invalidate() const;
    std::wstring Text() const { return WindowText(handle_); }
    void SetText(const std::wstring& text) const;

protected:
    // Every message arrives here. Override it for messages without a handler below and pass the others on.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window would do without this object. Only for use while a message is handled.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;

    // The window exists: create its children here. False destroys it again.
    virtual bool OnCreate() { return true; }
    // The window and its children still exist.
    virtual void OnDestroy() {}
    // These two follow the default handling. A minimised window gets no OnSize.
    virtual void OnSize(int /*width*/, int /*height*/) {}
    virtual void OnSetFocus() {}

    // A command of a menu (`control` is null) or a child. True when handled.
    virtual bool OnCommand(UINT /*id*/, UINT /*code*/, HWND /*control*/) { return false; }
    // A notification of a child; its answer, when handled.
    virtual std::optional<LRESULT> OnNotify(NMHDR& /*header*/) { return std::nullopt; }
    // What this window tells its parent, offered here first, provided that the parent is a Window too.
    virtual bool OnReflectedCommand(UINT /*code*/) { return false; }
    virtual std::optional<LRESULT> OnReflectedNotify(NMHDR& /*header*/) { return std::nullopt; }

    // Sees queued messages for this window and its descendants before they are dispatched. True takes one.
    virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

    // Routes the messages of `window` to this object, with the keep-alive of `parent`; calls no handler.
    bool Subclass(HWND window, HWND parent);

private:
    // How the messages reach the object: a plain window's class is this module's, a control is subclassed.
    enum class Procedure { Class, Subclass };

    static LRESULT CALLBACK ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR self) noexcept;
    static LRESULT Dispatch(Window& object, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Bind(HWND window, HWND parent, Procedure procedure);
    bool Start();
    void Unsubclass();
    bool RouteCommand(WPARAM wParam, HWND control);
    std::optional<LRESULT> RouteNotify(NMHDR& header);

    HWND handle_ = nullptr;
    Procedure procedure_ = Procedure::Subclass;
    HFONT font_ = nullptr;
    IUnknown* keepAlive_ = nullptr;
    IUnknown* inheritedKeepAlive_ = nullptr;
};

// Makes the platform's common controls available. Window and Dialog call it themselves.
void RegisterCommonControls();

}  // namespace kit
