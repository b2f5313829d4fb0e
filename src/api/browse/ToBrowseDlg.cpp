#include "api/browse/ToBrowseDlg.h"

#include <utility>

#include "api/ResourceIds.h"
#include "api/browse/ToBrowseDlgOcxWrapper.h"
#include "binding/Exception.h"

namespace gorq {

using hv::orq::ErrorCode;

ToBrowseDlg::ToBrowseDlg(BrowsedStore store, std::wstring title, const std::wstring& configurationFile,
                         const std::wstring& userSettingsFile, HelpCallback help)
    : ResizableDialog(IDD_BROWSE),
      store_(std::move(store)),
      title_(std::move(title)),
      settings_(userSettingsFile),
      help_(help) {
    if (configurationFile.empty()) RaiseOrqError(L"no configuration given", ErrorCode::ConfigurationRefused);
    cacheKey_ = {store_.Id(), configurationFile, settings_.File()};
    // Taken before the file is read, so that a change while the dialog is open does not go unnoticed.
    configurationTime_ = BrowserWindowCache::GetLastWriteTime(configurationFile);
}

ToBrowseDlg::~ToBrowseDlg() {
    Destroy();
}

void ToBrowseDlg::RethrowStoredError() const {
    if (storedError_) std::rethrow_exception(storedError_);
}

bool ToBrowseDlg::OnInitDialog() {
    ResizableDialog::OnInitDialog();
    for (const int button : {IDOK, IDCANCEL, IDC_API_HELP}) Anchor(button, Follow::Fixed, Follow::Move);
    Anchor(IDC_BROWSER_PLACE, Follow::Stretch, Follow::Stretch);
    if (const auto placement = settings_.LoadPlacement()) Place(placement->RectFor(ScreenRect()));
    try {
        UpdateCaption();
        SetUpBrowser();
    } catch (const hv::orq::Exception&) {
        storedError_ = std::current_exception();
    }
    return true;
}

void ToBrowseDlg::OnSize(int width, int height) {
    ResizableDialog::OnSize(width, height);
    if (browser_) browser_->Move(ItemRect(IDC_BROWSER_PLACE));
}

void ToBrowseDlg::SetUpBrowser() {
    if (!settings_.File().empty()) browser_ = BrowserWindowCache::Instance().Lookup(cacheKey_);
    const bool reused = browser_ != nullptr;
    if (!reused) browser_ = std::make_shared<ToBrowseDlgOcxWrapper>();
    if (!browser_->Handle()) RaiseOrqError(L"cannot create browser", ErrorCode::BrowserFailed);

    browser_->Enter(*this, IDC_BROWSER_PLACE, help_);
    if (reused) {
        ClearBrowserState();
    } else {
        ConfigureNewBrowser();
    }
    settings_.LoadProperties(browser_->Control());
    browserReady_ = true;
}

void ToBrowseDlg::ConfigureNewBrowser() const {
    const CQuorbel& control = browser_->Control();
    control.SetStoreHandle(store_.Ex().GetStoreHandle());
    const bool configured = control.SetConfigurationFile(cacheKey_.configurationFile);
    control.SetCaption(store_.GetStoreCaption());
    if (!configured) {
        RaiseOrqError(L"Unable to set configuration file \"" + cacheKey_.configurationFile + L'"',
                      ErrorCode::ConfigurationRefused);
    }
    settings_.LoadSettings(control, GetWindow(Handle(), GW_OWNER));
}

void ToBrowseDlg::ClearBrowserState() const {
    const CQuorbel& control = browser_->Control();
    for (const auto& item : control.GetSelectedItems().value_or(CQuorbel::Items()))
        control.DeselectItem(item);
    for (const auto& item : control.GetMarkedItems().value_or(CQuorbel::Items())) control.UnmarkItem(item);
}

void ToBrowseDlg::UpdateCaption() const {
    if (!title_.empty()) {
        SetText(title_);
    } else {
        SetText(store_.GetStoreCaption() + L" ,(" + std::to_wstring(store_.Ex().GetCaptionNumber()) + L')');
    }
}

// Whatever is thrown here is kept: it could not leave the window procedure.
void ToBrowseDlg::OnOK() {
    try {
        if (browserReady_) ReadChosenInstances();
    } catch (...) {
        storedError_ = std::current_exception();
    }
    End(IDOK);
}

void ToBrowseDlg::ReadChosenInstances() {
    constexpr std::wstring_view kInstanceMark = L"(id)";
    chosen_.clear();
    const CQuorbel& control = browser_->Control();
    const auto items = control.GetSelectedItems();
    if (!items) RaiseOrqError(L"browser error", ErrorCode::BrowserFailed);
    for (const CQuorbel::Item& item : *items) {
        if (control.GetItemText(item).find(kInstanceMark) == std::wstring::npos) continue;
        const auto id = control.GetItemId(item);
        if (!id) continue;
        if (const auto instance = store_.Ex().GetInstanceObject(*id)) chosen_.push_back(instance);
    }
}

// A browser window that is not parked goes with the dialog's other children.
void ToBrowseDlg::OnDestroy() {
    settings_.SavePlacement(ScreenRect());
    if (!browserReady_) return;
    settings_.SaveSettings(browser_->Control());
    if (!settings_.File().empty() &&
        BrowserWindowCache::Instance().Park(browser_, cacheKey_, configurationTime_)) {
        browser_->Leave();
    }
}

bool ToBrowseDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_API_HELP) return ResizableDialog::OnCommand(id, code, control);
    OnHelp();
    return true;
}

void ToBrowseDlg::OnHelp() const {
    help_(0);
}

}  // namespace gorq
