// The platform's own controls, as baselines. They get the best treatment: no window of theirs is subclassed,
// they are filled with painting held back, and their texts are ready beforehand.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace gorq::bench {

// Column by column.
using Cells = std::vector<std::vector<std::wstring>>;

struct PlainListTimes {
    double fill = 0;
    double sort = 0;  // By the first column.
};

PlainListTimes TimePlainList(const Cells& cells);
// The time to show the labels below one item in each of that many tree views.
double TimePlainTrees(const std::vector<std::wstring>& labels, int count = 2);

// The least work that shows the same rows as our lists: an owner-data list view that is given its count and
// painted, and whose cells are ready.
class OwnerDataList {
public:
    explicit OwnerDataList(const Cells& cells);
    ~OwnerDataList();
    OwnerDataList(const OwnerDataList&) = delete;
    OwnerDataList& operator=(const OwnerDataList&) = delete;

    // Shows the rows in a list that had none.
    double Fill();
    // A std::sort of ready keys, one for each row, and the repaint that shows the new order.
    template <class Key>
    double Sort(const std::vector<Key>& keys);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    double Repaint(const std::function<void()>& work);

    const Cells& cells_;
    std::vector<int> order_;
    HWND frame_;
    HWND list_;
};

template <class Key>
double OwnerDataList::Sort(const std::vector<Key>& keys) {
    std::ranges::shuffle(order_, std::mt19937(static_cast<unsigned>(order_.size())));
    return Repaint([&] { std::ranges::sort(order_, [&](int a, int b) { return keys[a] < keys[b]; }); });
}

}  // namespace gorq::bench
