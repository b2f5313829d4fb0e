#pragma once

#include <string>

#include "browser/lists/CQuorbelList.h"

namespace gorq {

// The list of the hits of a search. The list view owns it.
class CSearchList final : public CQuorbelList {
public:
    explicit CSearchList(CListController& controller) : CQuorbelList(controller, Component::SearchList) {}

    // The first heading is the caption, which says whether a filter has narrowed the hits.
    void UpdateCaption(bool filterActive);

private:
    std::wstring GetCaption() const override;
};

}  // namespace gorq
