/*
 * Builds the platform's list views and tree views in a bare popup frame and times how they show
 * given texts. The plain controls take their texts in as items, and are timed from the first
 * insertion to the painting. OwnerDataList stores none: its frame looks the cells up through an
 * order of row numbers, so that sorting moves numbers only. The cells must outlive the windows
 * that point into them.
 */
#include "bench/PlainControls.h"

#include <commctrl.h>

#include <array>
#include <numeric>

#include "bench/Benchmark.h"
#include "kit/ui/RedrawLock.h"

namespace gorq::bench {
namespace {

// The room that the browser gives its trees, and its lists.
constexpr int kWidth = 400;
constexpr int kHeight = 500;

// Owns a popup window. Destroying it destroys the children that Add creates, so their handles need
// no cleanup of their own.
class Frame {
public:
    Frame()
        : window_(CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, nullptr, nullptr)) {}
    ~Frame() { DestroyWindow(window_); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    HWND Add(const wchar_t* className, DWORD style, int top, int height) const {
        return CreateWindowW(className, L"", WS_CHILD | WS_VISIBLE | style, 0, top, kWidth, height, window_,
                             nullptr, nullptr, nullptr);
    }

private:
    HWND window_;
};

// The structures declare their text as writable even where it is an input. The cast is good for
// texts that the control only reads.
wchar_t* InputText(const std::wstring& text) {
    return const_cast<wchar_t*>(text.c_str());
}

// The rows carry their labels as their data, which is the quickest way to sort them.
void FillList(HWND list, const Cells& cells) {
    const kit::RedrawLock lock(list);
    ListView_SetItemCount(list, cells.front().size());
    for (int row = 0; row < std::ssize(cells.front()); ++row) {
        wchar_t* label = InputText(cells.front()[row]);
        LVITEMW item = {.mask = LVIF_TEXT | LVIF_PARAM,
                        .iItem = row,
                        .pszText = label,
                        .lParam = reinterpret_cast<LPARAM>(label)};
        ListView_InsertItem(list, &item);
        for (int column = 1; column < std::ssize(cells); ++column) {
            ListView_SetItemText(list, row, column, InputText(cells[column][row]));
        }
    }
}

int CALLBACK CompareLabels(LPARAM first, LPARAM second, LPARAM /*context*/) {
    return _wcsicmp(reinterpret_cast<const wchar_t*>(first), reinterpret_cast<const wchar_t*>(second));
}

void FillTree(HWND tree, const std::vector<std::wstring>& labels) {
    const kit::RedrawLock lock(tree);
    TVINSERTSTRUCTW insert = {};
    insert.hInsertAfter = TVI_LAST;
    // Goes in with an empty mask and no parent, and so becomes a root item without text. Its
    // handle then makes the labels its children.
    insert.hParent = TreeView_InsertItem(tree, &insert);
    insert.item.mask = TVIF_TEXT;
    for (const std::wstring& label : labels) {
        insert.item.pszText = InputText(label);
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    }
    // Comes last, as an item without children cannot be expanded.
    TreeView_Expand(tree, insert.hParent, TVE_EXPAND);
}

}  // namespace

PlainListTimes TimePlainList(const Cells& cells) {
    const Frame frame;
    HWND list = frame.Add(WC_LISTVIEWW, LVS_REPORT, 0, kHeight);
    // Shares the width evenly: four columns get 100 pixels each. At least one column is required,
    // here and for front() below.
    const LVCOLUMNW column = {.mask = LVCF_WIDTH, .cx = kWidth / static_cast<int>(cells.size())};
    for (int index = 0; index < std::ssize(cells); ++index) ListView_InsertColumn(list, index, &column);
    // The first fill also grows the heap and the control's arrays, which takes several times as long.
    FillList(list, cells);
    ListView_DeleteAllItems(list);

    // Braces evaluate from left to right, so the fill is timed first and the sort finds the rows
    // in place.
    const PlainListTimes times = {Time([&] { FillList(list, cells); }),
                                  Time([&] { ListView_SortItems(list, &CompareLabels, 0); })};
    Require(ListView_GetItemCount(list) == std::ssize(cells.front()), "filling the plain list");
    return times;
}

double TimePlainTrees(const std::vector<std::wstring>& labels, int count) {
    constexpr DWORD kStyle = TVS_HASBUTTONS | TVS_HASLINES;
    // Stacks the trees in equal parts: two are 250 pixels high, at 0 and 250. The count must be at
    // least 1.
    const int height = kHeight / count;
    const Frame frame;
    std::vector<HWND> trees;
    trees.reserve(static_cast<size_t>(count));
    for (int tree = 0; tree < count; ++tree)
        trees.push_back(frame.Add(WC_TREEVIEWW, kStyle, tree * height, height));
    const double time = Time([&] {
        for (HWND tree : trees) FillTree(tree, labels);
    });
    // The labels and the item above them.
    Require(TreeView_GetCount(trees.back()) == labels.size() + 1, "filling the plain trees");
    return time;
}

OwnerDataList::OwnerDataList(const Cells& cells)
    : cells_(cells),
      order_(cells.front().size()),
      frame_(CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                           nullptr, nullptr, nullptr, nullptr)),
      list_(CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, kWidth,
                          kHeight, frame_, nullptr, nullptr, nullptr)) {
    // Row n shows cell n until Sort rearranges the numbers.
    std::iota(order_.begin(), order_.end(), 0);
    // The frame answers for the rows, as our lists' parents pass the question on to them.
    SetWindowSubclass(frame_, &Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    const LVCOLUMNW column = {.mask = LVCF_WIDTH, .cx = kWidth / static_cast<int>(cells.size())};
    for (int index = 0; index < std::ssize(cells); ++index) ListView_InsertColumn(list_, index, &column);
}

OwnerDataList::~OwnerDataList() {
    DestroyWindow(frame_);
}

double OwnerDataList::Fill() {
    ListView_SetItemCountEx(list_, 0, 0);
    Repaint([] {});
    const double time = Repaint([&] { ListView_SetItemCountEx(list_, order_.size(), LVSICF_NOSCROLL); });
    Require(ListView_GetItemCount(list_) == std::ssize(order_), "filling the owner-data list");
    return time;
}

// UpdateWindow paints at once instead of waiting for the queue, which puts the questions for the
// visible rows inside the timing.
double OwnerDataList::Repaint(const std::function<void()>& work) {
    return Time([&] {
        work();
        InvalidateRect(list_, nullptr, TRUE);
        UpdateWindow(list_);
    });
}

LRESULT CALLBACK OwnerDataList::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self) {
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    // lParam is known to point at a header once the message is WM_NOTIFY, so that test has to come
    // first.
    if (message != WM_NOTIFY || header.code != LVN_GETDISPINFOW)
        return DefSubclassProc(window, message, wParam, lParam);
    const auto& list = *reinterpret_cast<OwnerDataList*>(self);
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
    const bool known = item.iItem >= 0 && item.iItem < std::ssize(list.order_) && item.iSubItem >= 0 &&
                       item.iSubItem < std::ssize(list.cells_);
    if (known && (item.mask & LVIF_TEXT)) {
        // Hands out a pointer into the cells, not a copy. With order_[0] at 7, row 0 shows cell 7
        // of each column.
        item.pszText = InputText(list.cells_[item.iSubItem][list.order_[item.iItem]]);
    }
    return 0;
}

}  // namespace gorq::bench
