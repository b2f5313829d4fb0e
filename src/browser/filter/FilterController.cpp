/*
 * Connects the filter and search dialogs, the filter model, the browser model and the host. A
 * dialog edits a draft; after OK the draft goes to the filter model, and then either the filters
 * are put in force and the tree is refreshed, or a search runs entity by entity and collects hits.
 * Calls to the host or the owner can lead back here and clear everything, which leaves entity
 * pointers stale. Code that goes on after such a call therefore compares clearings_ with the value
 * it noted before.
 */
#include "browser/filter/FilterController.h"

#include <algorithm>
#include <deque>

#include "browser/filter/CFilterDialog.h"
#include "browser/filter/CSearchDialog.h"
#include "browser/filter/IFilterHost.h"
#include "browser/filter/ResourceIds.h"
#include "browser/model/BrowserModel.h"
#include "data/access/CDataBaseIF.h"
#include "data/access/EntityFilters.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"
#include "kit/ui/WaitCursor.h"
#include "product/cache/ToEntityDa.h"
#include "product/core/IStore.h"

namespace gorq {

using Quellbase::ToEntityDa;
using Quellbase::ToFilterDa;

namespace {

// Every entity after those derived from it.
std::vector<ToEntityDa*> InSearchOrder(ToEntityDa* base) {
    // With B and C derived from A, and D from B, the loop collects A, C, B, D, and reversing gives
    // D, B, C, A.
    std::vector<ToEntityDa*> order;
    for (std::vector<ToEntityDa*> pending = {base}; !pending.empty();) {
        order.push_back(pending.back());
        pending.pop_back();
        for (ToEntityDa* derived : order.back()->GetSubEntities()) pending.push_back(derived);
    }
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace

FilterController::FilterController(BrowserModel& model, IFilterHost& host)
    : model_(model), host_(host), filters_(model.GetConfig(), model.GetDataBase()) {
    // The listener holds this object's address, so the destructor has to remove it. The caption
    // changes only if the refresh switched the filter on or off.
    model_.GetDataBase().SetRefreshListener([this] {
        const bool active = IsFilterActive();
        filters_.CheckAfterRefresh();
        if (IsFilterActive() != active) host_.RefreshCaption();
    });
}

FilterController::~FilterController() {
    model_.GetDataBase().SetRefreshListener(nullptr);
}

void FilterController::Clear() {
    // Makes every dialog or search that is still running see that its entities are no longer to be
    // used.
    ++clearings_;
    filters_.Clear();
}

// True after OK, provided that the dialog's entities are still the browser's.
bool FilterController::RunDialog(CFlexDialog& dialog) {
    // The owner may open another store meanwhile; the entities on display must outlast that.
    const auto store = model_.GetDataBase().GetSourceInterface();
    // Noted before the dialog opens, since OK alone does not show that the draft's entities are
    // still there.
    const unsigned clearings = clearings_;
    return dialog.DoModal(host_.GetDialogParent()) == IDOK && clearings == clearings_;
}

HRESULT FilterController::ShowFilterDialog() {
    if (!model_.GetDataBase().GetStructure()) return E_FAIL;
    CriteriaDraft draft = filters_.DraftFilters();
    // The copies show after OK whether the user changed anything. They are taken after
    // DraftFilters, which may itself read the file, so that what it reads does not count as an
    // edit.
    const FilterSet drafted = draft.GetFilters();
    const bool combined = draft.IsCombined();
    const bool hadCriteria = drafted.AnyCriteria();
    const CQuorbelFilter::FileChoice before = filters_.GetFileChoice();
    const unsigned clearings = clearings_;
    CFilterDialog dialog(*this, draft);
    // Without a configuration no entity is listed, and the empty draft must not replace the user's file.
    if (!RunDialog(dialog) || !model_.IsConnected()) {
        // Cancel takes back the file that the dialog named, unless the store has changed meanwhile.
        if (clearings == clearings_) filters_.RestoreFileChoice(before);
        host_.RefreshCaption();
        return S_OK;
    }
    // A new file name counts as an edit too: unchanged criteria still have to be written to the
    // file just named.
    const bool edited = draft.GetFilters() != drafted || draft.IsCombined() != combined ||
                        GetFilterFileName() != std::wstring(before.fileName);
    const Result saved = filters_.PrepareEntityFilters(draft, edited);
    // Read before the filter is switched on, which may read the file again; the warning below is
    // about this attempt to write.
    const bool refused = filters_.IsFileRefused();
    // The filter is on exactly when there is something to filter with.
    const bool hasCriteria = filters_.HasCriteriaToApply();
    // If the draft had criteria and the user removed them all, this switches the filter off. If
    // there were none before or after and the filter is off, the tree need not be read again.
    if (hadCriteria || hasCriteria || IsFilterActive()) SetFilterActive(hasCriteria);
    if (saved == Result::FilterFileFailed) {
        WarnAboutFile(host_.GetDialogParent(), GetFilterFileName(),
                      refused ? IDS_NOT_A_FILTER_FILE : IDS_FILTER_FILE_NOT_SAVED);
    }
    return S_OK;
}

void FilterController::WarnAboutFile(HWND parent, const std::wstring& fileName, UINT why) {
    const std::wstring message = fileName + L"\n\n" + kit::LoadText(why);
    MessageBoxW(parent, message.c_str(), kit::LoadText(IDS_FILTER_TITLE).c_str(), MB_OK | MB_ICONWARNING);
}

void FilterController::ShowSearchDialog() {
    CriteriaDraft draft = filters_.DraftSearch();
    CSearchDialog dialog(*this, draft);
    if (!RunDialog(dialog)) return;
    // Has to come before GetCombinedFilter, which gives what was accepted last.
    filters_.PrepareSearchFilters(draft);
    host_.ShowSearchResults();
    if (draft.GetFilters().AnyCriteria()) {
        RunSearch(filters_.GetCombinedFilter());
    } else {
        // Accepting a search without criteria clears the earlier hits and runs nothing.
        model_.ClearSearchHits();
    }
}

// The filter is a copy, since the owner may clear the filter model while it is told of the search.
bool FilterController::RunSearch(ToFilterDa filter) {
    ToEntityDa* selectEntity = model_.IsConnected() ? model_.GetConfig().GetSelectEntity() : nullptr;
    if (!selectEntity) return false;
    const kit::WaitCursor wait;
    const unsigned clearings = clearings_;
    const std::vector<ToEntityDa*> entities = InSearchOrder(selectEntity);
    model_.ClearSearchHits();
    // Stops at the first entity that returns false; the hits added until then stay in the model.
    return std::all_of(entities.begin(), entities.end(), [&](ToEntityDa* entity) {
        return clearings == clearings_ && ApplyFilterToEntity(filter, *entity);
    });
}

bool FilterController::ApplyFilterToEntity(const ToFilterDa& filter, ToEntityDa& entity) {
    const CDataBaseIF& dataBase = model_.GetDataBase();
    const std::wstring name(dataBase.GetEntityName(&entity));
    // Reporting progress gives control to the owner, who may clear the filters or open another
    // store. The name is copied beforehand, and the entity is not touched afterwards if the count
    // has changed.
    const unsigned clearings = clearings_;
    model_.Owner().ReportFilteredEntity(NodeId::None, name, 1, CDataBaseIF::kAll);
    if (clearings != clearings_) return false;

    InstanceBlock hits;
    {
        // The search alone decides, though an instance meets the filters of its entity's bases as well.
        std::deque<ScopedEntityFilter> basesOff;
        // A deque leaves its elements in place as it grows, so each scoped filter stays where it
        // was built. The empty filters go to all bases, up to the root.
        for (ToEntityDa* base = entity.GetBaseEntity(); base; base = base->GetBaseEntity())
            basesOff.emplace_back(*base, ToFilterDa());
        // This scope and those of the bases end with the inner block, before the hits go to the
        // model.
        const ScopedEntityFilter searching(entity, filter);
        if (!searching.IsApplied()) return false;
        hits = dataBase.GetInstances(&entity, 1, CDataBaseIF::kAll);
    }
    // A failed read adds no hits but still returns true, so the search goes on with the next
    // entity. False is kept for a search that cannot continue.
    if (hits.result == Result::Ok) model_.AddSearchHits(name, hits.entries);
    return true;
}

void FilterController::SetFilterActive(bool active) {
    if (!model_.IsConnected()) return;
    // The order matters: the caption and the tree are to show the state that this call leaves
    // behind, which need not be the one asked for.
    filters_.ApplyToEntities(active);
    host_.RefreshCaption();
    model_.RefreshNode(NodeId::None, KeepNodes::No);
}

std::wstring FilterController::GetFilterFileName() const {
    return std::wstring(model_.GetDataBase().GetFilterFile());
}

void FilterController::SetFilterFileName(const std::wstring& fileName) {
    filters_.SetFilterFileName(hv::vek::String(fileName));
    host_.RefreshCaption();
}

Result FilterController::LoadFilterFile(const std::wstring& fileName) {
    // Without a connection only the name is kept, and the result tells the caller that no filters
    // were read.
    if (!model_.IsConnected()) {
        SetFilterFileName(fileName);
        return Result::NoStructure;
    }
    const Result result = filters_.UseFilterFile(hv::vek::String(fileName));
    host_.RefreshCaption();
    // Done whatever the result, since a file that is no filter file also changes what is filtered:
    // nothing is left to filter with.
    model_.RefreshNode(NodeId::None);
    return result;
}

DialogImages FilterController::GetDialogImages() const {
    return host_.GetDialogImages();
}

void FilterController::ShowHelp(unsigned context) {
    model_.Owner().NotifyHelp(context);
}

bool FilterController::AskFilterFileName(bool open, HWND parent) {
    IAXToTreeBrowser* owner = model_.Owner().GetOwner();
    // Without an owner the answer is false, the same as when the user cancels.
    return owner && owner->ShowFilterDialog(open, parent);
}

bool FilterController::AskAndLoadInto(CriteriaDraft& draft, HWND parent) {
    // Noted before asking, because the owner's dialog names the chosen file itself and gives back
    // only whether there was a choice.
    const CQuorbelFilter::FileChoice previous = filters_.GetFileChoice();
    if (!AskFilterFileName(true, parent) || !model_.IsConnected()) return false;
    if (filters_.LoadFilterFile(draft) == Result::Ok) return true;
    // OK would write over a file that holds something else.
    if (filters_.IsFileRefused()) {
        // Copied before the previous choice is restored, as the warning must show the name of the
        // refused file.
        const std::wstring refused = GetFilterFileName();
        filters_.RestoreFileChoice(previous);
        host_.RefreshCaption();
        WarnAboutFile(parent, refused, IDS_NOT_A_FILTER_FILE);
    }
    return false;
}

}  // namespace gorq
