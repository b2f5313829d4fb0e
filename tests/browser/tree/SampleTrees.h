/*
 * Provides a fixture for tests that drive both trees of a browser window by mouse and keyboard. A
 * path of labels goes through Reach to a node and through ToItem to an item, which At scrolls into
 * view and turns into a screen position for a click. Host records what the browser reports and
 * gives the answers that the test has set. After each test TearDown expects FindDisagreement to
 * find nothing.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "browser/menu/CMenuPointsCore.h"
#include "kit/ui/Geometry.h"
#include "support/BrowserAgreement.h"
#include "support/Input.h"
#include "support/TestBrowser.h"

namespace gorq::test {

inline constexpr Component kUpper = Component::UpperTree;
inline constexpr Component kLower = Component::LowerTree;

// A browser window on the sample store, where runs can be selected and channels marked.
class SampleTrees : public testing::Test {
protected:
    using Part = RECT kit::RowLayout::*;
    // Pointers to members of the row layout let At serve button, box and label with the same code.
    static constexpr Part kButton = &kit::RowLayout::button;
    static constexpr Part kBox = &kit::RowLayout::stateImage;
    static constexpr Part kLabel = &kit::RowLayout::label;

    // An owner whose answers a test can set.
    struct Host : RecordingOwner {
        bool openBranch = true;
        std::function<bool(CMenuPointsCore&)> onMenu = [](CMenuPointsCore&) { return true; };

        void NotifyDoubleClick(const BrowserNode& node, bool& open) override {
            RecordingOwner::NotifyDoubleClick(node, open);
            // Set after the base call, so that the test's answer is the one that stands.
            open = openBranch;
        }
        void NotifyContextMenu(const BrowserNode* node, CMenuPointsCore& points, bool& show,
                               Component component) override {
            RecordingOwner::NotifyContextMenu(node, points, show, component);
            show = onMenu(points);
        }
    };

    SampleTrees() {
        // The members are initialised before this body runs, so the window is already shown here.
        browser->SetOwner(&host);
        browser->SetTitle(L"Engine lab");
        browser->SetContextMenuEnabled(true);
        browser->ToggleMetaInfo();
    }
    void TearDown() override { EXPECT_EQ(FindDisagreement(browser.Browser()), ""); }

    CInstTree& Tree(Component tree = kUpper) { return browser->Trees().Tree(tree); }

    // Scrolls to a node's item and gives the screen position of one of its parts.
    POINT At(const std::wstring& path, Part part = kLabel, Component tree = kUpper) {
        const kit::ItemKey item = ToItem(browser.Reach(path, tree));
        const int row = Tree(tree).Items().RowOf(item);
        // Scrolling must come before LayoutOf, because it moves the row. FALSE asks for the whole
        // row, so a partly visible one is scrolled too.
        Tree(tree).Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        return CenterOf(Tree(tree).Handle(), Tree(tree).LayoutOf(item).*part);
    }

    std::vector<std::wstring> Children(const std::wstring& path, Component tree = kUpper) {
        std::vector<std::wstring> labels;
        // A node has the same item key in both trees, so one Reach serves whichever tree is read.
        for (const kit::TreeItem* child : Tree(tree).Items().ChildrenOf(ToItem(browser.Reach(path)))) {
            labels.emplace_back(Tree(tree).CellText(child->key, 0));
        }
        return labels;
    }

    bool IsExpanded(const std::wstring& path, Component tree = kUpper) {
        return Tree(tree).Items().IsExpanded(ToItem(browser.Reach(path)));
    }

    static std::string Read(const std::wstring& path) {
        std::ifstream file(std::filesystem::path(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::wstring runs = L"Project/Start-up behaviour/runs";
    const std::wstring idle = runs + L"/Idle";
    const std::wstring restart = runs + L"/Warm restart";

    // Declared before the browser, which is given its address, and therefore destroyed after it.
    Host host;
    TestBrowser browser{Read(SampleConfigurationPath()), Read(SampleStorePath())};
    TestWindow& frame = browser.Show(900, 700);
};

}  // namespace gorq::test
