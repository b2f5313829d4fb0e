#pragma once

#include <vector>

#include "browser/filter/CMyListCtrl.h"
#include "browser/filter/EntityRow.h"

namespace gorq {

// The left list of a filter frame. While it has rows, exactly one of them is the current one.
class CFilterEntityList final : public CMyListCtrl {
public:
    using CMyListCtrl::CMyListCtrl;
    ~CFilterEntityList() override { Destroy(); }

    bool CreateList(HWND parent, const RECT& rect) override;

    // Replaces the rows and asks the dialog to show one of them.
    void Fill(const std::vector<EntityRow>& rows, int current);
    void UpdateCurrentRow(const EntityRow& row) const;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

private:
    bool AllowChange(const NMLISTVIEW& change);

    int currentRow_ = kNone;
};

}  // namespace gorq
