/*
 * Checks that a tab control shows the page of its active tab and no other, through creation,
 * clicks and the removal of tabs. ThreePages adds its pages as tabs before a window exists and
 * creates the page windows once the control has one. The test then changes tabs step by step, and
 * each step starts from the state that the one before left.
 */
#include <gtest/gtest.h>

#include "kit/ui/Tabs.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/TestWindow.h"

namespace gorq::test {
namespace {

class ThreePages : public kit::Tabs {
public:
    ThreePages() {
        for (kit::Window& page : pages) AddTab(page, L"Page");
    }
    // The pages are members and end before the Tabs base does, so the windows have to go while
    // both are still whole.
    ~ThreePages() override { Destroy(); }

    std::vector<int> VisiblePages() const {
        std::vector<int> visible;
        for (int i = 0; i < 3; ++i) {
            if (IsWindowVisible(pages[i].Handle())) visible.push_back(i);
        }
        return visible;
    }

    kit::Window pages[3];

private:
    bool OnCreate() override {
        Tabs::OnCreate();
        // The pages are children of the control, so its handle must exist first.
        for (kit::Window& page : pages) page.Create({.parent = Handle()});
        return true;
    }
};

TEST(Tabs, ShowsOnePageAndKeepsItsTabsWithoutAWindow) {
    TestWindow window;
    ThreePages tabs;
    // There is no window yet; the choice has to be kept until Create.
    tabs.Activate(tabs.pages[2]);
    tabs.Create({.parent = window.Handle()});
    window.Fill(tabs.Handle());
    EXPECT_EQ(tabs.VisiblePages(), std::vector{2});
    EXPECT_EQ(GetFocus(), tabs.pages[2].Handle());

    Click(TabPoint(tabs.Handle(), 1));
    EXPECT_EQ(tabs.VisiblePages(), std::vector{1});
    EXPECT_GT(tabs.pages[1].ScreenRect().top, TabPoint(tabs.Handle(), 1).y);

    tabs.RemoveTab(tabs.pages[1]);
    // The page has no tab any more, so this changes nothing. Page 2 took over when the active tab
    // was removed, and page 0 follows once there is no later one.
    tabs.Activate(tabs.pages[1]);
    EXPECT_EQ(tabs.VisiblePages(), std::vector{2});
    tabs.RemoveTab(tabs.pages[2]);
    EXPECT_EQ(tabs.VisiblePages(), std::vector{0});
    tabs.RemoveTab(tabs.pages[0]);
    EXPECT_EQ(tabs.VisiblePages(), std::vector<int>{});
    tabs.AddTab(tabs.pages[1], L"Again");
    EXPECT_EQ(tabs.VisiblePages(), std::vector{1});
}

}  // namespace
}  // namespace gorq::test
