#pragma once

#include <windows.h>

#include <wrl/client.h>

#include <memory>
#include <string>

#include "browser/model/BrowserModel.h"
#include "data/Result.h"

namespace hv::orq {
class IStore;
}

namespace gorq {

// The browser: joins the model, the two trees and the lists in one window. The control's adapter owns it.
// It lives longer than its window: everything works before the window is created and after it is destroyed,
// and the window can be created again. Marks and selection are reached through Model().
class CViewConnect {
public:
    explicit CViewConnect(std::unique_ptr<ITNBConfig> config);
    ~CViewConnect();
    CViewConnect(const CViewConnect&) = delete;
    CViewConnect& operator=(const CViewConnect&) = delete;

    void SetOwner(IAXToTreeBrowser* owner);
    BrowserModel& Model();
    ITNBConfig& GetConfig() const;
    CDataBaseIF& GetDataBase() const;

    // Window

    // Creates the window in the parent's top left corner; it inherits the parent's keep-alive.
    bool CreateViewWindow(HWND parent, int width, int height);
    // Null while there is no window.
    HWND Handle() const;
    void Resize(int width, int height);
    void SetFocus();
    // True when the message was an accelerator and has been dealt with.
    bool PreTranslateMessage(MSG& message);
    // The font stays the caller's and must live until the next one is set.
    void SetFont(HFONT font);

    // Store and configuration

    Result OpenStore(hv::orq::IStore* store, const std::wstring& configFile);
    Result LoadConfiguration(const std::wstring& fileName, bool connect);
    bool IsConnected() const;
    std::wstring GetConfigFileName() const;
    Microsoft::WRL::ComPtr<hv::orq::IStore> GetSourceInterface() const;
    // Everything for no node.
    Result RefreshNode(NodeId node);

    // The entity names are empty while the browser is not connected.
    std::wstring GetMarkType() const;
    Result SetMarkType(const std::wstring& entityName);
    std::wstring GetSelectType() const;
    Result SetSelectType(const std::wstring& entityName);

    // Trees

    std::wstring GetTitle() const;
    void SetTitle(const std::wstring& title);
    std::wstring GetRootName() const;
    void SetRootName(const std::wstring& name);
    int GetMaxData() const;
    void SetMaxData(int limit);
    bool IsMaxDataActive() const;
    void SetMaxDataActive(bool active);
    bool IsMetaInfoShown() const;
    void ToggleMetaInfo();
    bool IsTypeInfoShown() const;
    void ShowTypeInfo(bool shown);
    bool IsValueInfoShown() const;
    void ShowValueInfo(bool shown);
    // True when children are sorted by name.
    bool GetSortBehavior() const;
    void SetSortBehavior(bool sort);
    bool IsCanSplit() const;
    void SetCanSplit(bool canSplit);
    // The lower tree's share of the height in thousandths; 0, and not to be set, while there is one tree.
    int GetSplitRatio() const;
    void SetSplitRatio(int thousandths);

    // Trees and lists

    bool IsMultipleSelection() const;
    void SetMultipleSelection(bool multiple);
    bool IsDragDropEnabled() const;
    void SetDragDropEnabled(bool enabled);
    bool IsContextMenuEnabled() const;
    void SetContextMenuEnabled(bool enabled);

    // Lists

    bool IsAttributeListShown() const;
    void ShowAttributeList(bool shown);
    bool IsSearchListShown() const;
    void ShowSearchList(bool shown);
    bool IsPropertyListShown() const;
    void ShowPropertyList(bool shown);
    std::wstring GetAttributeListCaption() const;
    void SetAttributeListCaption(const std::wstring& caption);
    std::wstring GetSearchListCaption() const;
    void SetSearchListCaption(const std::wstring& caption);
};

}  // namespace gorq
