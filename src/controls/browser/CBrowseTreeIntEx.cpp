/*
 * Exposes the settings of the two trees as COM properties and stores some of them with the
 * control. The getters and setters reach the browser through Browser() inside Read or Call.
 * SortBehavior goes through a pair of helpers that work on long, shared by the COM methods, the
 * dispatch table and DoPropExchange, so an unknown number is dropped in one place. DoPropExchange
 * serves saving and loading alike: it offers the current values and applies what comes back only
 * on loading.
 */
#include "controls/browser/CBrowseTreeIntEx.h"

namespace gorq {

STDMETHODIMP CBrowseTreeIntEx::get_CanSplit(long* value) {
    return Read(value, [this] { return Browser().IsCanSplit(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_CanSplit(long value) {
    // Any nonzero number switches the flag on, so 1 and VARIANT_TRUE (-1) mean the same. The other
    // flag setters here follow this rule.
    return Call([&] { Browser().SetCanSplit(value != 0); });
}

STDMETHODIMP CBrowseTreeIntEx::get_SplitState(long* value) {
    return Read(value, [this] { return Browser().GetSplitRatio(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_SplitState(long value) {
    // The number goes on as the host gave it; no range is checked at this level.
    return Call([&] { Browser().SetSplitRatio(value); });
}

STDMETHODIMP CBrowseTreeIntEx::get_ShowTypeInfo(long* value) {
    return Read(value, [this] { return Browser().IsTypeInfoShown(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_ShowTypeInfo(long value) {
    return Call([&] { Browser().ShowTypeInfo(value != 0); });
}

STDMETHODIMP CBrowseTreeIntEx::get_ShowValueInfo(long* value) {
    return Read(value, [this] { return Browser().IsValueInfoShown(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_ShowValueInfo(long value) {
    return Call([&] { Browser().ShowValueInfo(value != 0); });
}

STDMETHODIMP CBrowseTreeIntEx::get_ShowMetaInfo(long* value) {
    return Read(value, [this] { return Browser().IsMetaInfoShown(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_ShowMetaInfo(long value) {
    return Call([&] { Browser().ShowMetaInfo(value != 0); });
}

STDMETHODIMP CBrowseTreeIntEx::get_RootName(BSTR* value) {
    return Read(value, [this] { return Browser().GetRootName(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_RootName(BSTR value) {
    // A null name is refused before the browser is touched. put_Title has no such check and hands
    // its argument straight to kit::TextOf.
    if (!value) return E_POINTER;
    return Call([&] { Browser().SetRootName(kit::TextOf(value)); });
}

STDMETHODIMP CBrowseTreeIntEx::get_Title(BSTR* value) {
    return Read(value, [this] { return Browser().GetTitle(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_Title(BSTR value) {
    return Call([&] { Browser().SetTitle(kit::TextOf(value)); });
}

STDMETHODIMP CBrowseTreeIntEx::get_SortBehavior(enumSortBehavior* value) {
    return Read(value, [this] { return GetSortBehavior(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_SortBehavior(enumSortBehavior value) {
    return Call([&] { SetSortBehavior(value); });
}

STDMETHODIMP CBrowseTreeIntEx::get_MaxData(long* value) {
    return Read(value, [this] { return Browser().GetMaxData(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_MaxData(long value) {
    return Call([&] { Browser().SetMaxData(value); });
}

STDMETHODIMP CBrowseTreeIntEx::get_MaxDataActive(long* value) {
    return Read(value, [this] { return Browser().IsMaxDataActive(); });
}

STDMETHODIMP CBrowseTreeIntEx::put_MaxDataActive(long value) {
    return Call([&] { Browser().SetMaxDataActive(value != 0); });
}

// The browser knows sorting as a yes or no, so reading gives one of two enum values, whatever
// number was last set.
long CBrowseTreeIntEx::GetSortBehavior() const {
    return Browser().GetSortBehavior() ? eSortAlphabetically : eNoSort;
}

// A number that is neither of the two values leaves the current order as it is and raises no
// error, so the caller still gets success.
void CBrowseTreeIntEx::SetSortBehavior(long behavior) {
    if (behavior == eNoSort || behavior == eSortAlphabetically)
        Browser().SetSortBehavior(behavior != eNoSort);
}

const kit::DispatchTable& CBrowseTreeIntEx::Members() const {
    using Self = CBrowseTreeIntEx;
    // Hosts may keep these ids in compiled code, so an entry must keep its number; 3 and 4 have no
    // entry. SortBehavior is bound to the long helpers instead of the COM methods, so a late-bound
    // host's number reaches the check in SetSortBehavior.
    static const kit::DispatchTable table = {
        kit::DualFlag(1, L"CanSplit", &Self::get_CanSplit, &Self::put_CanSplit),
        kit::DualProperty(2, L"SplitState", &Self::get_SplitState, &Self::put_SplitState),
        kit::DualFlag(5, L"ShowTypeInfo", &Self::get_ShowTypeInfo, &Self::put_ShowTypeInfo),
        kit::DualFlag(6, L"ShowValueInfo", &Self::get_ShowValueInfo, &Self::put_ShowValueInfo),
        kit::DualFlag(7, L"ShowMetaInfo", &Self::get_ShowMetaInfo, &Self::put_ShowMetaInfo),
        kit::DualProperty(8, L"RootName", &Self::get_RootName, &Self::put_RootName),
        kit::DualProperty(9, L"Title", &Self::get_Title, &Self::put_Title),
        kit::Property(10, L"SortBehavior", &Self::GetSortBehavior, &Self::SetSortBehavior),
        kit::DualProperty(11, L"MaxData", &Self::get_MaxData, &Self::put_MaxData),
        kit::DualFlag(12, L"MaxDataActive", &Self::get_MaxDataActive, &Self::put_MaxDataActive),
    };
    return table;
}

// SplitState, RootName and Title are not part of the stored form.
void CBrowseTreeIntEx::DoPropExchange(kit::PropertyExchange& exchange) {
    constexpr long kDefaultMaxData = 1000;
    CViewConnect& browser = Browser();
    const bool canSplit = exchange.Exchange(L"CanSplit", browser.IsCanSplit(), true);
    const long sortBehavior =
        exchange.Exchange(L"SortBehavior", GetSortBehavior(), long{eSortAlphabetically});
    const long maxData = exchange.Exchange(L"MaxData", long{browser.GetMaxData()}, kDefaultMaxData);
    const bool maxDataActive = exchange.Exchange(L"MaxDataActive", browser.IsMaxDataActive(), true);
    const bool typeInfo = exchange.Exchange(L"ShowTypeInfo", browser.IsTypeInfoShown(), true);
    const bool valueInfo = exchange.Exchange(L"ShowValueInfo", browser.IsValueInfoShown(), true);
    const bool metaInfo = exchange.Exchange(L"ShowMetaInfo", browser.IsMetaInfoShown(), true);
    // On saving, the calls above have already written the current values, so nothing is left to
    // do.
    if (!exchange.IsLoading()) return;

    // Setting starts after the last value has been read. If a read throws halfway, the browser
    // keeps all its former settings.
    browser.SetCanSplit(canSplit);
    // Through the helper, so an unknown stored number keeps the order in force.
    SetSortBehavior(sortBehavior);
    browser.SetMaxData(maxData);
    browser.SetMaxDataActive(maxDataActive);
    browser.ShowTypeInfo(typeInfo);
    browser.ShowValueInfo(valueInfo);
    browser.ShowMetaInfo(metaInfo);
}

}  // namespace gorq
