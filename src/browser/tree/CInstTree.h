#pragma once

#include "browser/model/Component.h"
#include "browser/tree/ItemKeys.h"
#include "kit/ui/TreeList.h"

namespace gorq {

class CTreeController;

// One of the browser's two trees. It shows the nodes as the controller, which owns it, describes them, and
// turns what the user does into calls on the controller and the model.
class CInstTree : public kit::TreeList {
public:
    enum ColumnId : int { kLabelColumn, kTypeColumn, kValueColumn };

    CInstTree(CTreeController& controller, Component component);
    ~CInstTree() override { Destroy(); }

    Component GetComponent() const { return component_; }
    // Shows or hides the Type or the Value column.
    void ShowColumn(ColumnId id, bool show);
    void DistributeColumnWidths();

    kit::ItemLook LookOf(kit::ItemKey item) const override;

protected:
    std::wstring_view TextOf(kit::ItemKey item, int columnId) const override;
    bool OnExpanding(kit::ItemKey item) override;
    void OnCaretMoved(kit::ItemKey item) override;
    void OnSelectionChanged(kit::ItemKey item, bool adding) override;
    void OnClick(const kit::TreeHit& hit) override;
    bool OnDoubleClick(const kit::TreeHit& hit) override;
    void OnBeginDrag(kit::ItemKey item) override;
    void OnColumnResized() override;
    void OnClientWidth(int width) override;
    void OnSize(int width, int height) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // To the client width, or to the one given.
    void FitColumns();
    void FitColumns(int width);
    void OnKeyDown(WPARAM key, LPARAM flags);
    void OnSpace(NodeId node);
    void OnContextMenu(POINT position);
    POINT KeyboardMenuPosition() const;

    CTreeController& controller_;
    Component component_;
    int clientWidth_ = 0;
    // The node that the last click or move of the caret was on; the menu key opens its menu.
    NodeId current_ = NodeId::None;
};

}  // namespace gorq
