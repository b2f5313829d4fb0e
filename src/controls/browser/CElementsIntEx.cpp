/*
 * Maps the host's collection calls, which count from 1, to the model operations in source_, which
 * count from 0.
 */
#include "controls/browser/CElementsIntEx.h"

namespace gorq {

// Index 1 becomes 0 for the model, while 0 and below give None without asking it. An index past
// the end is left to the model.
NodeId CElementsIntEx::NodeAt(long index) const {
    return index < 1 ? NodeId::None : (Browser().Model().*source_.node)(index - 1);
}

kit::ComPtr<ITNBElement> CElementsIntEx::ItemAt(long index) {
    return Adapter().CreateElement(Browser().Model().FindNode(NodeAt(index)));
}

HRESULT CElementsIntEx::RemoveAt(long index) {
    const NodeId node = NodeAt(index);
    return node == NodeId::None ? E_FAIL : ToHResult((Browser().Model().*source_.remove)(node));
}

long CElementsIntEx::GetCount() {
    return (Browser().Model().*source_.count)();
}

const kit::DispatchTable& CElementsIntEx::Members() const {
    static const kit::DispatchTable table = CollectionMembers(
        [](CElementsIntEx&, const kit::ComPtr<IUnknown>& /*instance*/) { return kit::ComPtr<IDispatch>(); });
    return table;
}

}  // namespace gorq
