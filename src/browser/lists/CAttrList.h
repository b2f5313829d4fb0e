#pragma once

#include <string>

#include "browser/lists/CQuorbelList.h"

namespace gorq {

// The list of the marked and selected instances. Its attribute cells have tool tips that name the path,
// which the heading leaves out. The list view owns it.
class CAttrList final : public CQuorbelList {
public:
    explicit CAttrList(CListController& controller) : CQuorbelList(controller, Component::AttributeList) {}
    ~CAttrList() override { Destroy(); }

    // "path = value" for an attribute cell; otherwise empty.
    std::wstring GetToolTipText(int row, int column) const;

private:
    std::wstring GetCaption() const override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    void OnDestroy() override;
    std::optional<LRESULT> OnNotify(NMHDR& header) override;

    TTTOOLINFOW Tool() const;
    void FollowMouse(UINT message, WPARAM wParam, LPARAM lParam);

    kit::Window tip_;
    Hit hovered_;
};

}  // namespace gorq
