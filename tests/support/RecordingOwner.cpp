#include "support/RecordingOwner.h"

#include <algorithm>
#include <utility>

#include "browser/menu/CMenuPointCore.h"
#include "browser/model/BrowserNode.h"

namespace gorq::test {
namespace {

template <class... Values>
std::wstring Numbers(Values... values) {
    return ((L" " + std::to_wstring(static_cast<int>(values))) + ...);
}

}  // namespace

RecordingOwner::Events RecordingOwner::Take(const std::vector<std::wstring>& words) {
    Events events = std::exchange(events_, {});
    std::erase_if(events, [&](const std::wstring& line) {
        return !words.empty() && std::count(words.begin(), words.end(), line.substr(0, line.find(L' '))) == 0;
    });
    return events;
}

void RecordingOwner::Record(const wchar_t* event, const BrowserNode* node, const std::wstring& details) {
    const std::wstring line = event + (L" " + (node ? node->name : L"-")) + details;
    events_.push_back(line);
    // A copy, so that it may replace itself.
    if (const auto handler = onEvent) handler(line);
}

void RecordingOwner::ReportFilteredEntity(const BrowserNode* node, const std::wstring& name, int start,
                                          int count) {
    Record(L"Read", node, L" " + name + Numbers(start, count));
}

void RecordingOwner::NotifyDoubleClick(const BrowserNode& node, bool&) {
    Record(L"DoubleClick", &node);
}

bool RecordingOwner::ShowFilterDialog(bool open, HWND) {
    Record(L"FilterFile", nullptr, Numbers(open));
    return false;
}

void RecordingOwner::NotifyHelp(unsigned context) {
    Record(L"Help", nullptr, Numbers(context));
}

void RecordingOwner::NotifyFocus(const BrowserNode* node, DWORD, Component component) {
    Record(L"Focus", node, Numbers(component));
}

void RecordingOwner::NotifyKeyPressed(const BrowserNode* node, short key, DWORD, Component component) {
    Record(L"Key", node, Numbers(key, component));
}

void RecordingOwner::NotifyContextMenu(const BrowserNode* node, CMenuPointsCore&, bool&,
                                       Component component) {
    Record(L"Menu", node, Numbers(component));
}

void RecordingOwner::NotifyMenuPointSelected(const BrowserNode* node, CMenuPointCore& point,
                                             Component component) {
    Record(L"MenuPoint", node, Numbers(point.GetId(), component));
}

void RecordingOwner::NotifyDragOver(IDataObject*, const BrowserNode* node, DWORD, DWORD&, bool&,
                                    Component component) {
    Record(L"DragOver", node, Numbers(component));
}

void RecordingOwner::NotifyDrag(CTransportDataCollCore&, DWORD, DWORD&, Component component) {
    Record(L"Drag", nullptr, Numbers(component));
}

void RecordingOwner::NotifyDrop(IDataObject*, const BrowserNode* node, DWORD, DWORD&, Component component) {
    Record(L"Drop", node, Numbers(component));
}

void RecordingOwner::NotifyCopy(CTransportDataCollCore&, Component component) {
    Record(L"Copy", nullptr, Numbers(component));
}

void RecordingOwner::NotifyPaste(IDataObject*, const BrowserNode* node, Component component) {
    Record(L"Paste", node, Numbers(component));
}

}  // namespace gorq::test
