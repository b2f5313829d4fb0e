#pragma once

namespace gorq {

// How the lists of a filter frame report to the dialog that owns them.
class CFilterFrameWndCallBack {
public:
    // A row of the entity list is about to become the current one; false refuses that.
    virtual bool SelectEntity(int row) = 0;
    // The user has changed something in the right list.
    virtual void RefreshEntityRow() = 0;

protected:
    ~CFilterFrameWndCallBack() = default;
};

}  // namespace gorq
