#pragma once

#include "kit/ole/ComClass.h"
#include "kit/ole/PropertyPage.h"

struct IORQTreeNodeBrowser;

namespace gorq {

// "General": the six flags of the Tree Node Browser control.
class CTreeNodeBrowserPropPage final : public kit::PropertyPage {
public:
    static const kit::ComClass& Class();
    CTreeNodeBrowserPropPage();
};

// A page that edits a sub-object of each Tree Node Browser control that it is given. Any other object is
// edited as it is.
class COMSubObjectPropertyPage : public kit::PropertyPage {
protected:
    using PropertyPage::PropertyPage;

    // Null when the control does not give it.
    virtual kit::ComPtr<IDispatch> GetSubObject(IORQTreeNodeBrowser& control) = 0;

private:
    kit::ComPtr<IUnknown> ObjectToEdit(IUnknown* given) override;
};

// "Browse Tree": the settings of the trees.
class CBrowseTreePropPage final : public COMSubObjectPropertyPage {
public:
    static const kit::ComClass& Class();
    CBrowseTreePropPage();

private:
    kit::ComPtr<IDispatch> GetSubObject(IORQTreeNodeBrowser& control) override;
};

// "General" of the Property List control, which has nothing to set.
class CPropertyListPropPage final : public kit::PropertyPage {
public:
    static const kit::ComClass& Class();
    CPropertyListPropPage();
};

}  // namespace gorq
