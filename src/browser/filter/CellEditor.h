#pragma once

#include <optional>
#include <string>

#include "kit/ui/Window.h"

namespace gorq {

// A control that lies over one cell of a list for as long as it has the focus. The list owns it. Its window
// is hidden between edits, since a control cannot safely be destroyed while it handles a message.
class CellEditor : public kit::Window {
public:
    class Owner {
    public:
        // No text when the cell is to stay as it is.
        virtual void OnEndLabelEdit(const std::optional<std::wstring>& text) = 0;
        // The edit has ended and the user wants the next cell: the key is one of the four arrows.
        virtual void OnMoveKey(WPARAM key) = 0;

    protected:
        ~Owner() = default;
    };

    explicit CellEditor(Owner& owner) : owner_(owner) {}

    // The cell is in the list's client coordinates.
    void Begin(HWND list, const RECT& cell, const std::wstring& text);

protected:
    virtual kit::WindowParams Describe() const = 0;
    virtual RECT RectOver(const RECT& cell) const { return cell; }
    virtual void Load(const std::wstring& text) = 0;
    // The control is visible and has the focus.
    virtual void OnBegin() {}
    virtual std::optional<std::wstring> Read() const = 0;
    // The arrow keys that the control has no use for.
    virtual bool LeavesCell(WPARAM key) const { return key == VK_UP || key == VK_DOWN; }
    // Whether the edit goes on although that window has got the focus.
    virtual bool IsOwnPopup(HWND /*window*/) const { return false; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class State { Idle, Editing, Cancelled };

    bool OnKeyDown(WPARAM key);
    void FocusList() const { SetFocus(GetParent(Handle())); }
    void End();

    Owner& owner_;
    State state_ = State::Idle;
};

}  // namespace gorq
