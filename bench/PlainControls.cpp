#include "bench/PlainControls.h"

#include <commctrl.h>

#include <array>

#include "bench/Benchmark.h"
#include "kit/ui/RedrawLock.h"

namespace gorq::bench {
namespace {

// The room that the browser gives its trees, and its lists.
constexpr int kWidth = 400;
constexpr int kHeight = 500;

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
    insert.hParent = TreeView_InsertItem(tree, &insert);
    insert.item.mask = TVIF_TEXT;
    for (const std::wstring& label : labels) {
        insert.item.pszText = InputText(label);
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    }
    TreeView_Expand(tree, insert.hParent, TVE_EXPAND);
}

}  // namespace

PlainListTimes TimePlainList(const Cells& cells) {
    const Frame frame;
    HWND list = frame.Add(WC_LISTVIEWW, LVS_REPORT, 0, kHeight);
    const LVCOLUMNW column = {.mask = LVCF_WIDTH, .cx = kWidth / static_cast<int>(cells.size())};
    for (int index = 0; index < std::ssize(cells); ++index) ListView_InsertColumn(list, index, &column);
    // The first fill also grows the heap and the control's arrays, which takes several times as long.
    FillList(list, cells);
    ListView_DeleteAllItems(list);

    const PlainListTimes times = {Time([&] { FillList(list, cells); }),
                                  Time([&] { ListView_SortItems(list, &CompareLabels, 0); })};
    Require(ListView_GetItemCount(list) == std::ssize(cells.front()), "filling the plain list");
    return times;
}

double TimePlainTrees(const std::vector<std::wstring>& labels) {
    constexpr DWORD kStyle = TVS_HASBUTTONS | TVS_HASLINES;
    constexpr int kHalf = kHeight / 2;
    const Frame frame;
    const std::array trees = {frame.Add(WC_TREEVIEWW, kStyle, 0, kHalf),
                              frame.Add(WC_TREEVIEWW, kStyle, kHalf, kHalf)};
    const double time = Time([&] {
        for (HWND tree : trees) FillTree(tree, labels);
    });
    Require(TreeView_GetCount(trees.back()) == labels.size() + 1, "filling the plain trees");
    return time;
}

}  // namespace gorq::bench
