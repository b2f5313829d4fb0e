#include "controls/browser/OwnerEvents.h"

#include "controls/ResourceIds.h"
#include "controls/browser/CTreeNodeBrowserCtrl.h"
#include "controls/events/MenuObjects.h"
#include "controls/events/TransportObjects.h"
#include "kit/ui/FileDialog.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

// Hosts see the two trees as one component.
long MapBrowserComponent(Component component) {
    switch (component) {
        case Component::AttributeList:
            return eAttributeList;
        case Component::SearchList:
            return eSearchList;
        case Component::PropertyList:
            return ePropertyList;
        default:
            return eBrowseTree;
    }
}

kit::Variant ByReference(long& flag) {
    return kit::Variant::Reference(VT_I4, &flag);
}

kit::Variant ByReference(DWORD& effect) {
    return kit::Variant::Reference(VT_UI4, &effect);
}

}  // namespace

kit::ComPtr<ITNBElement> OwnerEvents::Element(const BrowserNode* node) const {
    return control_.HasListeners() ? control_.adapter_.CreateElement(node) : nullptr;
}

void OwnerEvents::NotifyMarked(const BrowserNode& /*node*/) {
    control_.Fire(eEventMarkingChanged);
}

void OwnerEvents::NotifyUnmarked(const BrowserNode& /*node*/) {
    control_.Fire(eEventMarkingChanged);
}

void OwnerEvents::NotifySelected(const BrowserNode& /*node*/) {
    control_.Fire(eEventSelectionChanged);
}

void OwnerEvents::NotifyDeselected(const BrowserNode* /*node*/) {
    control_.Fire(eEventSelectionChanged);
}

void OwnerEvents::NotifyDoubleClick(const BrowserNode& node, bool& openBranch) {
    long open = openBranch;
    control_.Fire(eEventElementDoubleClicked, Element(&node), ByReference(open));
    openBranch = open != 0;
}

bool OwnerEvents::ShowFilterDialog(bool open, HWND parent) {
    const kit::FileDialog dialog = {
        .kind = open ? kit::FileDialog::Kind::Open : kit::FileDialog::Kind::Save,
        .title = kit::LoadText(open ? IDS_FILTER_FILE_LOAD_TITLE : IDS_FILTER_FILE_SAVE_TITLE),
        .okText = kit::LoadText(open ? IDS_FILTER_FILE_LOAD_BUTTON : IDS_FILTER_FILE_SAVE_BUTTON),
        .filter = kit::LoadText(IDS_FILTER_FILE_TYPES),
        .defaultExtension = L"tsf",
        .fileName = control_.Browser().Filters().GetFilterFileName(),
    };
    const auto choice = dialog.Show(parent);
    if (!choice || choice->path.empty()) return false;
    control_.Browser().Filters().SetFilterFileName(choice->path);
    return true;
}

void OwnerEvents::NotifyHelp(unsigned context) {
    control_.Fire(eEventHelpClicked, std::to_wstring(context));
}

void OwnerEvents::NotifyFocus(const BrowserNode* node, DWORD keyState, Component component) {
    control_.Fire(eEventFocusChanged, Element(node), keyState, MapBrowserComponent(component));
}

void OwnerEvents::NotifyKeyPressed(const BrowserNode* node, short key, DWORD keyState, Component component) {
    control_.Fire(eEventElementKeyPressed, Element(node), key, keyState, MapBrowserComponent(component));
}

void OwnerEvents::NotifyContextMenu(const BrowserNode* node, CMenuPointsCore& points, bool& showMenu,
                                    Component component) {
    const Loan menu(points);
    long show = showMenu;
    control_.Fire(eEventShowingContextMenu, Element(node), WrapMenuPoints(menu), ByReference(show),
                  MapBrowserComponent(component));
    showMenu = show != 0;
}

void OwnerEvents::NotifyMenuPointSelected(const BrowserNode* node, CMenuPointCore& point,
                                          Component component) {
    const Loan chosen(point);
    control_.Fire(eEventContextMenuPointSelected, Element(node), WrapMenuPoint(chosen),
                  MapBrowserComponent(component));
}

// What the host writes to OpenBranch has no effect here.
void OwnerEvents::NotifyDragOver(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                                 bool& openBranch, Component component) {
    long open = openBranch;
    control_.Fire(eEventDragOver, data, Element(node), keyState, ByReference(effect), ByReference(open),
                  MapBrowserComponent(component));
}

void OwnerEvents::NotifyDrag(CTransportDataCollCore& formats, DWORD keyState, DWORD& effect,
                             Component component) {
    const Loan data(formats);
    control_.Fire(eEventDrag, WrapTransportData(data), keyState, ByReference(effect),
                  MapBrowserComponent(component));
}

void OwnerEvents::NotifyDrop(IDataObject* data, const BrowserNode* node, DWORD keyState, DWORD& effect,
                             Component component) {
    control_.Fire(eEventDrop, data, Element(node), keyState, ByReference(effect),
                  MapBrowserComponent(component));
}

void OwnerEvents::NotifyCopy(CTransportDataCollCore& formats, Component component) {
    const Loan data(formats);
    control_.Fire(eEventCopy, WrapTransportData(data), MapBrowserComponent(component));
}

void OwnerEvents::NotifyPaste(IDataObject* data, const BrowserNode* node, Component component) {
    control_.Fire(eEventPaste, data, Element(node), MapBrowserComponent(component));
}

HWND OwnerEvents::GetMainWindow() {
    UINT window = 0;
    control_.Fire(eEventGetMainWnd, kit::Variant::Reference(VT_UINT, &window));
    return static_cast<HWND>(LongToHandle(static_cast<long>(window)));
}

}  // namespace gorq
