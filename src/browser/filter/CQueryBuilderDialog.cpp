/*
 * Keeps the two lists and the draft in step. When the entity list asks for a new row, SelectEntity
 * commits the criteria of the old entity and refuses the change if one is invalid; otherwise it
 * makes the new entity current and shows its criteria. An edit commits at once through
 * RefreshEntityRow, which also updates the entity's image. current_ names the entity that the rows
 * on the right belong to, so both must change together.
 */
#include "browser/filter/CQueryBuilderDialog.h"

#include <algorithm>
#include <utility>

#include "browser/filter/FilterController.h"
#include "browser/filter/ResourceIds.h"

namespace gorq {

CQueryBuilderDialog::CQueryBuilderDialog(UINT templateId, const wchar_t* profileSection,
                                         FilterController& controller, CriteriaDraft& draft)
    : CFlexDialog(templateId, profileSection),
      controller_(controller),
      draft_(draft),
      frame_(*this, entityList_, criteriaList_, CFilterFrameWnd::RightList::Extendable) {
    const DialogImages images = controller.GetDialogImages();
    entityList_.SetSmallImages(images.nodes);
    entityList_.SetStateImages(images.states);
    criteriaList_.SetSmallImages(images.nodes);
}

void CQueryBuilderDialog::SetUp() {
    Anchor(IDC_CRITERIA_GROUP, Follow::Stretch, Follow::Stretch);
    Anchor(IDC_RESET_CRITERIA, Follow::Move, Follow::Move);
    Anchor(IDC_CASE_SENSITIVE, Follow::Fixed, Follow::Move);
    RefreshDialog();
}

void CQueryBuilderDialog::RefreshDialog() {
    // The check box reaches the draft only on OK, so a tick not yet applied is overwritten here.
    SetChecked(IDC_CASE_SENSITIVE, draft_.ReadCaseSensitivity());
    FillEntityList();
}

// Stays on the current entity if that is still listed, else goes to the last one.
void CQueryBuilderDialog::FillEntityList() {
    // Filling the entity list calls SelectEntity, which commits the current entity first. Without
    // this reset it would commit the emptied criteria list to the previous entity.
    CriteriaDraft::Entity* previous = std::exchange(current_, nullptr);
    criteriaList_.Fill({});
    entities_ = draft_.ListEntities(entityListExtended_);
    std::vector<EntityRow> rows;
    rows.reserve(entities_.size());
    for (CriteriaDraft::Entity* entity : entities_) rows.push_back(draft_.Describe(entity));
    const auto row = std::find(entities_.begin(), entities_.end(), previous) - entities_.begin();
    // An entity that is no longer listed gives the row count: with five rows, 5 becomes 4, the
    // last row. Without rows this is -1, which Fill does not use.
    entityList_.Fill(rows, static_cast<int>(std::min(row, std::ssize(rows) - 1)));
}

void CQueryBuilderDialog::ShowEntityCriteria() {
    if (current_) criteriaList_.Fill(draft_.ListRows(current_, attributeListExtended_));
}

// Gives the first invalid row.
std::optional<std::size_t> CQueryBuilderDialog::CommitRows() {
    if (!current_) return std::nullopt;
    // The rows go in as they stand on the screen, so the index that comes back is also the row to
    // show in the list.
    const std::optional<std::size_t> invalid = draft_.Commit(current_, criteriaList_.GetRows());
    entityList_.UpdateCurrentRow(draft_.Describe(current_));
    return invalid;
}

bool CQueryBuilderDialog::CommitCurrentEntity() {
    EndEdit();
    const std::optional<std::size_t> invalid = CommitRows();
    if (!invalid) return true;
    // With TRUE the message takes a window handle. Unlike a plain SetFocus, it also keeps the
    // dialog's default button right.
    Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(criteriaList_.Handle()), TRUE);
    criteriaList_.GoToRow(static_cast<int>(*invalid));
    return false;
}

bool CQueryBuilderDialog::SelectEntity(int row) {
    // This must come before current_ changes, or the old rows would be committed to the new
    // entity.
    if (!CommitCurrentEntity()) return false;
    current_ = entities_.at(static_cast<std::size_t>(row));
    ShowEntityCriteria();
    return true;
}

// An invalid row does not take the focus back here, or it would swallow a click on Cancel.
void CQueryBuilderDialog::RefreshEntityRow() {
    CommitRows();
}

bool CQueryBuilderDialog::IsExtended(Pane pane) const {
    return pane == Pane::Entities ? entityListExtended_ : attributeListExtended_;
}

// The criteria are shown anew from the draft, which lacks the rows that could not be committed.
void CQueryBuilderDialog::ToggleExtended(Pane pane) {
    // The commit also saves the visible edits, since both branches fill the criteria list again.
    if (!CommitCurrentEntity()) return;
    if (pane == Pane::Entities) {
        entityListExtended_ = !entityListExtended_;
        FillEntityList();
    } else {
        attributeListExtended_ = !attributeListExtended_;
        ShowEntityCriteria();
    }
}

void CQueryBuilderDialog::OnReset() {
    // An open editor must end while its row still exists. Its text is committed to the draft, and
    // the next step then clears it with the rest.
    EndEdit();
    draft_.SetFilters({});
    RefreshDialog();
}

void CQueryBuilderDialog::OnOK() {
    // An invalid row keeps the dialog open, and the case setting is then not applied either.
    if (!CommitCurrentEntity()) return;
    draft_.ApplyCaseSensitivity(IsChecked(IDC_CASE_SENSITIVE));
    CFlexDialog::OnOK();
}

bool CQueryBuilderDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_RESET_CRITERIA) return CFlexDialog::OnCommand(id, code, control);
    OnReset();
    return true;
}

}  // namespace gorq
