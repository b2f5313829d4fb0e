#pragma once

#include "browser/model/IAXToTreeBrowser.h"
#include "kit/ole/ComPtr.h"

struct ITNBElement;

namespace gorq {

class CTreeNodeBrowserCtrl;

// The control's side toward the browser: it turns what the browser reports into the control's events.
class OwnerEvents final : public IAXToTreeBrowser {
public:
    explicit OwnerEvents(CTreeNodeBrowserCtrl& control) : control_(control) {}

    void ReportFilteredEntity(const BrowserNode*, const std::wstring&, int, int) override {}
    // The control has no event for them.
    bool WantsBlockReports() const override { return false; }
    void NotifyMarked(const BrowserNode& node) override;
    void NotifyUnmarked(const BrowserNode& node) override;
    void NotifySelected(const BrowserNode& node) override;
    void NotifyDeselected(const BrowserNode* node) override;
    void NotifyDoubleClick(const BrowserNode& node, bool& openBranch) override;
    bool ShowFilterDialog(bool open, HWND parent) override;
    void NotifyHelp(unsigned context) override;
    void NotifyFocus(const BrowserNode* node, DWORD keyState, Component component) override;
    void NotifyKeyPressed(const BrowserNode* node, short key, DWORD keyState, Component component) override;
    void NotifyContextMenu(const BrowserNode* node, CMenuPointsCore& points, bool& showMenu,
                           Component component) override;
    void NotifyMenuPointSelected(const BrowserNode* node, CMenuPointCore& point,
                                 Component component) override;
    void NotifyDragOver(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                        bool& openBranch, Component component) override;
    void NotifyDrag(CTransportDataCollCore& formats, DWORD keyState, DWORD& effect,
                    Component component) override;
    void NotifyDrop(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                    Component component) override;
    void NotifyCopy(CTransportDataCollCore& formats, Component component) override;
    void NotifyPaste(IDataObject* data, const BrowserNode* node, Component component) override;
    HWND GetMainWindow() override;

private:
    kit::ComPtr<ITNBElement> Element(const BrowserNode* node) const;

    CTreeNodeBrowserCtrl& control_;
};

}  // namespace gorq
