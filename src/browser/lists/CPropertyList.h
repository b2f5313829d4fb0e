#pragma once

#include <vector>

#include "browser/lists/ElementProperties.h"
#include "browser/lists/ToListCtrl.h"
#include "kit/ole/ComPtr.h"

namespace gorq {

class IInfoWndContainer;

// The names and values of one element of the product core. It is a page of the browser's list view and the
// content of the Property List control; its container owns it.
class CPropertyList final : public ToListCtrl {
public:
    explicit CPropertyList(IInfoWndContainer& container);
    ~CPropertyList() override { Destroy(); }

    bool Create(HWND parent, const RECT& rect, UINT id);

    // Null empties the list. Binding the bound element again does nothing.
    void SetElement(hv::orq::IElement* element);
    kit::ComPtr<hv::orq::IElement> GetElement() const { return element_; }
    // Has the element take over changes of the data, then fills the list. One that fails is dropped.
    void Refresh();
    // Reads the element again. One that cannot be read is dropped.
    void Fill();

    void SetFont(HFONT font) override;

private:
    std::vector<std::wstring> CellTexts(int column, std::span<const RowKey> rows) const override;
    void OnContextMenu(std::optional<RowKey> row, POINT position) override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    std::optional<LRESULT> OnNotify(NMHDR& header) override;

    void FitColumns();

    IInfoWndContainer& container_;
    kit::ComPtr<hv::orq::IElement> element_;
    // A row's key is its index here.
    std::vector<PropertyRow> properties_;
    // Until the user sizes a column, the names get the room that they need and the values the rest.
    bool fitColumns_ = true;
    bool fitting_ = false;
};

}  // namespace gorq
