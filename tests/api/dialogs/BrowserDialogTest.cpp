// The tree node browser dialog around a control that shows what it is told and asked.
#include <filesystem>
#include <utility>

#include "BrowserHost.h"
#include "ScriptedBrowser.h"
#include "api/ResourceIds.h"
#include "binding/Startup.h"
#include "data/config/AppProfile.h"
#include "kit/ole/ComObject.h"
#include "kit/ui/IniSection.h"
#include "product/core/IStoreEx.h"
#include "product/core/StoreContext.h"
#include "support/Program.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

using kit::Variant;

// Ids of the control's methods and, in the last two, of its events. The scripted control records a
// call as the id with its arguments, so setting the configuration file reads 8(name,-1).
constexpr DISPID kSetConfigurationFile = 8;
constexpr DISPID kGetSelectedCount = 18;
constexpr DISPID kGetProperties = 41;
constexpr DISPID kSetOpenBranches = 48;
constexpr DISPID kHelpEvent = 9;
constexpr DISPID kFilterFileEvent = 11;

// On the screen, from whichever thread.
HWND ShownWaitDialog() {
    // The search goes by class and caption among the top-level windows. One that exists but is
    // still hidden counts as not shown.
    HWND wait = FindWindowW(kDialogClass, L"Instance Browser");
    return wait && IsWindowVisible(wait) ? wait : nullptr;
}

// The first base, so that it outlives the parked controls.
struct WithScriptedControl {
    ScriptedBrowser control;
};

// Opens the real dialog around the scripted control. The tests set `selected`, `answers` or
// `refused` before browsing and afterwards read `calls`, `created` and `alive`, where `alive` also
// counts the controls in parked windows.
class BrowserDialog : protected WithScriptedControl, public BrowserHost {
protected:
    // The queried pointer ends with the statement. The reference stays good because `store` goes
    // on holding the object.
    hv::orq::IStoreEx& StoreEx() const { return *kit::Query<hv::orq::IStoreEx>(store.Get()).Get(); }
    long long KeyOfRun(int id) const { return Quellbase::KeyOf(&store.Instance(L"Run", id)); }

    std::wstring StoreCaption() const {
        return Text(store.Get()->GetTitle() + L" : " + StoreEx().GetContext()->GetLocation().full);
    }

    // The calls that follow those which give a new control its store.
    std::wstring SettingCalls() {
        // Opens the dialog once and expects the handle of the store, the configuration file and
        // the caption to be set first, in this order. What is returned are the calls after those,
        // which restore saved settings: an empty string means that nothing was restored. A reused
        // window is not set up again, so the caller must see to it that none is parked for the
        // same arguments.
        const std::wstring setUp = L"12(" + std::to_wstring(StoreEx().GetStoreHandle()) + L",0) 8(" +
                                   Text(configurationFile) + L",-1) 36(" + StoreCaption() + L") ";
        control.calls.clear();
        Browse();
        EXPECT_EQ(control.calls.substr(0, setUp.size()), setUp);
        return control.calls.substr(setUp.size());
    }

    RECT OpeningRect() {
        RECT rect = {};
        Browse([&](HWND dialog) { rect = RectOf(dialog); });
        return rect;
    }

    // Finds out by browsing once more and counting the controls created. The question therefore
    // changes the cache: after a false answer a new window may be parked, and after a true one the
    // old window has become the one parked last.
    bool IsReused() {
        const int before = control.created;
        Browse();
        return control.created == before;
    }
};

// A store whose id, handle and instance key need more than 32 bits, and that cannot tell its caption.
struct WideStore final : kit::ComObject<hv::orq::IStore, hv::orq::IStoreEx> {
    explicit WideStore(std::intptr_t number) : id(number) {}

    // With this failure and the empty title, only the number is left of the caption: " ,(3)".
    String GetAlias() const override { throw hv::orq::Exception(-1, L"(1): offline"); }
    String GetTitle() const override { return {}; }
    String GetName() const override { return {}; }
    kit::ComPtr<hv::orq::IEntityCatalog> GetEntityCatalog() override { return nullptr; }
    bool Refresh() override { return true; }

    String Execute(const String&) override { return {}; }
    // The pointer carries a number and points to nothing, so it may be passed on or compared but
    // not followed.
    hv::orq::StoreContext* GetContext() override { return reinterpret_cast<hv::orq::StoreContext*>(id); }
    std::int32_t GetCaptionNumber() const override { return 3; }
    std::intptr_t GetStoreHandle() const override { return id; }
    kit::ComPtr<IUnknown> GetInstanceObject(std::intptr_t key) override {
        // A key cut to its lower half would not match, and no instance would come back.
        return key == id ? instance : nullptr;
    }
    bool GetDefaultCaseSensitivity() const override { return false; }

    std::intptr_t id;
    kit::ComPtr<IUnknown> instance;
};

void Touch(const TempFile& file) {
    const std::filesystem::path path = file.Path();
    // Counts from the file's own time and not from the clock, so the stamp differs however soon
    // after the last write this runs.
    last_write_time(path, last_write_time(path) + std::chrono::minutes(1));
}

TEST_F(BrowserDialog, RefusesBadArgumentsWithoutOpening) {
    const auto failure = [](hv::orq::IStore* from, const wchar_t* file) {
        return FailureOf([&] { hv::orq::ShowTreeNodeBrowser(from, {}, file, {}, nullptr); });
    };
    // A run passed off as a store: the pointer has the right type, but the object behind it is
    // none. The file name beside it is not empty, so only the store can be refused.
    const auto noStore = store.Object(L"Run", 7);
    EXPECT_EQ(failure(nullptr, L""), L"-1011 invalid store parameter");
    EXPECT_EQ(failure(static_cast<hv::orq::IStore*>(noStore.Get()), L"a"), L"-1011 invalid store parameter");
    EXPECT_EQ(failure(store.Get(), L""), L"-4113 no configuration given");
    EXPECT_EQ(control.created, 0);
}

TEST_F(BrowserDialog, GivesTheInstancesAmongTheSelectedItemsInTheirOrder) {
    // Two of the four come back. The second has the key of a run but no "(id)" in its text, and
    // 4711 leads to no instance.
    control.selected = {
        {L"Night (id)", KeyOfRun(10)}, {L"Runs", KeyOfRun(8)}, {L"(id)", 4711}, {L"(id)", KeyOfRun(7)}};
    EXPECT_EQ(Browse([](HWND) { QueueKey(VK_RETURN); }), L"");
    EXPECT_EQ(ChosenNames(), L"Night;Idle;");
    EXPECT_EQ(Browse([](HWND) { QueueKey(VK_ESCAPE); }), L"-3001 Browse dialog canceled");

    // The selection is read only after OK, so a control that cannot count it turns an accepted
    // dialog into an error.
    control.refused = {kGetSelectedCount};
    EXPECT_EQ(Browse(), L"-4100 browser error");
}

TEST_F(BrowserDialog, IsCaptionedWithTheTitleOrTheStore) {
    const std::wstring own = StoreCaption() + L" ,(" + std::to_wstring(StoreEx().GetCaptionNumber()) + L")";
    Browse([&](HWND dialog) { EXPECT_EQ(kit::WindowText(dialog), own); });

    // With an alias, the caption puts it in brackets after the name: Lab(L1).
    const TestStore aliased(
        Replaced(SmallStoreJson(), R"("name": "Engine lab")", R"("name": "Lab", "alias": "L1")"));
    browsed = aliased.Get();
    Browse(
        [&](HWND dialog) { EXPECT_TRUE(kit::WindowText(dialog).starts_with(L"Lab(L1) : store.json ,(")); });

    title = L"Pick runs";
    Browse([&](HWND dialog) { EXPECT_EQ(kit::WindowText(dialog), L"Pick runs"); });
}

TEST_F(BrowserDialog, IdsAndHandlesArePointerWide) {
    // Both ids have 8 as their lower 32 bits. Code that kept only those would confuse the two
    // stores and find no instance in either.
    for (const std::intptr_t id : {0x1'0000'0008, 0x2'0000'0008}) {
        const auto wide = kit::MakeCom<WideStore>(id);
        wide->instance = store.Object(L"Run", 7);
        browsed = wide.Get();
        control.selected = {{L"(id)", id}};
        control.calls.clear();
        Browse([](HWND dialog) {
            EXPECT_EQ(kit::WindowText(dialog), L" ,(3)");
            Accept(dialog);
        });
        EXPECT_TRUE(control.calls.starts_with(L"12(" + std::to_wstring(id) + L",0)"));
        EXPECT_EQ(ChosenNames(), L"Idle;");
    }
}

TEST_F(BrowserDialog, AFailedSetUpIsRaisedAfterOkAndLeavesNeitherWindowNorSettings) {
    kit::IniSection saved(settings.Path(), L"Browser");
    saved.WriteText(L"Properties", L"mine");
    control.refused = {kSetConfigurationFile};
    // The second attempt must fail in the same way: a window whose set-up failed is not parked, or
    // it would be reused without the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Browse(), L"-4113 Unable to set configuration file \"" + Text(configurationFile) + L'"');
    }
    // The set-up fails here as well, but a cancelled dialog reports only that it was cancelled.
    EXPECT_EQ(Browse(Cancel), L"-3001 Browse dialog canceled");
    control.creatable = false;
    EXPECT_EQ(Browse(), L"-4100 cannot create browser");
    EXPECT_EQ(control.alive, 0);
    // The control never got its settings, so closing must not write its empty state over those in
    // the file.
    EXPECT_EQ(saved.ReadText(L"Properties"), L"mine");
}

TEST_F(BrowserDialog, PassesHelpOnToTheHostOfTheDialogThatIsOpen) {
    // The button asks for context 0. The event carries its context as a text inside a reference to
    // a variant, which has to be unwrapped and read as the number 10104.
    const auto askTwice = [&](HWND dialog) {
        ClickItem(dialog, kHelpButton);
        Variant context(L"10104");
        control.Fire(kHelpEvent, Variant::Reference(VT_VARIANT, &context));
    };
    Browse(askTwice);
    // No dialog is open around the control now, so this event must reach nobody.
    control.Fire(kHelpEvent, Variant(1));  // It is parked.
    const auto plain = [&] {
        gorqShowTreeNodeBrowser(browsed, &title, &configurationFile, &settingsFile, nullptr, &status);
    };
    EXPECT_TRUE(DriveDialog(plain, askTwice));
    EXPECT_EQ(status, -3001);
    // Only the two requests from the first dialog have arrived. The second was opened with
    // nullptr, and its requests must not go to the earlier host.
    EXPECT_EQ(helpContexts, (std::vector<long>{0, 10104}));
}

TEST_F(BrowserDialog, AsksForAFilterFileWhenTheControlWantsOne) {
    const TempFile file(L"fast.stp");
    // Fires the event from inside the open browser dialog, drives the file dialog that this brings
    // up, and returns what the control was told as a result.
    const auto ask = [&](bool open, const DialogDriver& drive) {
        control.calls.clear();
        EXPECT_TRUE(DriveDialog([&] { control.Fire(kFilterFileEvent, Variant(open)); }, drive));
        return control.calls;
    };
    Browse([&](HWND) {
        // The name is entered without its extension and arrives as the full path of fast.stp.
        EXPECT_EQ(ask(false, Choose(file.Folder() + L"fast")), std::wstring(L"45(") + file.Path() + L") ");
        EXPECT_EQ(
            ask(true,
                [&](HWND dialog) { EXPECT_EQ(ShownFolder(dialog) + ShownFileName(dialog), file.Path()); }),
            L"");
    });
    EXPECT_EQ(AppProfile(L"Filter").ReadText(L"Filename"), file.Path());
}

TEST_F(BrowserDialog, TheIniFileGivesBackAllSettings) {
    settings.Write("");
    // The ids under which the control is asked on closing. The file is still empty during the
    // first round, so nothing is restored then.
    control.answers = {
        {1, Variant(true)},      {4, Variant(true)},     {kGetProperties, Variant(L"a=\u6e29")},
        {46, Variant(L"f.stp")}, {47, Variant(L"open")}, {51, Variant(12)}};
    EXPECT_EQ(SettingCalls(), L"");

    // A parked window would keep its settings by itself. Only a new control shows what the file
    // gives back.
    hv::orq::ClearTreeNodeBrowserCache(store.Get());
    control.onCall = [&](DISPID id) {
        if (id != kSetOpenBranches) return;
        // Runs in the middle of the restore, when the owner is still disabled.
        EXPECT_FALSE(IsWindowEnabled(window.Handle()));
        EXPECT_FALSE(ShownWaitDialog()) << "a quick restore does not flash it";
    };
    EXPECT_EQ(SettingCalls(),
              L"42(a=\u6e29,-1) 3(0) 4(-1) 5(0) 45(f.stp) 1(-1) 48(open,) 50(12,) 42(a=\u6e29,-1) ");
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));
}

TEST_F(BrowserDialog, ASlowRestoreOfTheBranchesShowsTheWaitDialog) {
    settings.Write("");
    control.answers = {{47, Variant(L"open")}};
    Browse();
    hv::orq::ClearTreeNodeBrowserCache(store.Get());
    std::wstring waitText;
    control.onCall = [&](DISPID id) {
        if (id != kSetOpenBranches) return;
        constexpr DWORD kStep = 20;
        constexpr int kPatience = 150;
        HWND wait = nullptr;
        // Holds up the restore for at most 150 times 20 ms, which is 3 seconds. This thread
        // handles no messages meanwhile, so the wait dialog can appear only from a thread of its
        // own.
        for (int tries = 0; !wait && tries < kPatience; ++tries) {
            Sleep(kStep);
            wait = ShownWaitDialog();
        }
        ASSERT_TRUE(wait);
        waitText = kit::WindowText(GetDlgItem(wait, IDC_WAIT_MESSAGE));
        EXPECT_FALSE(IsWindowEnabled(window.Handle()));
        SaveScreenshot(wait, L"wait");
    };
    Browse();
    EXPECT_EQ(waitText, L"Restore pop-up status ...");
    EXPECT_FALSE(ShownWaitDialog());
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));
}

TEST_F(BrowserDialog, TheRegistryGivesBackOnlyTheAttributeFields) {
    // Without a settings file the registry is used.
    settingsFile = L"";
    control.answers[1] = Variant(true);
    for (const auto& [saved, restored] :
         {std::pair(L"sort=1; attributes=a=b ;Attributes =c", L"attributes=a=b;Attributes =c;"),
          std::pair(L"sort=1;;attributes=a", L"")}) {
        control.answers[kGetProperties] = Variant(saved);
        Browse();
        EXPECT_EQ(SettingCalls(), std::wstring(L"42(") + restored + L",-1) ");
    }
    // The state of the filter is saved, yet no call above has restored it.
    EXPECT_EQ(AppProfile(L"UserAutoSeq").ReadInt(L"FilterActive"), 1);
    // Windows without a settings file are not parked, which is why each round gets a new control.
    EXPECT_EQ(control.alive, 0);
}

TEST_F(BrowserDialog, ARelativeIniNameMeansOneFileThroughout) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(settings.Folder());
    settingsFile = L"settings.ini";
    // The folder changes while the dialog is open. The settings still have to land in the file
    // that the name meant at the start, so the name must be made absolute before that.
    Browse([&](HWND) { std::filesystem::current_path(before); });
    EXPECT_TRUE(kit::IniSection(settings.Path(), L"Dialog").ReadInt(L"Width"));
    EXPECT_EQ(control.alive, 1);
}

TEST_F(BrowserDialog, AnIniNameMayBeginWithTwoBackslashes) {
    kit::IniSection saved(settings.Path(), L"Browser");
    saved.WriteText(L"FirstVisible", L"top");
    settingsFile = L"\\\\?\\" + settingsFile;  // As the names of files on a server do.
    EXPECT_TRUE(SettingCalls().ends_with(L"50(top,) "));
    EXPECT_EQ(saved.ReadInt(L"ShowValInfo"), 0);
}

TEST_F(BrowserDialog, ComesBackWhereItWasLeft) {
    // Once with the file and once with the registry, which keep the placement separately.
    for (const wchar_t* file : {settings.Path(), L""}) {
        settingsFile = file;
        RECT browser = {};
        Browse([&](HWND dialog) {
            ResizeTo(dialog, 700, 600);
            browser = RectOf(GetFocus());
        });
        EXPECT_GT(kit::Width(browser), 650);
        Browse([&](HWND dialog) {
            EXPECT_EQ(RectOf(dialog), (RECT{20, 20, 720, 620}));
            // The focus is on the browser. It has to fill the dialog as before, with the buttons
            // below it.
            EXPECT_EQ(RectOf(GetFocus()), browser);
            EXPECT_GT(RectOf(GetDlgItem(dialog, IDOK)).top, browser.bottom);
        });
    }
    EXPECT_EQ(AppProfile(L"UserDlg").ReadInt(L"Height"), 600);
}

TEST_F(BrowserDialog, AStoredPlacementNeverHidesOrSqueezesIt) {
    // Taken before any placement has been stored, so it shows the dialog's own size and place.
    const RECT centred = OpeningRect();
    const LONG width = kit::Width(centred);
    const LONG height = kit::Height(centred);
    RECT screen = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    const std::pair<const char*, RECT> cases[] = {
        {"PositionX=-4711\nPositionY=-4711\nWidth=700\nHeight=600", centred},
        {"PositionX=30\nPositionY=40\nWidth=-1\nHeight=600", {30, 40, 30 + width, 40 + height}},
        {"PositionX=30\nPositionY=40\nWidth=5\nHeight=5", {30, 40, 30 + width, 40 + height}},
        {"PositionX=2147483647\nPositionY=-900\nWidth=500\nHeight=500",
         {screen.right - 500, 0, screen.right, 500}},
    };
    for (const auto& [values, expected] : cases) {
        const TempFile file(L"placed.ini", std::string("[Dialog]\n") + values);
        settingsFile = file.Path();
        EXPECT_EQ(OpeningRect(), expected) << values;
    }
}

using WindowCache = BrowserDialog;

TEST_F(WindowCache, AReusedWindowLosesOnlyItsSelectionAndMarks) {
    // A cancelled dialog parks its window too.
    Browse(Cancel);
    control.calls.clear();
    control.selected.resize(2);
    control.markedCount = 1;
    EXPECT_TRUE(IsReused());
    // One call for each of the two selected items and one for the mark. No 12, 8 or 36 is among
    // them, so the window was not set up again.
    EXPECT_EQ(control.calls, L"26(101) 26(102) 33(201) ");
}

TEST_F(WindowCache, AChangedFileEndsTheReuse) {
    Browse();
    Touch(settings);
    // Each false answer has parked a new window that knows the present times, so the next change
    // is judged alone.
    EXPECT_FALSE(IsReused());
    Touch(configuration);
    EXPECT_FALSE(IsReused());
    DeleteFileW(settings.Path());
    // The file changes while the dialog is open. The window has read the older one, so the time
    // noted has to be that of the opening.
    Browse([&](HWND) { Touch(configuration); });
    EXPECT_FALSE(IsReused());
    DeleteFileW(configuration.Path());
    // A configuration file that has gone, unlike a changed one, does not end the reuse.
    EXPECT_TRUE(IsReused());
    EXPECT_EQ(control.alive, 1);
}

TEST_F(WindowCache, KeepsTheTenWindowsParkedLast) {
    const auto isReused = [&](int number) {
        configurationFile = std::to_wstring(number);
        return IsReused();
    };
    // Fills the cache with 0 to 9. Reusing 0 makes it the latest, so 1 is now the oldest and has
    // to go when 10 is parked. That leaves 0 to be found again and 1 to be created anew.
    for (int number = 0; number < 10; ++number) EXPECT_FALSE(isReused(number));
    EXPECT_TRUE(isReused(0));
    EXPECT_FALSE(isReused(10));
    EXPECT_EQ(control.alive, 10);
    EXPECT_TRUE(isReused(0));
    EXPECT_FALSE(isReused(1));
}

TEST_F(WindowCache, NamesThatDifferOnlyInTheirBlanksOrCaseShareNoWindow) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(settings.Folder());
    // Joined by a blank, the first two pairs would both read "a b c", so the names must be
    // compared one by one. The third differs from the second only in its case.
    for (const auto& files : {std::pair(L"a b", L"c"), {L"a", L"b c"}, {L"A", L"b c"}}) {
        std::tie(configurationFile, settingsFile) = files;
        Browse();
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(control.alive, 3);
}

// A start that the host opens while the window is created is the host's, not the window's.
TEST_F(WindowCache, IsEmptiedByTheLastCleanup) {
    for (const bool duringCreation : {false, true}) {
        control.onCreate = [&] {
            if (duringCreation) gorqInit();
        };
        Browse();
        if (!duringCreation) gorqInit();
        gorqCleanup();
        EXPECT_EQ(control.alive, 1) << duringCreation;
        // One start was open before this loop and one was added in it, so the second cleanup is
        // the last. The start after it restores the balance for the next round and for the end of
        // the test.
        gorqCleanup();
        EXPECT_EQ(control.alive, 0) << duringCreation;
        gorqInit();
    }
}

TEST_F(WindowCache, IsClearedStoreByStore) {
    const TestStore other;
    Browse();
    browsed = other.Get();
    // The same files with another store need a window of their own.
    EXPECT_FALSE(IsReused());
    gorqClearTreeNodeBrowserCache(store.Get(), &status);
    EXPECT_EQ(control.alive, 1);
    EXPECT_TRUE(IsReused());
    dialogs->ClearTreeNodeBrowserCache(other.Get());
    EXPECT_EQ(control.alive, 0);
}

TEST_F(WindowCache, AWindowInUseIsNeitherSharedNorDestroyed) {
    control.selected = {{L"(id)", KeyOfRun(7)}};
    Browse();
    onHelp = [&] {
        // The open dialog uses the window that would fit, so a second one is created and parked.
        // Clearing the cache then destroys only that one.
        EXPECT_FALSE(IsReused());
        hv::orq::ClearTreeNodeBrowserCache(store.Get());
        EXPECT_EQ(control.alive, 1);
    };
    EXPECT_EQ(Browse([](HWND dialog) {
                  ClickItem(dialog, kHelpButton);
                  // The inner dialog has come and gone, and the outer one must be active again and
                  // still give its selection.
                  EXPECT_EQ(GetActiveWindow(), dialog);
                  Accept(dialog);
              }),
              L"");
    EXPECT_EQ(helpContexts.size(), 1U);
    EXPECT_EQ(ChosenNames(), L"Idle;");
}

// A copy of gorq.dll under another name, which the process can unload.
class UnloadableModule {
public:
    // A different file name makes Windows load a second module with variables of its own, so its
    // starts and its parked windows are separate from those of the linked one. If the copy or the
    // load fails, module_ stays null.
    UnloadableModule() {
        if (CopyFileW((ProgramFolder() / L"gorq.dll").c_str(), copy_.Path(), TRUE))
            module_ = LoadLibraryW(copy_.Path());
    }

    // The first argument only supplies the type: Entry(&gorqInit, "gorqInit") gives the copy's
    // function as a pointer of the same type as the linked one.
    template <class Function>
    Function* Entry(Function*, const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }
    // The module has to be freed before copy_ deletes the file, since Windows does not delete a
    // loaded library.
    ~UnloadableModule() { Free(); }
    UnloadableModule(const UnloadableModule&) = delete;
    UnloadableModule& operator=(const UnloadableModule&) = delete;

    void Free() {
        // Clears the handle as well, so that a test may free the module early and the destructor
        // then does nothing.
        if (module_) FreeLibrary(std::exchange(module_, nullptr));
    }
    // Asks without taking a reference. It can still be true after Free when something else holds
    // the module.
    bool IsLoaded() const { return GetModuleHandleW(copy_.Path()) != nullptr; }

private:
    TempFile copy_{L"unloadable.dll"};
    HMODULE module_ = nullptr;
};

class WindowCacheOfACopy : public WindowCache {
protected:
    void BrowseWithTheCopy() {
        auto* show = copy.Entry(&gorqShowTreeNodeBrowser, "gorqShowTreeNodeBrowser");
        ASSERT_TRUE(show);
        ASSERT_TRUE(DriveDialog(
            [&] { show(browsed, &title, &configurationFile, &settingsFile, nullptr, &status); }, Cancel));
        EXPECT_EQ(control.alive, 1);
    }

    UnloadableModule copy;
};

// The module's entry may not close windows, so the last gorqCleanup does.
TEST_F(WindowCacheOfACopy, IsEmptiedByTheModulesLastCall) {
    // The copy counts its own starts, so a single start and a single cleanup are its first and
    // last call.
    copy.Entry(&gorqInit, "gorqInit")();
    BrowseWithTheCopy();
    copy.Entry(&gorqCleanup, "gorqCleanup")();
    EXPECT_EQ(control.alive, 0);
    copy.Free();
    // With the windows gone, nothing else may hold the module.
    EXPECT_FALSE(copy.IsLoaded());
}

using WindowCacheOfACopyDeathTest = WindowCacheOfACopy;
// Neither 0 nor 1, so an ordinary end of the process cannot be taken for success.
constexpr UINT kPassed = 42;

// A host that frees the module without a last call must not be left with windows whose code is gone.
TEST_F(WindowCacheOfACopyDeathTest, KeepsTheModuleLoadedWhileItHoldsWindows) {
    const auto browseAndFree = [&] {
        BrowseWithTheCopy();
        copy.Free();
        // Runs in a child process, of which the parent sees only the exit code, so both conditions
        // have to go into it.
        ExitProcess(copy.IsLoaded() && control.alive == 1 ? kPassed : 1);
    };
    EXPECT_EXIT(browseAndFree(), testing::ExitedWithCode(kPassed), "");
}

TEST_F(WindowCache, TheHostMayDestroyItsWindowDuringAnEvent) {
    onHelp = [&] { window.Destroy(); };
    for (const wchar_t* file : {L"", settings.Path()}) {
        settingsFile = file;
        // The event has destroyed the owner of the previous round, so each round needs a new one.
        window.Create({.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, .rect = {0, 0, 500, 500}});
        EXPECT_EQ(Browse([&](HWND) { control.Fire(kHelpEvent, Variant(1)); }),
                  L"-3001 Browse dialog canceled");
    }
    // The browser's window does not die with the owner. It was parked after the last round, which
    // had a settings file.
    EXPECT_TRUE(IsReused());
}

}  // namespace
}  // namespace gorq::test
