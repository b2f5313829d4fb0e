#pragma once

#include "browser/lists/CAttrList.h"
#include "browser/lists/CPropertyList.h"
#include "browser/lists/CSearchList.h"
#include "browser/model/Component.h"
#include "kit/ui/Tabs.h"

namespace gorq {

// The three lists as the pages of one tabbed window. The list controller owns it.
class ListView final : public kit::Tabs {
public:
    ListView(CListController& controller, IInfoWndContainer& container);
    ~ListView() override { Destroy(); }

    CQuorbelList& AttributeList() { return attributeList_; }
    CSearchList& SearchList() { return searchList_; }
    CPropertyList& PropertyList() { return propertyList_; }

    // A page that is shown again gets the last tab.
    void ShowPage(Component list, bool show);
    void ActivatePage(Component list);

    void SetFont(HFONT font) override;

private:
    bool OnCreate() override;
    ToListCtrl& Page(Component list);

    CAttrList attributeList_;
    CSearchList searchList_;
    CPropertyList propertyList_;
};

}  // namespace gorq
