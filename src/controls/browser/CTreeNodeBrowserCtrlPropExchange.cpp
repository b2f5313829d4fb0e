// The stored form of the Tree Node Browser control. Order, names, types and defaults are a file format.

#include <functional>

#include "controls/browser/CTreeNodeBrowserCtrl.h"

namespace gorq {
namespace {

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

// Frames a sub-object's version and values with its name. A stream that names another is not read for it.
// A bag keeps only the last value of each name, so its markers say nothing.
void PersistSubObject(const std::wstring& name, kit::PropertyExchange& exchange,
                      const std::function<void()>& exchangeValues = {}) {
    if (exchange.Exchange(L"StartControl", name, name) != name && exchange.IsSequential()) return;
    exchange.ExchangeVersion(kMajorVersion, kMinorVersion);
    if (exchangeValues) exchangeValues();
    exchange.Exchange(L"EndControl", name, name);
}

}  // namespace

void CTreeNodeBrowserCtrl::DoPropExchange(kit::PropertyExchange& exchange) {
    exchange.ExchangeVersion(kMajorVersion, kMinorVersion);
    PersistSubObject(L"BrowseTree", exchange, [&] { browseTree_->DoPropExchange(exchange); });
    PersistSubObject(L"AttributeList", exchange);
    PersistSubObject(L"SearchList", exchange);

    CViewConnect& browser = Browser();
    const bool dragDrop = exchange.Exchange(L"EnableDragDrop", browser.IsDragDropEnabled(), true);
    const bool contextMenu = exchange.Exchange(L"EnableContextMenu", browser.IsContextMenuEnabled(), true);
    const bool multiple = exchange.Exchange(L"EnableMultipleSelection", browser.IsMultipleSelection(), true);
    const bool attributeList = exchange.Exchange(L"ShowAttributeList", browser.IsAttributeListShown(), true);
    const bool searchList = exchange.Exchange(L"ShowSearchList", browser.IsSearchListShown(), true);
    const bool propertyList = exchange.Exchange(L"ShowPropertyList", browser.IsPropertyListShown(), true);
    if (!exchange.IsLoading()) return;

    browser.SetDragDropEnabled(dragDrop);
    browser.SetContextMenuEnabled(contextMenu);
    browser.SetMultipleSelection(multiple);
    browser.ShowAttributeList(attributeList);
    browser.ShowSearchList(searchList);
    browser.ShowPropertyList(propertyList);
}

}  // namespace gorq
