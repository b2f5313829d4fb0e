#pragma once

#include <windows.h>

#include <string>

#include "browser/model/Component.h"

struct IDataObject;

namespace gorq {

struct BrowserNode;
class CMenuPointCore;
class CMenuPointsCore;
class CTransportDataCollCore;

// The browser's owner, which turns these calls into events. It may call back into the browser from any of
// them. A node is always an instance node; null stands for none or one of another kind. A node is valid
// until the owner returns or calls back, the other objects until it returns. A key state holds the MK_ bits
// of OLE drag and drop.
class IAXToTreeBrowser {
public:
    virtual ~IAXToTreeBrowser() = default;

    // A block of instances is about to be read: of an entity, or of a reference attribute of the node's
    // instance. The start counts from 1; a count of -1 means all.
    virtual void ReportFilteredEntity(const BrowserNode* node, const std::wstring& name, int start,
                                      int count) = 0;
    // False for an owner that does nothing with those reports, which spares the model working them out.
    virtual bool WantsBlockReports() const { return true; }

    virtual void NotifyMarked(const BrowserNode& node) = 0;
    virtual void NotifyUnmarked(const BrowserNode& node) = 0;
    virtual void NotifySelected(const BrowserNode& node) = 0;
    // Null when the instance has left the browser, as a refresh may take it.
    virtual void NotifyDeselected(const BrowserNode* node) = 0;
    // The branch opens or shuts only if openBranch stays true.
    virtual void NotifyDoubleClick(const BrowserNode& node, bool& openBranch) = 0;

    // Lets the user choose a filter file to load (open) or to save to. True when a name was chosen and set.
    virtual bool ShowFilterDialog(bool open, HWND parent) = 0;
    virtual void NotifyHelp(unsigned context) = 0;

    virtual void NotifyFocus(const BrowserNode* node, DWORD keyState, Component component) = 0;
    virtual void NotifyKeyPressed(const BrowserNode* node, short key, DWORD keyState,
                                  Component component) = 0;
    // The menu is built from the points as the owner leaves them, and shown only if showMenu stays true.
    virtual void NotifyContextMenu(const BrowserNode* node, CMenuPointsCore& points, bool& showMenu,
                                   Component component) = 0;
    virtual void NotifyMenuPointSelected(const BrowserNode* node, CMenuPointCore& point,
                                         Component component) = 0;

    virtual void NotifyDragOver(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                                bool& openBranch, Component component) = 0;
    // Emptying the formats cancels the drag; the effect becomes the effects allowed.
    virtual void NotifyDrag(CTransportDataCollCore& formats, DWORD keyState, DWORD& effect,
                            Component component) = 0;
    virtual void NotifyDrop(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                            Component component) = 0;
    // Emptying the formats leaves the clipboard as it is.
    virtual void NotifyCopy(CTransportDataCollCore& formats, Component component) = 0;
    virtual void NotifyPaste(IDataObject* data, const BrowserNode* node, Component component) = 0;

    // The window that the browser's message boxes and dialogs belong to; null leaves it to the browser.
    virtual HWND GetMainWindow() = 0;
};

}  // namespace gorq
