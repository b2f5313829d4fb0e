#include "controls/properties/CPropertyListCtrl.h"

#include <olectl.h>

#include "browser/ResourceIds.h"
#include "controls/ResourceIds.h"
#include "controls/events/MenuObjects.h"
#include "controls/pages/PropertyPages.h"
#include "kit/ui/Dialog.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr UINT kListId = 42;

}  // namespace

const kit::ComClass& CPropertyListCtrl::Class() {
    static const kit::ComClass description = {
        .id = __uuidof(ORQPropertyList),
        .progId = L"GORQ.PropertyListCtrl.1",
        .name = kit::LoadText(IDS_PROPERTY_LIST_CONTROL),
        .create = kit::CreateInstanceOf<CPropertyListCtrl>,
        .control = kit::ControlTraits{.events = __uuidof(IORQPropertyListEvents),
                                      .pages = {CPropertyListPropPage::Class().id},
                                      .toolboxBitmap = IDB_PROPERTY_LIST_CONTROL},
    };
    return description;
}

CPropertyListCtrl::CPropertyListCtrl() : Automated(Class()), images_(IDB_NODE_IMAGES), list_(*this) {
    list_.SetSmallImages(images_.Handle());
}

const kit::DispatchTable& CPropertyListCtrl::Members() const {
    using Self = CPropertyListCtrl;
    static const kit::DispatchTable table = {
        kit::Method(DISPID_ABOUTBOX, L"AboutBox", &Self::ShowAboutBox),
        kit::DualProperty(DISPID_FONT, L"Font", &Self::get_Font, &Self::put_Font),
        // Unlike the dual interface, this way takes null.
        kit::Property(
            1, L"Instance", [](Self& self) { return self.list_.GetElement(); }, &Self::SetInstance),
        kit::Method(2, L"Refresh", [](Self& self) { self.list_.Refresh(); }),
    };
    return table;
}

void CPropertyListCtrl::CreateContent(HWND parent, const RECT& bounds) {
    list_.Create(parent, bounds, kListId);
}

// The two flags are no properties of this control, but they belong to its stored form.
void CPropertyListCtrl::DoPropExchange(kit::PropertyExchange& exchange) {
    exchange.ExchangeVersion(1, 0);
    exchange.Exchange(L"EnableDragDrop", false, false);
    exchange.Exchange(L"EnableContextMenu", true, true);
}

STDMETHODIMP CPropertyListCtrl::AboutBox() {
    return Call([this] { ShowAboutBox(); });
}

STDMETHODIMP CPropertyListCtrl::get_Font(IFontDisp** font) {
    return Read(font, [this] { return GetStockFont(); });
}

STDMETHODIMP CPropertyListCtrl::put_Font(IFontDisp* font) {
    return Call([&] { SetStockFont(font); });
}

// Hosts rely on getting the element's own interface here, not its identity.
STDMETHODIMP CPropertyListCtrl::get_Instance(IUnknown** instance) {
    return Read(instance, [this] { return list_.GetElement(); });
}

STDMETHODIMP CPropertyListCtrl::put_Instance(IUnknown* instance) {
    if (!instance) return E_POINTER;
    return Call([&] { SetInstance(instance); });
}

STDMETHODIMP CPropertyListCtrl::Refresh() {
    return Call([this] { list_.Refresh(); });
}

void CPropertyListCtrl::ShowAboutBox() {
    kit::Dialog(IDD_PROPERTY_LIST_ABOUT).DoModal(ControlWindow());
}

void CPropertyListCtrl::SetInstance(const kit::ComPtr<IUnknown>& instance) {
    list_.SetElement(kit::Query<hv::orq::IElement>(instance.Get()).Get());
}

void CPropertyListCtrl::OnHelp(unsigned context) {
    Fire(eEventHelpClicked, std::to_wstring(context));
}

bool CPropertyListCtrl::OnContextMenu(CMenuPointsCore& points, const std::wstring& attribute) {
    const Loan menu(points);
    long show = TRUE;
    Fire(eEventShowingContextMenu, attribute, WrapMenuPoints(menu), kit::Variant::Reference(VT_I4, &show));
    return show != FALSE;
}

void CPropertyListCtrl::OnMenuPointSelected(CMenuPointCore& point, const std::wstring& attribute) {
    const Loan chosen(point);
    Fire(eEventContextMenuPointSelected, attribute, WrapMenuPoint(chosen));
}

}  // namespace gorq
