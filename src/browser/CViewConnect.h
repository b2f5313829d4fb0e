#pragma once

#include <windows.h>

#include <wrl/client.h>

#include <memory>
#include <string>

#include "browser/filter/FilterController.h"
#include "browser/filter/IFilterHost.h"
#include "browser/lists/CListController.h"
#include "browser/lists/IListHost.h"
#include "browser/model/BrowserModel.h"
#include "browser/model/ViewState.h"
#include "browser/transfer/TransferController.h"
#include "browser/tree/CTreeController.h"
#include "browser/tree/ITreeHost.h"
#include "data/Result.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/ImageList.h"
#include "kit/ui/Splitter.h"

namespace gorq {

// The browser: joins the model, the two trees and the lists in one window. The control's adapter owns it.
// It lives longer than its window: everything works before the window is created and after it is destroyed,
// and the window can be created again. Marks and selection are reached through Model().
class CViewConnect final : public kit::Splitter, private ITreeHost, private IListHost, private IFilterHost {
public:
    explicit CViewConnect(std::unique_ptr<ITNBConfig> config);
    ~CViewConnect() override;

    void SetOwner(IAXToTreeBrowser* owner) { model_.Owner().SetOwner(owner); }
    BrowserModel& Model() { return model_; }
    CTreeController& Trees() { return trees_; }
    CListController& Lists() { return lists_; }
    FilterController& Filters() { return filters_; }
    ITNBConfig& GetConfig() const { return *config_; }
    CDataBaseIF& GetDataBase() const { return model_.GetDataBase(); }

    // Window

    // Creates the window in the parent's top left corner; it inherits the parent's keep-alive.
    bool CreateViewWindow(HWND parent, int width, int height);
    // The window that message boxes and dialogs belong to.
    HWND GetMainWindow() const;
    // True when the message was an accelerator and has been dealt with.
    bool PreTranslateMessage(MSG& message) override;
    // The font stays the caller's and must live until the next one is set.
    void SetFont(HFONT font) override;

    // Store and configuration

    Result OpenStore(hv::orq::IStore* store, const std::wstring& configFile);
    // A file that is refused changes nothing.
    Result LoadConfiguration(const std::wstring& fileName, bool connect);
    bool IsConnected() const { return model_.IsConnected(); }
    std::wstring GetConfigFileName() const { return std::wstring(config_->GetConfigFileName()); }
    Microsoft::WRL::ComPtr<hv::orq::IStore> GetSourceInterface() const;
    // Everything for no node.
    Result RefreshNode(NodeId node) { return model_.RefreshNode(node); }

    // The entity names are empty while the browser is not connected.
    std::wstring GetMarkType() const;
    Result SetMarkType(const std::wstring& entityName) { return model_.SetMarkType(entityName); }
    std::wstring GetSelectType() const;
    Result SetSelectType(const std::wstring& entityName);

    // The user-settings document. While the browser is not connected, it is empty and setting it gives
    // S_FALSE; a text that is not well-formed gives E_FAIL.
    std::wstring GetUserSettings();
    HRESULT SetUserSettings(const std::wstring& text);

    // Trees

    std::wstring GetTitle() const { return std::wstring(dataBase_.GetName()); }
    void SetTitle(const std::wstring& title);
    std::wstring GetRootName() const { return std::wstring(config_->GetRootName()); }
    void SetRootName(const std::wstring& name) { model_.SetRootName(name); }
    int GetMaxData() const { return config_->GetMaxData().limit; }
    void SetMaxData(int limit) { config_->SetMaxData(limit); }
    bool IsMaxDataActive() const { return config_->GetMaxData().active; }
    void SetMaxDataActive(bool active) { config_->SetMaxDataActive(active); }
    bool IsMetaInfoShown() const { return config_->IsMetaInfoShown(); }
    void ToggleMetaInfo() { model_.ToggleMetaInfo(); }
    void ShowMetaInfo(bool shown);
    bool IsTypeInfoShown() const { return config_->GetTypeInfo().shown; }
    void ShowTypeInfo(bool shown);
    bool IsValueInfoShown() const { return config_->GetValueInfo().shown; }
    void ShowValueInfo(bool shown);
    // True when children are sorted by name.
    bool GetSortBehavior() const { return !config_->IsSortingOff(); }
    void SetSortBehavior(bool sort);
    bool IsCanSplit() const { return !singleTree_; }
    void SetCanSplit(bool canSplit);
    // The lower tree's share of the height in thousandths; 0, and not to be set, while there is one tree.
    int GetSplitRatio() const;
    void SetSplitRatio(int thousandths);
    // The same share, kept while there is one tree for when there are two again.
    int GetKeptSplitRatio() const { return trees_.GetSplitRatio(); }
    void KeepSplitRatio(int thousandths) { trees_.SetSplitRatio(thousandths); }
    // For one operation on the texts that hold the open branches and the current items.
    ViewState GetViewState() { return {model_, trees_}; }

    // Trees and lists

    bool IsMultipleSelection() const { return config_->IsMultipleSelection(); }
    void SetMultipleSelection(bool multiple);
    bool IsDragDropEnabled() const { return config_->IsDragDropEnabled(); }
    void SetDragDropEnabled(bool enabled);
    bool IsContextMenuEnabled() const { return config_->IsContextMenuEnabled(); }
    void SetContextMenuEnabled(bool enabled) { config_->SetContextMenuEnabled(enabled); }

    // Lists

    bool IsAttributeListShown() const { return config_->IsAttributeListShown(); }
    void ShowAttributeList(bool shown);
    bool IsSearchListShown() const { return config_->IsSearchListShown(); }
    void ShowSearchList(bool shown);
    bool IsPropertyListShown() const { return config_->IsPropertyListShown(); }
    void ShowPropertyList(bool shown);
    std::wstring GetAttributeListCaption() const { return config_->GetAttributeListCaption(); }
    void SetAttributeListCaption(const std::wstring& caption);
    std::wstring GetSearchListCaption() const { return config_->GetSearchListCaption(); }
    void SetSearchListCaption(const std::wstring& caption);
    // Shows and selects a row's node in a tree, or tells the user that it has no place there.
    void ShowNode(NodeId node, Component tree) override;

private:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSetFocus() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    void ShowProperties(NodeId node) override { lists_.ShowProperties(node); }
    void ShowFilterDialog() override { filters_.ShowFilterDialog(); }
    void ShowSearchDialog() override { filters_.ShowSearchDialog(); }
    bool IsFilterActive() const override { return filters_.IsFilterActive(); }
    void SetFilterActive(bool active) override { filters_.SetFilterActive(active); }
    HWND GetDialogParent() const override { return Handle(); }
    DialogImages GetDialogImages() const override { return {nodeImages_.Handle(), stateImages_.Handle()}; }
    void RefreshCaption() override { trees_.RefreshCaption(); }
    void ShowSearchResults() override { lists_.ShowSearchResults(); }
    void StartDragDrop(HIMAGELIST image, Component component) override {
        transfers_.StartDragDrop(image, component);
    }

    void ResetViews();
    void BuildRoot();
    void ApplyViewOptions();
    void ApplyLayout();
    void ApplyListPane();

    // In this order each outlives those that use it.
    CDataBaseIF dataBase_;
    std::unique_ptr<ITNBConfig> config_;
    kit::ImageList nodeImages_;
    kit::ImageList stateImages_;
    BrowserModel model_;
    FilterController filters_;
    CTreeController trees_;
    CListController lists_;
    TransferController transfers_;

    HACCEL accelerators_;  // A resource, which goes with the module.
    HWND mainWindow_ = nullptr;
    // What the host has asked for; a configuration may still ask for one tree.
    bool canSplit_ = true;
    bool singleTree_ = false;
};

}  // namespace gorq
