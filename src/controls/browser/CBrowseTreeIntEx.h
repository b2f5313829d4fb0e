#pragma once

#include <GorqLib.h>

#include "controls/browser/SubObject.h"
#include "kit/ole/PropertyExchange.h"

namespace gorq {

// The property BrowseTree of the control: the settings of the two trees.
class CBrowseTreeIntEx final : public SubObject<ITNBBrowseTree> {
public:
    using SubObject::SubObject;

    STDMETHODIMP get_CanSplit(long* value) override;
    STDMETHODIMP put_CanSplit(long value) override;
    STDMETHODIMP get_SplitState(long* value) override;
    STDMETHODIMP put_SplitState(long value) override;
    STDMETHODIMP get_ShowTypeInfo(long* value) override;
    STDMETHODIMP put_ShowTypeInfo(long value) override;
    STDMETHODIMP get_ShowValueInfo(long* value) override;
    STDMETHODIMP put_ShowValueInfo(long value) override;
    STDMETHODIMP get_ShowMetaInfo(long* value) override;
    STDMETHODIMP put_ShowMetaInfo(long value) override;
    STDMETHODIMP get_RootName(BSTR* value) override;
    STDMETHODIMP put_RootName(BSTR value) override;
    STDMETHODIMP get_Title(BSTR* value) override;
    STDMETHODIMP put_Title(BSTR value) override;
    STDMETHODIMP get_SortBehavior(enumSortBehavior* value) override;
    STDMETHODIMP put_SortBehavior(enumSortBehavior value) override;
    STDMETHODIMP get_MaxData(long* value) override;
    STDMETHODIMP put_MaxData(long value) override;
    STDMETHODIMP get_MaxDataActive(long* value) override;
    STDMETHODIMP put_MaxDataActive(long value) override;

    void DoPropExchange(kit::PropertyExchange& exchange);

private:
    const kit::DispatchTable& Members() const override;

    // As numbers, since hosts and stored data may give any; one that is no enumSortBehavior is ignored.
    long GetSortBehavior() const;
    void SetSortBehavior(long behavior);
};

}  // namespace gorq
