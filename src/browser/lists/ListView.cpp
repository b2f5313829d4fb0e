/*
 * Maps each component value to one of three list windows and to its tab title, so callers can
 * show, hide and activate pages without handling the windows. The list objects are members and
 * exist as long as the tabs do, but their windows are created only in OnCreate, as children of the
 * tab window.
 */
#include "browser/lists/ListView.h"

#include "browser/lists/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

enum ControlId : UINT { kAttributeListId = 1, kSearchListId, kPropertyListId };

UINT LabelOf(Component list) {
    if (list == Component::AttributeList) return IDS_ATTRIBUTE_TAB;
    return list == Component::SearchList ? IDS_SEARCH_RESULTS : IDS_PROPERTIES;
}

}  // namespace

ListView::ListView(CListController& controller, IInfoWndContainer& container)
    : attributeList_(controller), searchList_(controller), propertyList_(container) {}

bool ListView::OnCreate() {
    return Tabs::OnCreate() && attributeList_.Create(Handle(), kAttributeListId) &&
           searchList_.Create(Handle(), kSearchListId) && propertyList_.Create(Handle(), {}, kPropertyListId);
}

// A value that is neither of the first two gives the property list, here as in LabelOf, so a
// further component needs its case in both.
ToListCtrl& ListView::Page(Component list) {
    if (list == Component::AttributeList) return attributeList_;
    if (list == Component::SearchList) return searchList_;
    return propertyList_;
}

void ListView::ShowPage(Component list, bool show) {
    if (show) {
        AddTab(Page(list), kit::LoadText(LabelOf(list)));
    } else {
        RemoveTab(Page(list));
    }
}

void ListView::ActivatePage(Component list) {
    Activate(Page(list));
}

void ListView::SetFont(HFONT font) {
    Tabs::SetFont(font);
    attributeList_.SetFont(font);
    searchList_.SetFont(font);
    propertyList_.SetFont(font);
}

}  // namespace gorq
