#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "kit/ole/OleControl.h"
#include "kit/ui/Window.h"

namespace standins {

// The data-store tree control: the definitions of the store-definition library under one heading, its store
// types under another. A double click on either raises an event.
class DataStoreTree final : public kit::AutomationControl<> {
public:
    static const kit::ComClass& Class();
    DataStoreTree();

private:
    class Tree final : public kit::Window {
    public:
        explicit Tree(DataStoreTree& owner) : owner_(owner) {}

        // The text of the selected item, if that is a store, or a type; else the empty text.
        std::wstring SelectedStore() const { return SelectedUnder(stores_); }
        std::wstring SelectedType() const { return SelectedUnder(types_); }

    private:
        bool OnCreate() override;
        std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

        HTREEITEM Add(HTREEITEM parent, const wchar_t* text) const;
        std::wstring SelectedUnder(HTREEITEM heading) const;
        bool IsSelectionUnderMouse() const;

        DataStoreTree& owner_;
        HTREEITEM stores_ = nullptr;
        HTREEITEM types_ = nullptr;
    };

    const kit::DispatchTable& Members() const override;
    void CreateContent(HWND parent, const RECT& bounds) override;

    long GetSelection(kit::VariantRef name, kit::VariantRef type) const;
    void ReportSelection();

    Tree tree_;
};

}  // namespace standins
