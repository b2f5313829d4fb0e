// The three editors of the criteria list.
#pragma once

#include "browser/filter/CellEditor.h"

namespace gorq {

// An operand as text.
class CInPlaceEdit final : public CellEditor {
public:
    using CellEditor::CellEditor;

protected:
    kit::WindowParams Describe() const override;
    void Load(const std::wstring& text) override;
    std::optional<std::wstring> Read() const override { return Text(); }
};

// The operator. A cell whose text is not among the choices stays as it is until one is made.
class CInPlaceCombo final : public CellEditor {
public:
    using CellEditor::CellEditor;

protected:
    kit::WindowParams Describe() const override;
    RECT RectOver(const RECT& cell) const override;
    void Load(const std::wstring& text) override;
    std::optional<std::wstring> Read() const override;
    bool LeavesCell(WPARAM key) const override { return key == VK_LEFT || key == VK_RIGHT; }

    bool OnCreate() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void TypeAhead(wchar_t typed);

    std::wstring typed_;
    LONG typedAt_ = 0;
};

// An operand as date and time, with a calendar. An empty cell starts as today at 00:00:00.
class CInPlaceDateTime final : public CellEditor {
public:
    using CellEditor::CellEditor;

protected:
    kit::WindowParams Describe() const override;
    RECT RectOver(const RECT& cell) const override;
    void Load(const std::wstring& text) override;
    std::optional<std::wstring> Read() const override;
    void OnBegin() override;
    bool IsOwnPopup(HWND window) const override;

    bool OnCreate() override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

private:
    SYSTEMTIME ShownTime() const;
    std::wstring ShownText() const;

    // What the control shows in place of a time outside its range, which must survive being looked at.
    std::wstring substitute_;
    SYSTEMTIME beforeCalendar_ = {};
};

}  // namespace gorq
