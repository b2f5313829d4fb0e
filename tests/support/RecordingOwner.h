#pragma once

#include <functional>
#include <string>
#include <vector>

#include "browser/model/IAXToTreeBrowser.h"

namespace gorq::test {

// An owner that writes down what it hears, one line a call: the event, the node's name or "-", and the
// numbers that came with it, as in "Marked Idle", "Focus - 2" or "Read Start-up runs 1 100". Derive from it
// to answer an event.
class RecordingOwner : public IAXToTreeBrowser {
public:
    using Events = std::vector<std::wstring>;

    // The lines since the last call that begin with one of the words, or all of them.
    Events Take(const std::vector<std::wstring>& words = {});

    // Runs inside every call, after the line has been written: the place to call back into the browser.
    std::function<void(const std::wstring& line)> onEvent;

    void ReportFilteredEntity(const BrowserNode* node, const std::wstring& name, int start,
                              int count) override;
    void NotifyMarked(const BrowserNode& node) override { Record(L"Marked", &node); }
    void NotifyUnmarked(const BrowserNode& node) override { Record(L"Unmarked", &node); }
    void NotifySelected(const BrowserNode& node) override { Record(L"Selected", &node); }
    void NotifyDeselected(const BrowserNode* node) override { Record(L"Deselected", node); }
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
    HWND GetMainWindow() override { return nullptr; }

private:
    void Record(const wchar_t* event, const BrowserNode* node, const std::wstring& details = {});

    Events events_;
};

}  // namespace gorq::test
