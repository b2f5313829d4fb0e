#include "standins/controls/DataStoreTree.h"

#include "kit/ui/Geometry.h"
#include "standins/Qlm/Exports.h"

namespace standins {
namespace {

constexpr CLSID kClass = {0xef298114, 0x3e4a, 0x482c, {0xaf, 0x9d, 0xcb, 0x53, 0xfd, 0x8d, 0x55, 0x63}};
constexpr IID kEvents = {0x5b0c7e54, 0x3a1d, 0x4c68, {0x9f, 0x47, 0xd2, 0xe8, 0x6a, 0x41, 0xb9, 0x03}};

constexpr DISPID kStoreChosen = 1;
constexpr DISPID kTypeChosen = 4;

}  // namespace

bool DataStoreTree::Tree::OnCreate() {
    const PlgCfg::iSourceManager& manager = *qlmPluginConfig();
    stores_ = Add(TVI_ROOT, L"Defined data stores");
    for (const auto& definition : manager.ListDefinitions()) Add(stores_, definition.name.CStr());
    types_ = Add(TVI_ROOT, L"Store types");
    for (const auto& type : manager.ListStoreTypes()) Add(types_, type.CStr());
    for (HTREEITEM heading : {types_, stores_}) Send(TVM_EXPAND, TVE_EXPAND, heading);
    Send(TVM_SELECTITEM, TVGN_CARET, stores_);
    return true;
}

HTREEITEM DataStoreTree::Tree::Add(HTREEITEM parent, const wchar_t* text) const {
    TVINSERTSTRUCTW insertion = {};
    insertion.hParent = parent;
    insertion.hInsertAfter = TVI_LAST;
    insertion.item.mask = TVIF_TEXT;
    insertion.item.pszText = const_cast<wchar_t*>(text);
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
}

std::wstring DataStoreTree::Tree::SelectedUnder(HTREEITEM heading) const {
    constexpr int kLongestName = 16383;  // As for the name of a registry value.
    HTREEITEM selected = TreeView_GetSelection(Handle());
    if (!selected || TreeView_GetParent(Handle(), selected) != heading) return {};
    std::wstring text(kLongestName + 1, L'\0');
    TVITEMW item = {
        .mask = TVIF_TEXT, .hItem = selected, .pszText = text.data(), .cchTextMax = kLongestName + 1};
    Send(TVM_GETITEMW, 0, &item);
    return item.pszText;
}

bool DataStoreTree::Tree::IsSelectionUnderMouse() const {
    TVHITTESTINFO hit = {.pt = kit::MapPoint(nullptr, Handle(), kit::PointFromParam(GetMessagePos()))};
    Send(TVM_HITTEST, 0, &hit);
    return hit.hItem == TreeView_GetSelection(Handle());
}

std::optional<LRESULT> DataStoreTree::Tree::OnReflectedNotify(NMHDR& header) {
    if (header.code == NM_DBLCLK && IsSelectionUnderMouse()) owner_.ReportSelection();
    return std::nullopt;
}

const kit::ComClass& DataStoreTree::Class() {
    static const kit::ComClass description = {
        kClass, L"Standins.DataStoreTree.1", L"Stand-in data-store tree control",
        kit::CreateInstanceOf<DataStoreTree>, kit::ControlTraits{kEvents}};
    return description;
}

DataStoreTree::DataStoreTree() : Automated(Class()), tree_(*this) {
    tree_.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

const kit::DispatchTable& DataStoreTree::Members() const {
    static const kit::DispatchTable table = {kit::Method(2, L"GetSelection", &DataStoreTree::GetSelection)};
    return table;
}

void DataStoreTree::CreateContent(HWND parent, const RECT& bounds) {
    tree_.Create({.parent = parent,
                  .className = WC_TREEVIEWW,
                  .style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                  .exStyle = WS_EX_CLIENTEDGE,
                  .rect = bounds});
}

long DataStoreTree::GetSelection(kit::VariantRef name, kit::VariantRef type) const {
    name.Set(kit::Variant(tree_.SelectedStore()));
    type.Set(kit::Variant(tree_.SelectedType()));
    return 0;
}

void DataStoreTree::ReportSelection() {
    if (const std::wstring name = tree_.SelectedStore(); !name.empty()) {
        Fire(kStoreChosen, name);
    } else if (const std::wstring type = tree_.SelectedType(); !type.empty()) {
        Fire(kTypeChosen, type, name);
    }
}

}  // namespace standins
