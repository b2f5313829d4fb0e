#pragma once

#include <vector>

#include "browser/filter/CFilterEntityList.h"
#include "browser/filter/CFilterFrameWnd.h"
#include "browser/filter/CFilterListCtrl.h"
#include "browser/filter/CFlexDialog.h"

namespace gorq {

class FilterController;

// The base of the filter and search dialogs. It edits a draft: the rows of the current entity go back into it
// after every edit, and nothing leaves the entity or ends the dialog with OK while one of them is invalid.
class CQueryBuilderDialog : public CFlexDialog, private CFilterFrameWndCallBack {
public:
    ~CQueryBuilderDialog() override { Destroy(); }

protected:
    CQueryBuilderDialog(UINT templateId, const wchar_t* profileSection, FilterController& controller,
                        CriteriaDraft& draft);

    FilterController& Controller() const { return controller_; }
    CriteriaDraft& Draft() const { return draft_; }
    // Shows the draft anew; rows that were not committed are dropped.
    void RefreshDialog();
    void EndEdit() const { criteriaList_.EndEdit(); }

    CFilterFrameWnd& Frame() override { return frame_; }
    void SetUp() override;
    void OnOK() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    bool SelectEntity(int row) override;
    void RefreshEntityRow() override;
    bool IsExtended(Pane pane) const override;
    void ToggleExtended(Pane pane) override;

    void FillEntityList();
    void ShowEntityCriteria();
    std::optional<std::size_t> CommitRows();
    bool CommitCurrentEntity();
    void OnReset();

    FilterController& controller_;
    CriteriaDraft& draft_;
    std::vector<CriteriaDraft::Entity*> entities_;  // By row.
    CriteriaDraft::Entity* current_ = nullptr;
    bool entityListExtended_ = false;
    bool attributeListExtended_ = false;
    CFilterEntityList entityList_{*this};
    CFilterListCtrl criteriaList_{*this};
    CFilterFrameWnd frame_;
};

}  // namespace gorq
