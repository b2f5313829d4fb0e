#pragma once

#include <GorqLib.h>

#include "controls/browser/SubObject.h"

namespace gorq {

// The properties AttributeList and SearchList of the control: the caption of one list pane.
class CAttributeListIntEx final : public SubObject<ITNBAttributeList> {
public:
    // The browser's operations for the pane.
    struct Pane {
        std::wstring (CViewConnect::*getCaption)() const;
        void (CViewConnect::*setCaption)(const std::wstring&);
    };
    static constexpr Pane kAttributeList = {&CViewConnect::GetAttributeListCaption,
                                            &CViewConnect::SetAttributeListCaption};
    static constexpr Pane kSearchList = {&CViewConnect::GetSearchListCaption,
                                         &CViewConnect::SetSearchListCaption};

    CAttributeListIntEx(const std::weak_ptr<const ControlLink>& link, Pane pane)
        : SubObject(link), pane_(pane) {}

    STDMETHODIMP get_Caption(BSTR* caption) override;
    STDMETHODIMP put_Caption(BSTR caption) override;

private:
    const kit::DispatchTable& Members() const override;

    Pane pane_;
};

}  // namespace gorq
