#pragma once

#include <string>

#include "data/text/ToXMLStream.h"
#include "kit/ole/OleControl.h"
#include "kit/ui/Dialog.h"

namespace standins {

// The plug-in source control of the store type "AOP": a form for the elements "server" and "user" of a
// data-store parameter. Other elements pass through.
class PluginSource final : public kit::AutomationControl<> {
public:
    static const kit::ComClass& Class();
    PluginSource();

private:
    const kit::DispatchTable& Members() const override;
    void CreateContent(HWND parent, const RECT& bounds) override;

    void SetData(const std::wstring& data);
    // Empty until a server is named.
    std::wstring GetData();
    long GetSize(kit::VariantRef width, kit::VariantRef height) const;
    void ShowElements() const;

    kit::Dialog form_;
    SIZE formSize_ = {};
    gorq::ToXMLStream elements_;
};

}  // namespace standins
