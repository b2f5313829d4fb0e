#include "controls/pages/PropertyPages.h"

#include <GorqLib.h>

#include "controls/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

using Kind = kit::PropertyBinding::Kind;

constexpr int kDefaultMaxData = 1000;

}  // namespace

const kit::ComClass& CTreeNodeBrowserPropPage::Class() {
    static const kit::ComClass description = {
        .id = {0x6e9d01dc, 0xfdf2, 0x11d6, {0x90, 0xef, 0x00, 0xc0, 0xf0, 0x4c, 0x1e, 0x46}},
        .progId = L"GORQ.TreeNodeBrowserPropPage.1",
        .name = kit::LoadText(IDS_BROWSER_PAGE),
        .create = kit::CreateInstanceOf<CTreeNodeBrowserPropPage>,
    };
    return description;
}

CTreeNodeBrowserPropPage::CTreeNodeBrowserPropPage()
    : PropertyPage(IDD_BROWSER_PAGE, IDS_BROWSER_PAGE_TITLE,
                   {{IDC_SHOW_ATTRIBUTE_LIST, L"ShowAttributeList", true},
                    {IDC_SHOW_SEARCH_LIST, L"ShowSearchList", true},
                    {IDC_SHOW_PROPERTY_LIST, L"ShowPropertyList", true},
                    {IDC_ENABLE_CONTEXT_MENU, L"EnableContextMenu", true},
                    {IDC_ENABLE_DRAG_DROP, L"EnableDragDrop", true},
                    {IDC_ENABLE_MULTIPLE_SELECTION, L"EnableMultipleSelection", true}}) {}

kit::ComPtr<IUnknown> COMSubObjectPropertyPage::ObjectToEdit(IUnknown* given) {
    const auto control = kit::Query<IORQTreeNodeBrowser>(given);
    const kit::ComPtr<IDispatch> subObject = control ? GetSubObject(*control.Get()) : nullptr;
    return subObject ? subObject.Get() : given;
}

const kit::ComClass& CBrowseTreePropPage::Class() {
    static const kit::ComClass description = {
        .id = {0x3d5609b7, 0x5304, 0x11d7, {0x91, 0x33, 0x00, 0xc0, 0xf0, 0x4c, 0x1e, 0x46}},
        .progId = L"TreeNodeBrowser.BrowseTreePropPage.1",
        .name = kit::LoadText(IDS_BROWSE_TREE_PAGE),
        .create = kit::CreateInstanceOf<CBrowseTreePropPage>,
    };
    return description;
}

CBrowseTreePropPage::CBrowseTreePropPage()
    : COMSubObjectPropertyPage(IDD_BROWSE_TREE_PAGE, IDS_BROWSE_TREE_PAGE_TITLE,
                               {{IDC_CAN_SPLIT, L"CanSplit", true},
                                {IDC_SORT_INSTANCES, L"SortBehavior", eSortAlphabetically, Kind::OneOrZero},
                                {IDC_MAX_DATA, L"MaxData", kDefaultMaxData, Kind::Count},
                                {IDC_SHOW_TYPE_INFO, L"ShowTypeInfo", false},
                                {IDC_SHOW_VALUE_INFO, L"ShowValueInfo", false},
                                {IDC_SHOW_META_INFO, L"ShowMetaInfo", false}}) {}

kit::ComPtr<IDispatch> CBrowseTreePropPage::GetSubObject(IORQTreeNodeBrowser& control) {
    kit::ComPtr<ITNBBrowseTree> tree;
    if (FAILED(control.get_BrowseTree(tree.GetAddressOf()))) return nullptr;
    return tree;
}

const kit::ComClass& CPropertyListPropPage::Class() {
    static const kit::ComClass description = {
        .id = {0xef7eb9d6, 0xe4fa, 0x483c, {0xbf, 0x0e, 0xc1, 0xa5, 0x09, 0x6b, 0x0c, 0xcb}},
        .progId = L"GORQ.PropertyListPropPage.1",
        .name = kit::LoadText(IDS_PROPERTY_LIST_PAGE),
        .create = kit::CreateInstanceOf<CPropertyListPropPage>,
    };
    return description;
}

CPropertyListPropPage::CPropertyListPropPage()
    : PropertyPage(IDD_PROPERTY_LIST_PAGE, IDS_PROPERTY_LIST_PAGE_TITLE, {}) {}

}  // namespace gorq
