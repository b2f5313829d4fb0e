#pragma once

#include <optional>

#include "browser/filter/CFilterFrameWndCallBack.h"
#include "kit/ui/List.h"

namespace gorq {

// The base of the lists in a filter frame. Up and Down wrap around. A row's data is the position that it had
// when the list was filled.
class CMyListCtrl : public kit::List {
public:
    explicit CMyListCtrl(CFilterFrameWndCallBack& callBack) : callBack_(callBack) {}

    // Creates the window with its columns.
    virtual bool CreateList(HWND parent, const RECT& rect) = 0;

    // Ignores case; equal rows keep their order.
    void SortByColumn(int column, bool descending) const;
    // Makes a row the only selected one and scrolls it into view.
    void GoToRow(int row) const;

protected:
    static constexpr UINT kListId = 5;

    CFilterFrameWndCallBack& CallBack() const { return callBack_; }
    virtual void MoveRow(bool forward);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A click in the header sorts by that column; a second click on it turns the order round.
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;
    // The first column takes the whole width.
    void OnSize(int width, int height) override;

private:
    void OnColumnClick(const NMHDR& header);

    CFilterFrameWndCallBack& callBack_;
    int lastSortColumn_ = 0;
};

}  // namespace gorq
