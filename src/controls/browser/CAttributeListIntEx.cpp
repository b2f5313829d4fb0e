/*
 * Serves the caption of a list pane through the two member pointers in pane_, so the same code
 * works for the attribute list and the search list without asking which one it has.
 */
#include "controls/browser/CAttributeListIntEx.h"

namespace gorq {

STDMETHODIMP CAttributeListIntEx::get_Caption(BSTR* caption) {
    return Read(caption, [this] { return (Browser().*pane_.getCaption)(); });
}

STDMETHODIMP CAttributeListIntEx::put_Caption(BSTR caption) {
    return Call([&] { (Browser().*pane_.setCaption)(kit::TextOf(caption)); });
}

const kit::DispatchTable& CAttributeListIntEx::Members() const {
    using Self = CAttributeListIntEx;
    static const kit::DispatchTable table = {
        kit::DualProperty(1, L"Caption", &Self::get_Caption, &Self::put_Caption),
    };
    return table;
}

}  // namespace gorq
