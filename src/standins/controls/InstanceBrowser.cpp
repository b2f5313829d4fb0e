#include "standins/controls/InstanceBrowser.h"

#include <commctrl.h>

#include <functional>

#include "standins/controls/SettingsTexts.h"
#include "standins/orq/OrqHost.h"

namespace standins {
namespace {

using kit::ComPtr;
using kit::ThrowIfFailed;
using kit::Variant;
using kit::VariantRef;

constexpr CLSID kClass = {0xdaa4dfc5, 0x10bc, 0x11d2, {0x9a, 0xe6, 0x00, 0x80, 0x48, 0xd9, 0x90, 0x10}};
constexpr IID kEvents = {0x5b0c7e55, 0x3a1d, 0x4c68, {0x9f, 0x47, 0xd2, 0xe8, 0x6a, 0x41, 0xb9, 0x03}};

// The shell's events.
constexpr DISPID kHelp = 9;
constexpr DISPID kFilterFile = 11;

// Those of the Tree Node Browser control.
constexpr DISPID kShowingContextMenu = 10;
constexpr DISPID kContextMenuPointSelected = 11;
constexpr DISPID kHelpClicked = 13;

constexpr long kLoadFilterCommand = 1;

constexpr auto kSelected = &IORQTreeNodeBrowser::get_SelectedElements;
constexpr auto kMarked = &IORQTreeNodeBrowser::get_MarkedElements;

template <class Interface>
ComPtr<Interface> Required(IUnknown* object) {
    auto found = kit::Query<Interface>(object);
    if (!found) throw kit::ComError(E_NOINTERFACE);
    return found;
}

template <class Interface>
ComPtr<Interface> ObjectIn(const VARIANT& argument) {
    return Required<Interface>(kit::ValueOf<ComPtr<IUnknown>>(argument).Get());
}

template <class Interface>
long ReadLong(const ComPtr<Interface>& object, HRESULT (Interface::*get)(long*)) {
    long value = 0;
    ThrowIfFailed((object.Get()->*get)(&value));
    return value;
}

std::intptr_t KeyAt(ITNBElements& elements, long index) {
    ComPtr<ITNBElement> element;
    ComPtr<IUnknown> instance;
    std::intptr_t key = 0;
    ThrowIfFailed(elements.Item(index, element.GetAddressOf()));
    ThrowIfFailed(element->get_Instance(instance.GetAddressOf()));
    ThrowIfFailed(orqGetInstanceKey(instance.Get(), &key));
    return key;
}

template <class Value>
long Answer(VariantRef out, const Value& value) {
    out.Set(Variant(value));
    return 0;
}

}  // namespace

const kit::ComClass& InstanceBrowser::Class() {
    static const kit::ComClass description = {
        kClass, L"Standins.InstanceBrowser.1", L"Stand-in instance browser control",
        kit::CreateInstanceOf<InstanceBrowser>, kit::ControlTraits{kEvents}};
    return description;
}

InstanceBrowser::InstanceBrowser() : Automated(Class()) {}

const kit::DispatchTable& InstanceBrowser::Members() const {
    using Self = InstanceBrowser;
    using kit::Method;
    static const kit::DispatchTable table = {
        kit::Property(1, L"FilterActive", &Self::IsFilterActive, &Self::SetFilterActive),
        TreeFlag(3, L"ShowMetaInfo", &ITNBBrowseTree::get_ShowMetaInfo, &ITNBBrowseTree::put_ShowMetaInfo),
        TreeFlag(4, L"ShowTypeInfo", &ITNBBrowseTree::get_ShowTypeInfo, &ITNBBrowseTree::put_ShowTypeInfo),
        TreeFlag(5, L"ShowValInfo", &ITNBBrowseTree::get_ShowValueInfo, &ITNBBrowseTree::put_ShowValueInfo),
        Method(8, L"SetConfigurationFile", &Self::SetConfigurationFile),
        Method(12, L"SetStoreHandle", &Self::SetStoreHandle),
        Method(18, L"GetSelectedCount", &Self::GetCount<kSelected>),
        Method(19, L"GetSelectedItem", &Self::GetItem<kSelected>),
        Method(26, L"DeselectItem", &Self::RemoveItem<kSelected>),
        Method(28, L"GetItemText", &Self::GetItemText),
        Method(30, L"GetMarkedCount", &Self::GetCount<kMarked>),
        Method(31, L"GetMarkedItem", &Self::GetItem<kMarked>),
        Method(33, L"UnmarkItem", &Self::RemoveItem<kMarked>),
        Method(35, L"GetItemId", &Self::GetItemId),
        Method(36, L"SetCaption", &Self::SetCaption),
        Method(41, L"GetProperties", &Self::GetProperties),
        Method(42, L"SetProperties", &Self::SetProperties),
        Method(45, L"SetFilterFileName", &Self::SetFilterFileName),
        Method(46, L"GetFilterFileName", &Self::GetFilterFileName),
        Method(47, L"GetOpenBranches", &Self::GetOpenBranches),
        Method(48, L"SetOpenBranches", &Self::SetOpenBranches),
        Method(50, L"SetFirstVisible", &Self::SetFirstVisible),
        Method(51, L"GetFirstVisible", &Self::GetFirstVisible),
    };
    return table;
}

kit::DispatchMember InstanceBrowser::TreeFlag(DISPID id, const wchar_t* name, FlagGetter<ITNBBrowseTree> get,
                                              FlagSetter<ITNBBrowseTree> put) {
    return kit::Property(
        id, name, [get](InstanceBrowser& self) { return ReadLong(self.Tree(), get) != 0; },
        [put](InstanceBrowser& self, bool value) { ThrowIfFailed((self.Tree().Get()->*put)(value)); });
}

void InstanceBrowser::CreateContent(HWND parent, const RECT& bounds) {
    HWND place = CreateWindowW(WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 0, 0, bounds.right,
                               bounds.bottom, parent, nullptr, nullptr, nullptr);
    host_.Host(place, __uuidof(ORQTreeNodeBrowser), std::bind_front(&InstanceBrowser::OnBrowserEvent, this));
    ThrowIfFailed(Browser()->put_EnableMultipleSelection(TRUE));
}

void InstanceBrowser::OnBrowserEvent(DISPID event, const kit::EventArguments& arguments) {
    if (event == kHelpClicked) {
        Variant context(kit::ValueOf<long>(arguments.at(0)));
        Fire(kHelp, Variant::Reference(VT_VARIANT, &context));
    } else if (event == kShowingContextMenu) {
        ComPtr<IMenuPoint> point;
        ObjectIn<IMenuPoints>(arguments.at(1))
            ->Add(kit::Bstr(L"Load filter file...").Get(), kLoadFilterCommand, point.GetAddressOf());
    } else if (event == kContextMenuPointSelected) {
        const auto point = ObjectIn<IMenuPoint>(arguments.at(1));
        if (ReadLong(point, &IMenuPoint::get_ID) == kLoadFilterCommand) Fire(kFilterFile, true);
    }
}

ComPtr<IORQTreeNodeBrowser> InstanceBrowser::Browser() const {
    return Required<IORQTreeNodeBrowser>(host_.Control());
}

ComPtr<ITNBBrowseTree> InstanceBrowser::Tree() const {
    ComPtr<ITNBBrowseTree> tree;
    ThrowIfFailed(Browser()->get_BrowseTree(tree.GetAddressOf()));
    return tree;
}

std::wstring InstanceBrowser::UserSettings() const {
    kit::Bstr document;
    ThrowIfFailed(Browser()->get_UserSettings(document.Receive()));
    return document.Text();
}

long InstanceBrowser::Apply(const std::wstring& userSettings) const {
    return Browser()->put_UserSettings(kit::Bstr(userSettings).Get());
}

long InstanceBrowser::SetStoreHandle(long long handle, bool /*refresh*/) {
    return orqGetStoreFromHandle(handle, store_.ReleaseAndGetAddressOf());
}

long InstanceBrowser::SetConfigurationFile(const std::wstring& file, bool /*refresh*/) const {
    const HRESULT result = Browser()->OpenStore(store_.Get(), kit::Bstr(file).Get());
    if (result != S_OK) return result;
    // At its first size the dialog has room for one tree of names, and for two tabs.
    const auto tree = Tree();
    tree->put_CanSplit(FALSE);
    tree->put_ShowTypeInfo(FALSE);
    tree->put_ShowValueInfo(FALSE);
    return Browser()->put_ShowPropertyList(FALSE);
}

long InstanceBrowser::SetCaption(const std::wstring& caption) const {
    return Tree()->put_Title(kit::Bstr(caption).Get());
}

template <InstanceBrowser::Collection Which>
ComPtr<ITNBElements> InstanceBrowser::Elements() const {
    ComPtr<ITNBElements> elements;
    ThrowIfFailed((Browser().Get()->*Which)(elements.GetAddressOf()));
    return elements;
}

template <InstanceBrowser::Collection Which>
long InstanceBrowser::GetCount(VariantRef count) const {
    return Answer(count, ReadLong(Elements<Which>(), &ITNBElements::get_Count));
}

template <InstanceBrowser::Collection Which>
long InstanceBrowser::GetItem(long index, VariantRef item) const {
    return Answer(item, KeyAt(*Elements<Which>().Get(), index));
}

// Items that are removed in their order are found at the first try.
template <InstanceBrowser::Collection Which>
long InstanceBrowser::RemoveItem(long long item) const {
    const auto elements = Elements<Which>();
    const long count = ReadLong(elements, &ITNBElements::get_Count);
    for (long index = 1; index <= count; ++index) {
        if (KeyAt(*elements.Get(), index) == item) return elements->Remove(index);
    }
    return E_INVALIDARG;
}

long InstanceBrowser::GetItemText(long long item, VariantRef text) const {
    return Answer(text, L"(id) " + std::to_wstring(item));
}

long InstanceBrowser::GetItemId(long long item, VariantRef id) const {
    return Answer(id, item);
}

bool InstanceBrowser::IsFilterActive() const {
    return ReadLong(Browser(), &IORQTreeNodeBrowser::get_FilterActive) != 0;
}

void InstanceBrowser::SetFilterActive(bool active) const {
    ThrowIfFailed(Browser()->put_FilterActive(active));
}

long InstanceBrowser::GetFilterFileName(VariantRef file) const {
    kit::Bstr name;
    ThrowIfFailed(Browser()->get_FilterFileName(name.Receive()));
    return Answer(file, name.Text());
}

long InstanceBrowser::SetFilterFileName(const std::wstring& file) const {
    return Browser()->put_FilterFileName(kit::Bstr(file).Get());
}

long InstanceBrowser::GetProperties(VariantRef text) const {
    return Answer(text, PropertiesText(UserSettings()));
}

long InstanceBrowser::SetProperties(const std::wstring& text, bool /*refresh*/) const {
    return Apply(DocumentOfProperties(text));
}

long InstanceBrowser::GetOpenBranches(VariantRef text, const std::wstring& /*options*/) const {
    return Answer(text, ElementText(UserSettings(), L"ExpansionState"));
}

long InstanceBrowser::GetFirstVisible(VariantRef text, const std::wstring& /*options*/) const {
    return Answer(text, ElementText(UserSettings(), L"ScrollState"));
}

long InstanceBrowser::SetOpenBranches(const std::wstring& text, const std::wstring& /*options*/) const {
    return Apply(DocumentOfTreeElement(text));
}

// The browser scrolls to the item by selecting it, which the user has not done this time.
long InstanceBrowser::SetFirstVisible(const std::wstring& text, const std::wstring& /*options*/) const {
    const long result = Apply(DocumentOfTreeElement(text));
    const auto selected = Elements<kSelected>();
    for (long index = ReadLong(selected, &ITNBElements::get_Count); index > 0; --index)
        selected->Remove(index);
    return result;
}

}  // namespace standins
