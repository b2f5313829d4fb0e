#pragma once

#include <exception>

#include "kit/ui/Window.h"

namespace kit {

// A dialog made from a template of this module: modal, modeless or (with WS_CHILD) a child.
// It gets OnInitDialog in place of OnCreate, and OnSize only when its size changes.
class Dialog : public Window {
public:
    static constexpr int kFailed = -1;

    explicit Dialog(UINT templateId) : templateId_(templateId) {}

    // Runs the dialog over the top-level window of `parent` (the active window for null). Gives the
    // result passed to End, IDCANCEL when the window is destroyed or the program quits meanwhile, and
    // kFailed when it cannot be created. An exception from OnInitDialog is thrown on from here.
    int DoModal(HWND parent);
    // Creates a modeless or child dialog, visible if the template says so. Throws like DoModal.
    bool Create(HWND parent);
    // Ends a modal dialog once the current message is handled; destroys any other.
    void End(int result);

    HWND Item(int id) const { return GetDlgItem(Handle(), id); }
    std::wstring ItemText(int id) const { return WindowText(Item(id)); }
    void SetItemText(int id, const std::wstring& text) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked) const;
    void EnableItem(int id, bool enable) const;
    // Focuses a control as the Tab key would, selecting an edit's text.
    void FocusItem(int id) const;
    // A control's rectangle in the dialog's client coordinates.
    RECT ItemRect(int id) const;

protected:
    // The controls exist, and a top-level dialog is centred on its owner but not shown yet.
    // True gives the first control the focus; return false after setting the focus yourself.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }

    // Calls OnOK and OnCancel; pass on the commands that you do not handle.
    bool OnCommand(UINT id, UINT code, HWND control) override;
    // The dialog keys. A child with DS_CONTROL leaves them to the dialog around it.
    bool PreTranslateMessage(MSG& message) override;

    void CenterOnOwner() const;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    bool Initialize(HWND window) noexcept;
    bool IsChildDialog() const;
    void RunModalLoop();

    UINT templateId_;
    HWND parent_ = nullptr;
    bool modal_ = false;
    std::optional<int> result_;
    std::exception_ptr initFailure_;
};

}  // namespace kit
