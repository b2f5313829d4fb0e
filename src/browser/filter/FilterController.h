#pragma once

#include <windows.h>

#include <string>

#include "browser/filter/CQuorbelFilter.h"
#include "browser/filter/DialogImages.h"

namespace gorq {

class BrowserModel;
class CFlexDialog;
class IFilterHost;

// Runs the filter and search dialogs and applies their outcome to what the browser shows. The browser window
// owns it.
class FilterController {
public:
    FilterController(BrowserModel& model, IFilterHost& host);
    ~FilterController();
    FilterController(const FilterController&) = delete;
    FilterController& operator=(const FilterController&) = delete;

    // Store and configuration are ready.
    void Connect() { filters_.Connect(); }
    // The store or the configuration is about to change; a dialog that is open will end without effect.
    void Clear();

    // E_FAIL without a store.
    HRESULT ShowFilterDialog();
    void ShowSearchDialog();
    // Fills the search results with the instances of the select entity and of those derived from it that pass
    // the filter. False when there is no select entity or an entity refuses the filter.
    bool RunSearch(Quellbase::ToFilterDa filter);

    bool IsFilterActive() const { return filters_.IsActive(); }
    // Marked and selected instances that the filter hides are dropped. Nothing happens while not connected.
    void SetFilterActive(bool active);

    std::wstring GetFilterFileName() const;
    // Neither loads the file nor refreshes the trees.
    void SetFilterFileName(const std::wstring& fileName);
    // Sets the name, takes the file's filters over, in force while the filter is active, and refreshes
    // everything. Gives the result of loading.
    Result LoadFilterFile(const std::wstring& fileName);

    // For the dialogs

    DialogImages GetDialogImages() const;
    void ShowHelp(unsigned context);
    // Lets the owner ask the user for the name of the filter file. True when one was chosen and set.
    bool AskFilterFileName(bool open, HWND parent);
    // Asks for a file and loads it into the draft. False when nothing was loaded.
    bool AskAndLoadInto(CriteriaDraft& draft, HWND parent);

private:
    bool RunDialog(CFlexDialog& dialog);
    // Tells the user why filters were not saved in the file, or not taken from it.
    static void WarnAboutFile(HWND parent, const std::wstring& fileName, UINT why);
    bool ApplyFilterToEntity(const Quellbase::ToFilterDa& filter, Quellbase::ToEntityDa& entity);

    BrowserModel& model_;
    IFilterHost& host_;
    CQuorbelFilter filters_;
    unsigned clearings_ = 0;
};

}  // namespace gorq
