/*
 * Hosts the property list control in a window and checks it through its COM interface, its
 * dispatch interface and the list view it shows. The fixture binds the element Idle first; the
 * tests then change the instance, the store file or the menu, and read the outcome from the list's
 * headings and cells. Events travel the other way: a handler registered with the host runs while
 * the control is still inside its own call, and some tests use that moment to rebind, deactivate
 * or release it.
 */
#include <windows.h>

#include <GorqLib.h>
#include <commctrl.h>
#include <olectl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include "kit/ole/Bstr.h"
#include "kit/ole/ComError.h"
#include "kit/ole/DispatchCaller.h"
#include "support/HostedControl.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/Modal.h"
#include "support/References.h"
#include "support/Screenshot.h"
#include "support/TestStore.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

using Texts = std::vector<std::wstring>;

// Dispatch IDs for late-bound calls (1 and 2) and for looking up events (10, 11 and 13). They must
// match the control's type library, as the compiler can't check a call made by number.
enum : DISPID {
    kInstance = 1,
    kRefresh = 2,
    kShowingContextMenu = 10,
    kPointSelected = 11,
    kHelpClicked = 13
};

class PropertyListControlTest : public testing::Test {
protected:
    // Runs after the member initializers, so the control is already active when it gets its first
    // instance.
    PropertyListControlTest() { Control()->put_Instance(idle_.Get()); }

    kit::ComPtr<IORQPropertyList> Control() const { return host_.As<IORQPropertyList>(); }
    kit::DispatchCaller LateBound() const { return kit::DispatchCaller(Control().Get()); }
    HWND List() const { return VisibleDescendants(host_.Handle(), WC_LISTVIEWW).at(0); }
    // The second column's heading names the bound element, as in "Idle (Run)", and is empty when
    // none is bound.
    std::wstring Heading() const { return ListHeadings(List()).at(1); }
    void RightClickName() const { RightClick(ListCellPoint(List(), 1)); }

    // Asks for IUnknown because COM promises one stable pointer per object for that interface
    // alone, which makes comparing pointers a valid test of identity.
    kit::ComPtr<IUnknown> Instance() const {
        kit::ComPtr<IUnknown> instance;
        EXPECT_EQ(Control()->get_Instance(instance.GetAddressOf()), S_OK);
        return kit::Query<IUnknown>(instance.Get());
    }

    // Adds the point "Copy" to every menu, then runs the handler.
    void OnMenu(const EventRecorder::Handler& handler = {}) {
        // The handler is copied into the lambda, since the parameter is a reference that may end
        // with this call while the event comes later.
        host_.Events().On(kShowingContextMenu, [this, handler](const kit::EventArguments& arguments) {
            // Kept beyond the event, so that a test can call the collection again once the menu
            // has closed.
            kept_ = kit::Query<IMenuPoints>(arguments[1].pdispVal);
            kit::ComPtr<IMenuPoint> point;
            EXPECT_EQ(kept_->Add(kit::Bstr(L"Copy").Get(), 77, point.GetAddressOf()), S_OK);
            if (handler) handler(arguments);
        });
    }

    // The order of these members matters: idle_ is taken from store_, and destruction runs
    // backwards, so the control's host goes before the element and the store.
    TestStore store_;
    kit::ComPtr<IUnknown> idle_ = kit::Query<IUnknown>(store_.Object(L"Run", 7).Get());
    HostedControl host_{__uuidof(ORQPropertyList), HostedControl::Start::Active, 420, 260};
    kit::ComPtr<IMenuPoints> kept_;
};

TEST_F(PropertyListControlTest, ShowsTheBoundElementAndGivesItBack) {
    EXPECT_EQ(Heading(), L"Idle (Run)");
    EXPECT_EQ(ListColumnTexts(List(), 0),
              (Texts{L"id", L"name", L"speed", L"started", L"", L"limits", L"operator"}));
    EXPECT_EQ(ListColumnTexts(List(), 1).back(), L"Kim");
    EXPECT_EQ(Instance().Get(), idle_.Get());
    PumpMessages();
    SaveScreenshot(host_.Handle(), L"property-list-control");

    // A null pointer is refused and the bound element stays, as the unchanged heading shows.
    EXPECT_EQ(Control()->put_Instance(nullptr), E_POINTER);
    EXPECT_EQ(Control()->get_Instance(nullptr), E_POINTER);
    EXPECT_EQ(Heading(), L"Idle (Run)");
    // An object of the wrong kind is accepted with S_OK but unbinds the element, so the return
    // value doesn't tell whether something is shown.
    EXPECT_EQ(Control()->put_Instance(store_.Get()), S_OK);
    EXPECT_FALSE(Instance()) << "a store is no element";
    EXPECT_EQ(ListColumnTexts(List(), 0), Texts{});

    LateBound().Put(kInstance, idle_.Get());
    EXPECT_EQ(kit::Query<IUnknown>(LateBound().Get(kInstance).punkVal).Get(), idle_.Get());
    // Here a null object unbinds the element, unlike the direct call with nullptr above, which
    // fails and keeps it.
    LateBound().Put(kInstance, static_cast<IUnknown*>(nullptr));
    EXPECT_EQ(Heading(), L"");
}

TEST_F(PropertyListControlTest, RefreshFollowsTheStoreAndDropsAnInstanceThatVanished) {
    store_.File().Write(Replaced(SmallStoreJson(), "Idle", "Idling"));
    EXPECT_EQ(Control()->Refresh(), S_OK);
    EXPECT_EQ(Heading(), L"Idling (Run)");

    // This store no longer holds the bound element, so refreshing has to let go of it instead of
    // showing old values.
    store_.File().Write(LabStoreJson(""));
    LateBound().Call(kRefresh);
    EXPECT_FALSE(Instance());
    EXPECT_EQ(Heading(), L"");
}

TEST_F(PropertyListControlTest, TheHostFillsTheMenuHearsTheChoiceOrSuppressesIt) {
    long chosen = 0;
    host_.Events().On(kPointSelected, [&](const kit::EventArguments& arguments) {
        kit::Query<IMenuPoint>(arguments[1].pdispVal)->get_ID(&chosen);
    });
    OnMenu();
    ASSERT_TRUE(ChooseFromMenu([&] { RightClickName(); }, L"Copy"));

    EXPECT_EQ(chosen, 77);
    // Both events name the clicked row in their first argument. RightClickName aims at index 1,
    // and the rows start with "id", "name".
    for (const DISPID event : {kShowingContextMenu, kPointSelected}) {
        EXPECT_EQ(kit::ValueOf<std::wstring>(host_.Events().Last(event).arguments[0]), L"name");
    }
    long count = 0;
    // The reference is still held, but the collection is cut off from the finished menu and
    // answers with an error.
    EXPECT_EQ(kept_->get_Count(&count), RPC_E_DISCONNECTED);

    // The third argument is passed by reference, and writing FALSE to it keeps the menu from
    // opening.
    OnMenu([](const kit::EventArguments& arguments) { *arguments[2].plVal = FALSE; });
    EXPECT_FALSE(ReadMenu([&] { RightClickName(); }));
}

TEST_F(PropertyListControlTest, AHelpRequestReachesTheHost) {
    // 4000000000 is beyond the signed 32-bit maximum of 2147483647; formatted as signed it would
    // read -294967296.
    SetWindowContextHelpId(List(), 4000000000U);
    Click(List());
    PressKey(VK_F1);
    EXPECT_EQ(kit::ValueOf<std::wstring>(host_.Events().Last(kHelpClicked).arguments[0]), L"4000000000");
}

TEST_F(PropertyListControlTest, SurvivesWhatAHostDoesInsideAnEvent) {
    // Counted while the control holds the element, so the count at the end must be lower by
    // exactly that one reference.
    const ULONG bound = References(idle_.Get());
    // The rows vanish while the menu is being prepared, yet the later selection event must still
    // name the row that was clicked.
    OnMenu([&](const kit::EventArguments&) { Control()->put_Instance(store_.Get()); });
    ASSERT_TRUE(ChooseFromMenu([&] { RightClickName(); }, L"Copy"));
    EXPECT_EQ(kit::ValueOf<std::wstring>(host_.Events().Last(kPointSelected).arguments[0]), L"name");

    // The previous handler left the store bound, so the element has to be bound again.
    Control()->put_Instance(idle_.Get());
    // Without a window no menu can open, but the control keeps its instance and shows it again
    // after activation.
    OnMenu([&](const kit::EventArguments&) { host_.Deactivate(); });
    EXPECT_FALSE(ReadMenu([&] { RightClickName(); }));
    host_.Activate();
    EXPECT_EQ(Heading(), L"Idle (Run)");

    OnMenu([&](const kit::EventArguments&) { host_.ReleaseControl(); });
    EXPECT_FALSE(ReadMenu([&] { RightClickName(); }));
    EXPECT_EQ(References(idle_.Get()), bound - 1) << "the control has ended and let go of its element";
}

TEST_F(PropertyListControlTest, AFontSetWithoutAWindowReachesTheList) {
    host_.Deactivate();
    kit::ComPtr<IFontDisp> font;
    ASSERT_EQ(Control()->get_Font(font.GetAddressOf()), S_OK);
    // The font object is changed in place and not put back, so the control must build its list
    // from this same object.
    kit::Query<IFont>(font.Get())->put_Italic(TRUE);
    host_.Activate();

    LOGFONTW shown = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(List(), WM_GETFONT, 0, 0)), sizeof shown, &shown);
    EXPECT_TRUE(shown.lfItalic);
}

TEST_F(PropertyListControlTest, SavesItsFixedFlagsWhateverItLoaded) {
    const DWORD loaded[] = {0x10000, 1, 0};
    const auto stream = kit::Adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>(loaded), sizeof loaded));
    const auto persist = kit::Query<IPersistStreamInit>(CreateControl(__uuidof(ORQPropertyList)).Get());
    ASSERT_EQ(persist->Load(stream.Get()), S_OK);
    // Loading moved the stream's position, so it goes back to the start for saving to overwrite
    // the loaded values.
    IStream_Reset(stream.Get());
    ASSERT_EQ(persist->Save(stream.Get(), TRUE), S_OK);

    // There is room for one value more than expected, so that a longer record is noticed: 12 bytes
    // read give three values, 16 would give four and fail the comparison.
    std::vector<DWORD> saved(4);
    ULONG size = 0;
    IStream_Reset(stream.Get());
    stream->Read(saved.data(), 4 * sizeof(DWORD), &size);
    saved.resize(size / sizeof(DWORD));
    EXPECT_EQ(saved, (std::vector<DWORD>{0x10000, 0, 1}));
}

TEST_F(PropertyListControlTest, IsRegisteredWithItsPageAndHasAnAboutBox) {
    CLSID id = {};
    ASSERT_EQ(CLSIDFromProgID(L"GORQ.PropertyListCtrl.1", &id), S_OK);
    EXPECT_EQ(id, __uuidof(ORQPropertyList));
    CAUUID pages = {};
    ASSERT_EQ(host_.As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
    ASSERT_EQ(pages.cElems, 1U);
    EXPECT_EQ(pages.pElems[0].Data1, 0xEF7EB9D6);
    // The caller owns the array that GetPages allocated.
    CoTaskMemFree(pages.pElems);

    EXPECT_TRUE(DriveDialog([&] { LateBound().Call(DISPID_ABOUTBOX); },
                            [](HWND dialog) {
                                EXPECT_EQ(kit::WindowText(dialog), L"About HV ORQ Property List Control");
                                SaveScreenshot(dialog, L"property-list-about");
                                Click(GetDlgItem(dialog, IDOK));
                            }));
}

}  // namespace
}  // namespace gorq::test
