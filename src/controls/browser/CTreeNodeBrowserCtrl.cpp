/*
 * Implements the control's COM interface by forwarding to the browser behind adapter_; filter
 * calls go on to its Filters(), and the select and mark types to the adapter itself. Property
 * reads run through Read and the other calls through Call. Late-bound hosts come in through the
 * table in Members, whose property entries point back at the same COM methods. The constructor
 * builds the sub-objects for the trees, lists and element collections around one link, and
 * OnFinalRelease drops that link before the base's own final release.
 */
#include "controls/browser/CTreeNodeBrowserCtrl.h"

#include <olectl.h>

#include "controls/ResourceIds.h"
#include "controls/browser/CAttributeListIntEx.h"
#include "controls/browser/CElementsIntEx.h"
#include "controls/pages/PropertyPages.h"
#include "kit/ui/Dialog.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"
#include "product/core/IStore.h"

namespace gorq {

const kit::ComClass& CTreeNodeBrowserCtrl::Class() {
    // Built on the first call and shared from then on, so the name is loaded from the resources
    // once. The constructor passes this same description to the base.
    static const kit::ComClass description = {
        .id = __uuidof(ORQTreeNodeBrowser),
        .progId = L"GORQ.TreeNodeBrowserCtrl.1",
        .name = kit::LoadText(IDS_BROWSER_CONTROL),
        .create = kit::CreateInstanceOf<CTreeNodeBrowserCtrl>,
        .control =
            kit::ControlTraits{
                .events = __uuidof(IORQTreeNodeBrowserEvents),
                .pages = {CTreeNodeBrowserPropPage::Class().id, CBrowseTreePropPage::Class().id},
                .toolboxBitmap = IDB_BROWSER_CONTROL,
            },
    };
    return description;
}

// Members are initialised in the order of their declaration, and this list depends on it: adapter_
// takes owner_, link_ takes the address of adapter_, and the sub-objects take link_. Moving a
// declaration in the header would hand one of them something not yet built.
CTreeNodeBrowserCtrl::CTreeNodeBrowserCtrl()
    : Automated(Class()),
      owner_(*this),
      adapter_(owner_),
      link_(std::make_shared<ControlLink>(ControlLink{Unknown(), &adapter_})),
      browseTree_(kit::MakeCom<CBrowseTreeIntEx>(link_)),
      attributeList_(kit::MakeCom<CAttributeListIntEx>(link_, CAttributeListIntEx::kAttributeList)),
      searchList_(kit::MakeCom<CAttributeListIntEx>(link_, CAttributeListIntEx::kSearchList)),
      selectedElements_(kit::MakeCom<CElementsIntEx>(link_, CElementsIntEx::kSelected)),
      markedElements_(kit::MakeCom<CElementsIntEx>(link_, CElementsIntEx::kMarked)) {}

// A host may still hold a sub-object, such as the one from get_BrowseTree, when the control goes.
// The sub-objects are given link_ as a weak pointer, so dropping it first cuts them off before the
// adapter it points to is destroyed.
void CTreeNodeBrowserCtrl::OnFinalRelease() {
    link_.reset();
    Automated::OnFinalRelease();
}

void CTreeNodeBrowserCtrl::CreateContent(HWND parent, const RECT& bounds) {
    // Only the size is passed on, not the position: bounds of (10, 20, 210, 120) ask for a view of
    // 200 by 100.
    Browser().CreateViewWindow(parent, kit::Width(bounds), kit::Height(bounds));
}

void CTreeNodeBrowserCtrl::OnFontChanged(HFONT font) {
    Browser().SetFont(font);
}

const kit::DispatchTable& CTreeNodeBrowserCtrl::Members() const {
    using Self = CTreeNodeBrowserCtrl;
    // The ids are the contract with late-bound hosts and must not be renumbered; 8 has no entry.
    // AboutBox turns a failure into an exception, whereas OpenStore, RefreshAll and FilterDialog
    // give the caller the result code as their return value.
    static const kit::DispatchTable table = {
        kit::Method(DISPID_ABOUTBOX, L"AboutBox", [](Self& self) { kit::ThrowIfFailed(self.AboutBox()); }),
        kit::Method(1, L"OpenStore",
                    [](Self& self, const kit::ComPtr<IUnknown>& store, const std::wstring& configFileName) {
                        // The arguments arrive here already converted, so this goes straight to
                        // the adapter and not through the COM method, which would want a BSTR.
                        return kit::Scode{self.adapter_.OpenStore(store.Get(), configFileName)};
                    }),
        kit::Method(2, L"RefreshAll", [](Self& self) { return kit::Scode{self.RefreshAll()}; }),
        kit::DualProperty(3, L"Store", &Self::get_Store),
        kit::DualProperty(4, L"ConfigFileName", &Self::get_ConfigFileName, &Self::put_ConfigFileName),
        kit::DualProperty(5, L"BrowseTree", &Self::get_BrowseTree),
        kit::DualProperty(6, L"AttributeList", &Self::get_AttributeList),
        kit::DualProperty(7, L"SearchList", &Self::get_SearchList),
        kit::DualProperty(9, L"SelectedElements", &Self::get_SelectedElements),
        kit::DualProperty(10, L"MarkedElements", &Self::get_MarkedElements),
        kit::DualFlag(11, L"EnableDragDrop", &Self::get_EnableDragDrop, &Self::put_EnableDragDrop),
        kit::DualFlag(12, L"EnableContextMenu", &Self::get_EnableContextMenu, &Self::put_EnableContextMenu),
        kit::DualFlag(13, L"EnableMultipleSelection", &Self::get_EnableMultipleSelection,
                      &Self::put_EnableMultipleSelection),
        kit::DualFlag(14, L"ShowAttributeList", &Self::get_ShowAttributeList, &Self::put_ShowAttributeList),
        kit::DualFlag(15, L"ShowSearchList", &Self::get_ShowSearchList, &Self::put_ShowSearchList),
        kit::DualFlag(16, L"ShowPropertyList", &Self::get_ShowPropertyList, &Self::put_ShowPropertyList),
        kit::DualProperty(17, L"SelectType", &Self::get_SelectType, &Self::put_SelectType),
        kit::DualProperty(18, L"MarkType", &Self::get_MarkType, &Self::put_MarkType),
        kit::DualProperty(19, L"UserSettings", &Self::get_UserSettings, &Self::put_UserSettings),
        kit::DualProperty(20, L"FilterFileName", &Self::get_FilterFileName, &Self::put_FilterFileName),
        kit::DualFlag(21, L"FilterActive", &Self::get_FilterActive, &Self::put_FilterActive),
        kit::Method(22, L"FilterDialog",
                    [](Self& self, const std::optional<std::wstring>& /*unused*/) {
                        // A late-bound caller may pass a string, which is ignored; the COM method
                        // has no such parameter.
                        return kit::Scode{self.FilterDialog()};
                    }),
        kit::DualProperty(DISPID_FONT, L"Font", &Self::get_Font, &Self::put_Font),
    };
    return table;
}

STDMETHODIMP CTreeNodeBrowserCtrl::AboutBox() {
    // The control's window is the owner of the modal dialog, and the call returns once the dialog
    // is closed.
    return Call([this] { kit::Dialog(IDD_BROWSER_ABOUT).DoModal(ControlWindow()); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::OpenStore(IUnknown* store, BSTR configFileName) {
    // The adapter's result is returned from the lambda, so a store that is refused is reported to
    // the host.
    return Call([&] { return adapter_.OpenStore(store, kit::TextOf(configFileName)); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::RefreshAll() {
    // None names no single node here and so stands for the whole tree.
    return Call([this] { return ToHResult(Browser().RefreshNode(NodeId::None)); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::FilterDialog() {
    return Call([this] { return Browser().Filters().ShowFilterDialog(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_Store(IUnknown** value) {
    // The query is for IUnknown, the pointer COM defines as an object's identity, so a host can
    // compare it with the IUnknown of the store it holds.
    return Read(value, [this] { return kit::Query<IUnknown>(Browser().GetSourceInterface().Get()); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_ConfigFileName(BSTR* value) {
    return Read(value, [this] { return Browser().GetConfigFileName(); });
}

// No name asks for no configuration. A file that is refused leaves the one in force, and the host hears of
// it.
STDMETHODIMP CTreeNodeBrowserCtrl::put_ConfigFileName(BSTR value) {
    return Call([&] {
        const std::wstring fileName = kit::TextOf(value);
        // An empty name goes through the load as well, and its result is overruled afterwards:
        // anything but Ok still answers S_OK for an empty name, but E_FAIL for a named file.
        const Result result = Browser().LoadConfiguration(fileName, true);
        return result == Result::Ok || fileName.empty() ? S_OK : E_FAIL;
    });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_BrowseTree(ITNBBrowseTree** value) {
    // Repeated reads give the same object, the one built in the constructor. It reads the
    // browser's state when asked, so a host may keep it and see later changes.
    return Read(value, [this] { return browseTree_; });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_AttributeList(ITNBAttributeList** value) {
    return Read(value, [this] { return attributeList_; });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_SearchList(ITNBAttributeList** value) {
    // Same interface as AttributeList; the two objects differ in the pane operations they were
    // built with.
    return Read(value, [this] { return searchList_; });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_SelectedElements(ITNBElements** value) {
    // Deselecting through this collection changes the browser itself, since the object holds no
    // copy of the selection.
    return Read(value, [this] { return selectedElements_; });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_MarkedElements(ITNBElements** value) {
    return Read(value, [this] { return markedElements_; });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_EnableDragDrop(long* value) {
    return Read(value, [this] { return Browser().IsDragDropEnabled(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_EnableDragDrop(long value) {
    // Any nonzero number counts as on, so 1 and VARIANT_TRUE (-1) are equal. The same test is used
    // by the other flag setters of the control.
    return Call([&] { Browser().SetDragDropEnabled(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_EnableContextMenu(long* value) {
    return Read(value, [this] { return Browser().IsContextMenuEnabled(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_EnableContextMenu(long value) {
    return Call([&] { Browser().SetContextMenuEnabled(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_EnableMultipleSelection(long* value) {
    return Read(value, [this] { return Browser().IsMultipleSelection(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_EnableMultipleSelection(long value) {
    return Call([&] { Browser().SetMultipleSelection(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_ShowAttributeList(long* value) {
    return Read(value, [this] { return Browser().IsAttributeListShown(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_ShowAttributeList(long value) {
    return Call([&] { Browser().ShowAttributeList(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_ShowSearchList(long* value) {
    return Read(value, [this] { return Browser().IsSearchListShown(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_ShowSearchList(long value) {
    return Call([&] { Browser().ShowSearchList(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_ShowPropertyList(long* value) {
    return Read(value, [this] { return Browser().IsPropertyListShown(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_ShowPropertyList(long value) {
    return Call([&] { Browser().ShowPropertyList(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_SelectType(IUnknown** value) {
    // Asked of the adapter and not the browser, because the host deals in COM objects for types;
    // MarkType works the same way.
    return Read(value, [this] { return adapter_.GetSelectType(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_SelectType(IUnknown* value) {
    return Call([&] { adapter_.SetSelectType(value); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_MarkType(IUnknown** value) {
    return Read(value, [this] { return adapter_.GetMarkType(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_MarkType(IUnknown* value) {
    return Call([&] { adapter_.SetMarkType(value); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_UserSettings(BSTR* value) {
    return Read(value, [this] { return Browser().GetUserSettings(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_UserSettings(BSTR value) {
    // Null is refused here and for FilterFileName, unlike in put_ConfigFileName, where having no
    // name is a valid request.
    if (!value) return E_POINTER;
    return Call([&] { Browser().SetUserSettings(kit::TextOf(value)); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_FilterFileName(BSTR* value) {
    return Read(value, [this] { return Browser().Filters().GetFilterFileName(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_FilterFileName(BSTR value) {
    if (!value) return E_POINTER;
    // Loading the file and switching the filter on are separate requests of the host; the latter
    // is FilterActive.
    return Call([&] { Browser().Filters().LoadFilterFile(kit::TextOf(value)); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_FilterActive(long* value) {
    return Read(value, [this] { return Browser().Filters().IsFilterActive(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_FilterActive(long value) {
    return Call([&] { Browser().Filters().SetFilterActive(value != 0); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::get_Font(IFontDisp** value) {
    // The font is kept by the base as a stock property and not as a browser setting. The browser
    // is given its font as an HFONT in OnFontChanged.
    return Read(value, [this] { return GetStockFont(); });
}

STDMETHODIMP CTreeNodeBrowserCtrl::put_Font(IFontDisp* value) {
    return Call([&] { SetStockFont(value); });
}

}  // namespace gorq
