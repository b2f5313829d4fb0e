#pragma once

#include <exception>
#include <string>
#include <vector>

#include "api/HelpCallback.h"
#include "api/browse/BrowsedStore.h"
#include "api/browse/BrowserSettings.h"
#include "api/browse/BrowserWindowCache.h"
#include "kit/ui/ResizableDialog.h"

namespace gorq {

// The tree node browser dialog: the user picks instances of a store in a browser window, which it takes from
// the cache or builds. It opens even when that fails, and keeps the error for the caller.
class ToBrowseDlg final : public kit::ResizableDialog {
public:
    // Raises ConfigurationRefused for an empty configuration file name.
    ToBrowseDlg(BrowsedStore store, std::wstring title, const std::wstring& configurationFile,
                const std::wstring& userSettingsFile, HelpCallback help);
    ~ToBrowseDlg() override;

    // After the dialog has ended with OK: throws what went wrong while it was set up or read out.
    void RethrowStoredError() const;
    // In the control's order.
    const std::vector<kit::ComPtr<IUnknown>>& ChosenInstances() const { return chosen_; }

private:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    void OnOK() override;
    void OnDestroy() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnHelp() const;

    void SetUpBrowser();
    void ConfigureNewBrowser() const;
    void ClearBrowserState() const;
    void UpdateCaption() const;
    void ReadChosenInstances();

    BrowsedStore store_;
    std::wstring title_;
    BrowserSettings settings_;
    HelpCallback help_;
    BrowserWindowCache::Key cacheKey_;
    BrowserWindowCache::FileTime configurationTime_;
    BrowserWindowCache::Window browser_;
    bool browserReady_ = false;
    std::exception_ptr storedError_;
    std::vector<kit::ComPtr<IUnknown>> chosen_;
};

}  // namespace gorq
