#pragma once

#include <GorqLib.h>

#include "controls/AutomationCollection.h"
#include "controls/browser/SubObject.h"

namespace gorq {

// The properties SelectedElements and MarkedElements of the control: live views of the browser's state.
// Removing an element deselects or unmarks it; nothing can be added.
class CElementsIntEx final : public AutomationCollection<SubObject<ITNBElements>, ITNBElement> {
public:
    // The model's operations for the collection; their indexes count from 0.
    struct Source {
        int (BrowserModel::*count)() const;
        NodeId (BrowserModel::*node)(int) const;
        Result (BrowserModel::*remove)(NodeId);
    };
    static constexpr Source kSelected = {&BrowserModel::GetSelectedCount, &BrowserModel::GetSelectedNode,
                                         &BrowserModel::DeselectNode};
    static constexpr Source kMarked = {&BrowserModel::GetMarkedCount, &BrowserModel::GetMarkedNode,
                                       &BrowserModel::UnmarkNode};

    CElementsIntEx(const std::weak_ptr<const ControlLink>& link, Source source)
        : AutomationCollection(link), source_(source) {}

    STDMETHODIMP Add(IUnknown* /*instance*/, ITNBElement** element) override { return Unsupported(element); }

private:
    kit::ComPtr<ITNBElement> ItemAt(long index) override;
    HRESULT RemoveAt(long index) override;
    long GetCount() override;
    HRESULT Clear() override { return E_NOTIMPL; }
    const kit::DispatchTable& Members() const override;

    NodeId NodeAt(long index) const;

    Source source_;
};

}  // namespace gorq
