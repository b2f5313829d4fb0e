#pragma once

namespace gorq {

// How a filter frame, its panes and their lists report to the dialog that owns them.
class CFilterFrameWndCallBack {
public:
    // The panes whose button extends and reduces their list.
    enum class Pane { Entities, Right };

    // A row of the entity list is about to become the current one; false refuses that.
    virtual bool SelectEntity(int row) = 0;
    // The user has changed something in the right list.
    virtual void RefreshEntityRow() = 0;
    // Whether the list of a pane shows everything, or only what is configured or used.
    virtual bool IsExtended(Pane pane) const = 0;
    // The user has pressed the button of a pane.
    virtual void ToggleExtended(Pane pane) = 0;

protected:
    ~CFilterFrameWndCallBack() = default;
};

}  // namespace gorq
