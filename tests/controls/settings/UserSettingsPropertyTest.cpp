/*
 * Checks that the user settings text of one browser brings its view back in another. Visit opens a
 * browser and moves it away from its defaults; a test then takes the settings and a description of
 * the view, applies the text elsewhere and compares descriptions. The target may be a browser in a
 * new process, one made after the XML library was unloaded, or one without a window. Start
 * replaces both the control and the store object, so what shows afterwards comes from the settings
 * and not from the earlier browser. Damaged texts are applied as well, and a good one must still
 * work after them.
 */
#include <optional>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "BrowserView.h"
#include "support/Program.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using testing::HasSubstr;
using Tree = HostedBrowser::Tree;

// Hides runs whose name begins with "Full": "Full load" is missing from the expected rows of the
// scenes with an active filter, and present in the one without.
constexpr std::string_view kHideFullLoad =
    R"({"schema": "Filters", "filters": {"Run": [{"attribute": "name", "operator": "<>", "value": "Full*"}]}})";

struct Scene {
    const char* storeType = "ATF";
    bool metaInfo = false;
    bool filterActive = true;
    const wchar_t* upperRows = L"";
};

// A browser on a store, with a filter file at hand.
class Visit {
public:
    explicit Visit(const Scene& scene = {})
        : scene_(scene), store_(L"store.json", Replaced(SmallStoreJson(), "ATF", scene.storeType)) {
        // Comes last because it uses the store and configuration files, which the member
        // initializers have created by now.
        Start();
    }

    // With a new control, and a new store object, as a store keeps the filters that it was given.
    void Start() { host.emplace().Open(OpenStoreFile(store_.Path()).Get(), configuration_.Path()); }

    // Leaves no setting as it was.
    void Rearrange() const {
        const auto tree = host->BrowseTree();
        tree->put_ShowMetaInfo(scene_.metaInfo);
        tree->put_ShowTypeInfo(FALSE);
        tree->put_ShowValueInfo(!scene_.metaInfo);
        tree->put_MaxData(77);
        tree->put_MaxDataActive(FALSE);
        tree->put_SplitState(400);
        host->Control()->put_FilterFileName(kit::Bstr(filter_.Path()).Get());
        host->Control()->put_FilterActive(scene_.filterActive);
        // The branches come after the options, as the rows to expand depend on whether meta
        // information is shown.
        OpenBranches();
        ArrangeColumns(ShowList(*host, 1), {0, 1, 2}, 91);
        // Columns 0, 1 and 2 get the widths 103, 104 and 105, and the order {0, 2, 1} displays
        // them as 103, 105, 104.
        ArrangeColumns(ShowList(*host, 0), {0, 2, 1}, 103);
    }

    // One file serves both ways: the program reads the settings from it and overwrites it with its
    // view. If the program fails early, the settings are still in there and the caller's
    // comparison fails too.
    std::wstring ViewInANewProcess(const std::wstring& settings) const {
        const TempFile file(L"settings", ToBytes(settings));
        EXPECT_EQ(RunProgram(ProgramFolder() / L"later_host.exe",
                             {store_.Path(), configuration_.Path(), file.Path()}, file.Folder()),
                  0U);
        return FromBytes(file.Read());
    }

private:
    void OpenBranches() const {
        if (scene_.metaInfo) {
            host->Expand({L"Engine lab", L"Project", L"Start-up", L"runs", L"Idle", L"channels"});
            host->Expand({L"Engine lab", L"Project", L"Endurance", L"runs"}, Tree::Lower);
        } else {
            host->Expand({L"Engine lab", L"Start-up", L"Idle"});
            host->Expand({L"Engine lab", L"Endurance"}, Tree::Lower);
        }
        // Both trees keep a selection of their own, so the view has to contain ">Night" as well as
        // ">Torque".
        Click(host->PointOf(L"Night", Tree::Lower));
        Click(host->PointOf(L"Torque"));
    }

    // LVM_SETCOLUMNORDERARRAY needs an entry for each column, so the rest follow in their natural
    // order: with five columns, {0, 2, 1} becomes {0, 2, 1, 3, 4}. That works as long as the given
    // order is a permutation of the first columns.
    static void ArrangeColumns(HWND list, std::vector<int> order, int width) {
        for (const int column : order) SendMessageW(list, LVM_SETCOLUMNWIDTH, column, width + column);
        while (order.size() < ListHeadings(list).size()) order.push_back(static_cast<int>(order.size()));
        SendMessageW(list, LVM_SETCOLUMNORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
    }

    const Scene scene_;
    const TempFile store_;
    const TestConfiguration configuration_{
        {.levels = {"Project", "runs", "channels"}, .browseOptions = {"SHOW_META_INFO"}}};
    const TempFile filter_{L"R&D's.tsf", kHideFullLoad};

public:
    // Declared last, so that the browser is destroyed before the files and the configuration it
    // was opened with.
    std::optional<HostedBrowser> host;
};

TEST(UserSettingsProperty, BringsTheSameBrowserBackInANewProcess) {
    // Leading blanks give a row's depth and ">" marks the selected one. The text spans the
    // complete line, so an extra or missing row in the upper tree fails the test.
    const wchar_t* const plain =
        L"rows|Engine lab| Empty| Endurance| Start-up|  Frost|  Idle|   Speed|   >Torque\n";
    const Scene scenes[] = {
        {"ATF", false, true, plain},
        {"CSV", false, true, plain},
        {"ATF", true, false,
         L"|   runs|    Frost|    Full load|    Idle|     channels|      Speed|      >Torque\n"},
        {"CSV", true, true, L"|   runs|    Frost|    Idle|     channels|      Speed|      >Torque\n"},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(&scene - scenes);
        Visit visit(scene);
        visit.Rearrange();
        const std::wstring settings = GetSettings(*visit.host);
        const std::wstring view = DescribeView(*visit.host);
        // These checks prove that the rearrangement took effect. Without them, two browsers left
        // at their defaults would compare equal although nothing was restored.
        EXPECT_THAT(view, HasSubstr(scene.upperRows));
        EXPECT_THAT(view, HasSubstr(L">Night"));
        EXPECT_THAT(view, HasSubstr(L"columns|Runs 103|name 105|started 104"));
        // Ends the first browser but keeps the files of the visit, which the new process opens.
        visit.host.reset();
        EXPECT_EQ(visit.ViewInANewProcess(settings), view);
    }
}

TEST(UserSettingsProperty, WorksAgainAfterTheXmlLibraryWasUnloaded) {
    Visit visit;
    visit.Rearrange();
    const std::wstring settings = GetSettings(*visit.host);
    const std::wstring view = DescribeView(*visit.host);
    // The library must be loaded at this point, or finding it absent below would prove nothing.
    ASSERT_NE(GetModuleHandleW(L"gorqxml.dll"), nullptr);
    visit.host.reset();
    ASSERT_EQ(GetModuleHandleW(L"gorqxml.dll"), nullptr) << "the last control stops the core";

    visit.Start();
    PutSettings(*visit.host, settings);
    EXPECT_EQ(GetSettings(*visit.host), settings);
    EXPECT_EQ(DescribeView(*visit.host), view);
}

TEST(UserSettingsProperty, NeedsAStoreButNoWindow) {
    Visit visit;
    visit.Rearrange();
    const std::wstring settings = GetSettings(*visit.host);
    const std::wstring view = DescribeView(*visit.host);

    // A browser without a store: the settings are accepted without an error, but have no effect
    // and can't be read back.
    visit.host.emplace();
    PutSettings(*visit.host, settings);
    EXPECT_EQ(GetSettings(*visit.host), L"");
    EXPECT_THAT(DescribeView(*visit.host), testing::Not(HasSubstr(L"limit|77")));
    EXPECT_EQ(visit.host->Control()->put_UserSettings(nullptr), E_POINTER);

    visit.Start();
    // The settings arrive while there is no window, so the control has to keep them until
    // activation builds its trees and lists.
    visit.host->Deactivate();
    PutSettings(*visit.host, settings);
    visit.host->Activate();
    EXPECT_EQ(DescribeView(*visit.host), view);
}

TEST(UserSettingsProperty, ADamagedTextChangesNothingAndHarmsNothing) {
    Visit visit;
    visit.Rearrange();
    const std::wstring settings = GetSettings(*visit.host);
    const std::wstring view = DescribeView(*visit.host);

    visit.Start();
    const std::wstring untouched = DescribeView(*visit.host);
    // Cuts the text just before the last occurrence of the tag: first only the end is missing,
    // then everything from MaxDataActive on. The call reports S_OK even so, which is why the view
    // is compared.
    for (const wchar_t* end : {L"</TNBUserSettings>", L"<MaxDataActive>"}) {
        const kit::Bstr damaged(settings.substr(0, settings.rfind(end)));
        EXPECT_EQ(visit.host->Control()->put_UserSettings(damaged.Get()), S_OK);
        EXPECT_EQ(DescribeView(*visit.host), untouched) << end;
    }

    constexpr int kMutations = 60;
    constexpr std::size_t kCutStep = 41;
    // Characters with a meaning in the settings' syntax, and an unpaired surrogate, which is not
    // valid UTF-16.
    constexpr std::wstring_view kHarmful = L"#()<>&'-9 \xD800";
    // Applies the beginnings of 0, 41, 82 and so on characters. There is no check of the view
    // here; a failing result makes PutSettings throw.
    for (std::size_t cut = 0; cut < settings.size(); cut += kCutStep) {
        PutSettings(*visit.host, settings.substr(0, cut));
    }
    // The fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    std::mt19937 random(kMutations);
    for (int round = 0; round < kMutations; ++round) {
        std::wstring mutated = settings;
        const std::size_t at = random() % mutated.size();
        // Inserts a run of 1 to 12 copies of one character.
        mutated.insert(at, 1 + random() % 12, kHarmful[random() % kHarmful.size()]);
        PutSettings(*visit.host, mutated);
    }
    std::wstring nested = settings;
    std::wstring groups;
    // Opens 100,000 groups within each other and closes none, which could exhaust the stack of a
    // reader that recurses for each group.
    for (int depth = 0; depth < 100'000; ++depth) groups += L"root#(";
    PutSettings(*visit.host, nested.insert(nested.rfind(L"root#(Project"), groups));

    // The same control, after all the damaged texts, must still take the good one completely.
    PutSettings(*visit.host, settings);
    EXPECT_EQ(DescribeView(*visit.host), view);
}

TEST(UserSettingsProperty, AreTakenWithoutTheDeclarationOrWithBlanksBeforeIt) {
    Visit visit;
    visit.Rearrange();
    const std::wstring settings = GetSettings(*visit.host);
    const std::wstring view = DescribeView(*visit.host);
    // The 2 steps over the "?>" itself.
    const std::wstring withoutDeclaration = settings.substr(settings.find(L"?>") + 2);

    for (const std::wstring& text : {withoutDeclaration, L" \r\n" + settings, L"\n" + withoutDeclaration}) {
        visit.Start();
        PutSettings(*visit.host, text);
        EXPECT_EQ(DescribeView(*visit.host), view) << text.substr(0, 50);
    }
}

TEST(UserSettingsProperty, SurvivesAHostThatEndsTheControlWhileTheyAreApplied) {
    Visit visit;
    visit.Rearrange();
    const std::wstring settings = GetSettings(*visit.host);

    visit.Start();
    // A plain pointer that holds no reference. Once the handler has released the control, the test
    // no longer keeps it alive, and the running put_UserSettings has to finish on its own.
    IORQTreeNodeBrowser* control = visit.host->Control().Get();
    visit.host->Events().On(eEventFocusChanged, [&](const auto&) {
        control->put_ConfigFileName(nullptr);
        visit.host->ReleaseControl();
    });
    EXPECT_EQ(control->put_UserSettings(kit::Bstr(settings).Get()), S_OK);
    // Also proves that the event was raised during the call, since the handler is what releases
    // the control.
    EXPECT_FALSE(visit.host->Control());
}

}  // namespace
}  // namespace gorq::test
