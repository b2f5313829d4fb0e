/*
 * Drives the property pages of the controls, first directly through IPropertyPage and then through
 * the properties verb in the platform's own frame. The fixture plays the part of the frame: it
 * creates a page, gives it a site and two browser controls, activates it in a test window and
 * sends it real clicks and keys. Changes travel from a box to the page, which reports itself dirty
 * to the site, and reach both controls only with Apply. The verb tests then read the boxes of
 * whatever pages the frame shows.
 */
#include <windows.h>

#include <commctrl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include "controls/ResourceIds.h"
#include "kit/ole/ComObject.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/Modal.h"
#include "support/Screenshot.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

struct Box {
    int id;
    const wchar_t* property;
};

// Stands in for the frame's side of the conversation and records what the page reports: the last
// status flags and the keys it passes on. The tests reset or compare these fields directly.
class Site final : public kit::ComObject<IPropertyPageSite> {
public:
    STDMETHODIMP OnStatusChange(DWORD flags) override {
        status = flags;
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override {
        keys.push_back(message->wParam);
        return S_OK;
    }

    DWORD status = 0;
    std::vector<WPARAM> keys;
};

// A frame of our own, since Wine's never asks a page to apply its changes.
class PagesTest : public testing::Test {
protected:
    // Brings a page up in the order the interface expects: the site and the objects are set before
    // Activate, which creates the window and fills it from those objects. Two objects are passed
    // so that a page which writes to the first one only is noticed.
    void OpenPage(const wchar_t* progId) {
        CLSID id = {};
        ASSERT_EQ(CLSIDFromProgID(progId, &id), S_OK);
        page_ = kit::Query<IPropertyPage>(CreateControl(id).Get());
        IUnknown* objects[] = {first_.Get(), second_.Get()};
        const RECT bounds = frame_.ClientRect();
        ASSERT_EQ(page_->SetPageSite(site_.Get()), S_OK);
        ASSERT_EQ(page_->SetObjects(2, objects), S_OK);
        ASSERT_EQ(page_->Activate(frame_.Handle(), &bounds, TRUE), S_OK);
        ASSERT_EQ(page_->Show(SW_SHOW), S_OK);
    }

    // The page's window is the first child of the frame, so this finds a control only while the
    // page is active.
    HWND Item(int id) const { return GetDlgItem(GetWindow(frame_.Handle(), GW_CHILD), id); }

    // All boxes are checked; each is cleared in turn, which must reach both objects and only on Apply.
    void ExpectEachBoxApplies(const LateBound& first, const LateBound& second,
                              const std::vector<Box>& boxes) {
        for (const Box& box : boxes) {
            SCOPED_TRACE(box.id);
            site_->status = 0;
            // From the second round on, this also proves that the previous Apply cleared the dirty
            // state.
            EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
            Click(Item(box.id));
            EXPECT_EQ(site_->status, DWORD{PROPPAGESTATUS_DIRTY});
            // The click alone must leave the object unchanged.
            EXPECT_TRUE(first.Get<bool>(box.property));
            EXPECT_EQ(page_->Apply(), S_OK);
            EXPECT_FALSE(first.Get<bool>(box.property));
            EXPECT_FALSE(second.Get<bool>(box.property));
        }
    }

    TestWindow frame_;
    kit::ComPtr<IUnknown> first_ = CreateControl(__uuidof(ORQTreeNodeBrowser));
    kit::ComPtr<IUnknown> second_ = CreateControl(__uuidof(ORQTreeNodeBrowser));
    kit::ComPtr<Site> site_ = kit::MakeCom<Site>();
    // Declared last so that the page is released before its site, its objects and the window it
    // sits in.
    kit::ComPtr<IPropertyPage> page_;
};

TEST_F(PagesTest, TheGeneralPageAppliesEachFlag) {
    OpenPage(L"GORQ.TreeNodeBrowserPropPage.1");
    ExpectEachBoxApplies(LateBound(first_), LateBound(second_),
                         {{1000, L"ShowAttributeList"},
                          {1001, L"ShowSearchList"},
                          {1002, L"ShowPropertyList"},
                          {1003, L"EnableMultipleSelection"},
                          {1004, L"EnableDragDrop"},
                          {1005, L"EnableContextMenu"}});
}

TEST_F(PagesTest, TheBrowseTreePageEditsTheSubObject) {
    const LateBound tree = LateBound(first_)[L"BrowseTree"];
    const LateBound other = LateBound(second_)[L"BrowseTree"];
    // Only the first tree gets 42. The page shows the first object's value, and once it has been
    // edited, Apply gives 43 to the other tree too.
    tree.Put(L"MaxData", 42);
    OpenPage(L"TreeNodeBrowser.BrowseTreePropPage.1");
    ExpectEachBoxApplies(tree, other,
                         {{1011, L"CanSplit"},
                          {1014, L"SortBehavior"},
                          {1006, L"ShowTypeInfo"},
                          {1007, L"ShowValueInfo"},
                          {1008, L"ShowMetaInfo"}});
    // The sort order is an enumeration shown as a box, so clearing the box has to store eNoSort.
    EXPECT_EQ(tree.Get<int>(L"SortBehavior"), eNoSort);

    const HWND count = Item(IDC_MAX_DATA);
    EXPECT_EQ(kit::WindowText(count), L"42");
    Click(count);
    PressKey(VK_UP);
    EXPECT_EQ(kit::WindowText(count), L"43");
    EXPECT_EQ(site_->status, DWORD{PROPPAGESTATUS_DIRTY});
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(tree.Get<int>(L"MaxData"), 43);
    EXPECT_EQ(other.Get<int>(L"MaxData"), 43);

    // An empty text, zero and 2147483648, one more than a 32-bit signed number can hold, are all
    // refused. The page stays dirty and the stored 43 is kept.
    for (const wchar_t* refused : {L"", L"0", L"2147483648"}) {
        SetWindowTextW(count, refused);
        EXPECT_EQ(page_->IsPageDirty(), S_OK) << refused;
        EXPECT_EQ(page_->Apply(), E_INVALIDARG) << refused;
        EXPECT_EQ(tree.Get<int>(L"MaxData"), 43) << refused;
    }
}

TEST_F(PagesTest, AChangeSurvivesLeavingThePageAndLeavesOtherValuesAlone) {
    // The two objects now disagree on dragging. Apply may write only what the user changed, or the
    // first object's value would overwrite this one.
    LateBound(second_).Put(L"EnableDragDrop", false);
    OpenPage(L"GORQ.TreeNodeBrowserPropPage.1");
    Click(Item(IDC_SHOW_SEARCH_LIST));
    // Deactivate takes the page's window away, so Apply has to work from values the page kept
    // beforehand.
    ASSERT_EQ(page_->Deactivate(), S_OK);
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_FALSE(LateBound(second_).Get<bool>(L"ShowSearchList"));
    EXPECT_FALSE(LateBound(second_).Get<bool>(L"EnableDragDrop"));
}

TEST_F(PagesTest, TabWalksThePageAndTheKeysThatLeaveItGoToTheFrame) {
    OpenPage(L"GORQ.TreeNodeBrowserPropPage.1");
    SetFocus(Item(IDC_ENABLE_DRAG_DROP));
    // The first Tab moves from the drag box to the context menu box and stays within the page. The
    // second would leave the last box, so it goes to the site, as do Return and Escape: four keys
    // are pressed and three recorded, with the focus unmoved after the first.
    for (const WPARAM key : {VK_TAB, VK_TAB, VK_RETURN, VK_ESCAPE}) {
        MSG message = {.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = key};
        EXPECT_EQ(page_->TranslateAccelerator(&message), S_OK);
        EXPECT_EQ(GetFocus(), Item(IDC_ENABLE_CONTEXT_MENU));
    }
    EXPECT_EQ(site_->keys, (std::vector<WPARAM>{VK_TAB, VK_RETURN, VK_ESCAPE}));
}

// The verb shows a modal dialog and doesn't return until it closes, so the checks are passed in as
// a function that runs while it is open.
bool ShowProperties(const HostedControl& host, const DialogDriver& drive) {
    return DriveDialog(
        [&] {
            host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, host.Handle(), nullptr);
        },
        drive);
}

std::vector<bool> ShownChecks(HWND frame) {
    std::vector<bool> checks;
    for (HWND button : VisibleDescendants(frame, WC_BUTTONW)) {
        // Buttons placed directly on the frame, such as OK and Cancel, are skipped, which leaves
        // those of the visible page.
        if (GetParent(button) != frame)
            checks.push_back(SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED);
    }
    return checks;
}

TEST(PropertiesVerb, OpensThePagesInThePlatformsFrameWithTheCurrentValues) {
    const HostedBrowser browser;
    // One value is changed for each page, so a single false must turn up in each list of boxes:
    // second on the first page and fourth on the second.
    browser.Control()->put_ShowSearchList(0);
    LateBound(browser.Control())[L"BrowseTree"].Put(L"ShowValueInfo", false);
    EXPECT_TRUE(ShowProperties(browser, [](HWND frame) {
        EXPECT_EQ(ShownChecks(frame), (std::vector{true, false, true, true, true, true}));
        SaveScreenshot(frame, L"page-general");
        PropSheet_SetCurSel(frame, nullptr, 1);
        EXPECT_EQ(ShownChecks(frame), (std::vector{true, true, true, false, true}));
        SaveScreenshot(frame, L"page-browse-tree");
    }));

    const HostedControl list(__uuidof(ORQPropertyList));
    EXPECT_TRUE(ShowProperties(list, [](HWND frame) {
        EXPECT_TRUE(ShownChecks(frame).empty());
        SaveScreenshot(frame, L"page-property-list");
    }));
}

}  // namespace
}  // namespace gorq::test
