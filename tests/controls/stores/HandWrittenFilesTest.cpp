// Stores and configurations as other people write them, opened in the real control.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/ListProbe.h"
#include "support/Screenshot.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using Texts = std::vector<std::wstring>;

// A small store with one project and one run that refer to each other as "Run:7" and "Project:1".
// The cases below derive their variants by replacing text, so the spelling and blanks here must
// stay in step with the strings they search for. ColdRun has no instance until the "derived" case
// turns the run into one.
constexpr char kStore[] = R"(
{ "schema": "Store", "name": "Engine lab", "type": "ATF", "caseSensitive": false,
  "entities": [
    { "name": "Project", "attributes": [
        { "name": "id", "type": "i64" }, { "name": "name", "type": "string" },
        { "name": "runs", "type": "ref", "targets": ["Run"], "rank": 1, "inverse": "project" } ] },
    { "name": "Run", "attributes": [
        { "name": "id", "type": "i64" }, { "name": "name", "type": "string" },
        { "name": "started", "type": "time" },
        { "name": "project", "type": "ref", "targets": ["Project"], "inverse": "runs" } ] },
    { "name": "ColdRun", "base": "Run", "attributes": [ { "name": "ambient", "type": "r64" } ] } ],
  "instances": {
    "Project": [ { "id": 1, "name": "Start-up", "runs": ["Run:7"] } ],
    "Run": [ { "id": 7, "name": "Idle", "started": "2003-12-24T10:05:09", "project": "Project:1" } ] } }
)";

// Leads from the project through its "runs" relation to the run. The two names in
// "attributestolist" become list columns 1 and 2, and "project.name" follows the reference to read
// the project's name.
constexpr char kConfiguration[] = R"(
{ "schema": "InstanceBrowserConfigurationVer_0_2",
  "instances": {
    "globalconfiguration": [ { "id": 1, "globaloptions": [],
        "globalresultconfig": "resultconfiguration:1", "globaltreeconfig": "treeconfiguration:1",
        "globalattiblistconfig": "attriblistconfiguration:1" } ],
    "resultconfiguration": [ { "id": 1, "resulttype": "Run" } ],
    "treeconfiguration": [ { "id": 1, "insttreeoptions": ["SHOW_META_MENU"], "maxdata": 100 } ],
    "attriblistconfiguration": [ { "id": 1, "listtype": "Run", "attribentityname": "Runs",
        "attriblistoptions": ["TAKE_ALL_ATTRIBUTES"], "attributestolist": ["started", "project.name"] } ],
    "browseroot": [ { "id": 1, "name": "Project", "browsetype": "Entity",
        "browseoptions": ["SHOW_META_INFO"], "browseicon": 10, "browseoverlay": 2, "browsemetaicon": 14,
        "browsechildren": ["browseelement:1"] } ],
    "browseelement": [ { "id": 1, "name": "runs", "browsetype": "RelAttribute",
        "browseoptions": ["SHOW_META_INFO"], "browseicon": 10, "browseoverlay": 2, "browsemetaicon": 12 } ] } }
)";

// One instance with values at the edges: the lowest and highest 64-bit integers, a byte above 127,
// an empty array, nested arrays of unequal length, and "absent", which has no value at all. "text"
// and "Text" differ only in case, which this store tells apart. "id" and "name" are inherited from
// Record, and "ref" points back to the instance itself.
constexpr char kEveryType[] = R"({"schema": "Store", "name": "Types", "caseSensitive": true, "entities": [
  {"name": "Run", "base": "Record", "attributes": [
    {"name": "byte", "type": "byte"}, {"name": "i16", "type": "i16", "rank": 1},
    {"name": "i32", "type": "i32", "rank": 2}, {"name": "i64", "type": "i64", "rank": 0},
    {"name": "r32", "type": "r32"}, {"name": "r64", "type": "r64", "rank": 2},
    {"name": "time", "type": "time", "rank": 1}, {"name": "text", "type": "string", "rank": 2},
    {"name": "Text", "type": "string"}, {"name": "blob", "type": "blob"},
    {"name": "ref", "type": "ref", "targets": ["Record"], "rank": 2}, {"name": "absent", "type": "r64"}]},
  {"name": "Record", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"}]}],
  "instances": {"Run": [{"id": -9223372036854775808, "name": "All", "byte": 200, "i16": [],
    "i32": [[1, 2], [3, 4]], "i64": 9223372036854775807, "r32": 1.5, "r64": [[0.25], [], [2]],
    "time": ["1899-12-31T23:59:59"], "text": [["a"], ["\u6a2a"]], "Text": "b", "blob": "AAEC",
    "ref": [["Run:-9223372036854775808"]]}]}})";

// The keys of every object in alphabetical order, which puts the schema last.
std::string WithSortedKeys(std::string_view json) {
    // nlohmann::json keeps the members of an object in a sorted map, so parsing and writing the
    // text again reorders them. The output is indented by one tab per level.
    return nlohmann::json::parse(json).dump(1, '\t');
}

std::string AsNotepadSavesIt(const std::string& json) {
    // Puts the UTF-8 byte-order mark in front and ends the lines with a carriage return and a line
    // feed.
    return "\xEF\xBB\xBF" + Replaced(json, "\n", "\r\n");
}

// The head replaces the type and case setting including the comma before them, so a head that
// isn't empty must begin with its own comma. WithHead("") leaves both keys out and the JSON stays
// valid.
std::string WithHead(const std::string& head) {
    return Replaced(kStore, R"(, "type": "ATF", "caseSensitive": false)", head);
}

// The store with names of its own, and the maps that give back those of the configuration.
std::string WithMappedNames() {
    std::string json = kStore;
    // Upper and lower case matter here: "Project" is the entity and "project" the attribute, and
    // they get different names. References change along with the entities, so "Run:7" becomes
    // "aomeasurement:7".
    for (const auto& [shown, own] : {std::pair("Project", "aotest"),
                                     {"Run", "aomeasurement"},
                                     {"runs", "children"},
                                     {"started", "begin"},
                                     {"project", "test"}}) {
        json = Replaced(json, shown, own);
    }
    // The maps are added after the renaming, because they contain the configuration's names, such
    // as "Project" and "runs", which the loop would otherwise replace as well.
    json = Replaced(json, R"("entities": [)", R"("entities": [
        { "name": "name_map", "attributes": [
            { "name": "name", "type": "string" }, { "name": "asam_name", "type": "string" } ] },
        { "name": "attribute_map", "base": "name_map", "attributes": [ { "name": "entity", "type": "string" } ] },)");
    // Attributes are mapped per entity: "begin" of "aomeasurement" stands for "started", the name
    // that the configuration lists.
    return Replaced(json, R"("instances": {)", R"("instances": {
        "name_map": [ { "name": "aotest", "asam_name": "Project" }, { "name": "aomeasurement", "asam_name": "Run" } ],
        "attribute_map": [ { "entity": "aotest", "name": "children", "asam_name": "runs" },
            { "entity": "aomeasurement", "name": "begin", "asam_name": "started" },
            { "entity": "aomeasurement", "name": "test", "asam_name": "project" } ],)");
}

TEST(HandWrittenFiles, AreBrowsedAndKeepTheirViewState) {
    // A case gives only what differs from the plain files. The group is the text expected for the
    // project level; it follows the configuration's spelling, so "PROJECT" is shown although the
    // store says "Project". In the "derived" case the configuration still asks for Run and has to
    // find an instance of ColdRun.
    const struct {
        const char* name;
        std::string store;
        std::string configuration = kConfiguration;
        std::wstring group = L"Project";
    } cases[] = {
        {"plain", kStore},
        {"sorted keys", WithSortedKeys(kStore), WithSortedKeys(kConfiguration)},
        {"byte-order mark", AsNotepadSavesIt(kStore), AsNotepadSavesIt(kConfiguration)},
        {"no optional keys", Replaced(WithHead(""), R"(, "inverse": "runs")", ""),
         Replaced(Replaced(kConfiguration, R"(, "maxdata": 100)", ""), R"("globaloptions": [],)", "")},
        {"case counts", WithHead(R"(, "type": "MODEL", "caseSensitive": true)")},
        {"names in another case", kStore,
         Replaced(Replaced(kConfiguration, "Project", "PROJECT"), R"("Run")", R"("rUN")"), L"PROJECT"},
        {"AOP", WithHead(R"(, "type": "AOP")")},
        {"SQL", WithHead(R"(, "type": "SQL")")},
        {"FILES", WithHead(R"(, "type": "FILES")")},
        {"derived", Replaced(Replaced(kStore, "Run:7", "ColdRun:7"), R"("Run": [)", R"("ColdRun": [)")},
        {"mapped names", WithMappedNames(), Replaced(kConfiguration, "[],", R"(["ASAM_NAME_MAPPING"],)")},
        {"blank in a name", Replaced(kStore, "Project", "Run series"),
         Replaced(kConfiguration, "Project", "Run series"), L"Run series"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The store and the configuration are declared before the host, so the browser is
        // destroyed first.
        const TestStore store(each.store);
        const TempFile configuration(L"configuration.json", each.configuration);
        const HostedBrowser host;
        host.Open(store.Get(), configuration.Path());
        // If a branch can't be expanded, the message prints the outline, which shows how far the
        // tree got.
        ASSERT_NO_THROW(host.Expand({L"Engine lab", each.group.c_str(), L"Start-up", L"runs"}))
            << testing::PrintToString(host.Outline());
        // The click selects the row and the space bar marks it, two states that are read back
        // separately below.
        Click(host.PointOf(L"Idle"));
        PressKey(VK_SPACE);

        // One leading blank for each level, and ">" before the selected row.
        const Texts outline = {L"Engine lab", L" " + each.group, L"  Start-up", L"   runs", L"    >Idle"};
        EXPECT_EQ(host.Outline(), outline);
        EXPECT_EQ(host.Selected(), Texts{L"Idle"});
        EXPECT_EQ(host.Marked(), Texts{L"Idle"});
        // The stored "2003-12-24T10:05:09" appears with the month first, and the next column shows
        // the name of the project that the run refers to.
        EXPECT_EQ(ListColumnTexts(host.FrontList(), 1), Texts{L"12/24/2003 10:05:09"});
        EXPECT_EQ(ListColumnTexts(host.FrontList(), 2), Texts{L"Start-up"});

        const LateBound script(host.Control());
        const kit::Variant settings = script.Get(L"UserSettings");
        // Opening the store again starts a new tree, so the expanded branches and the selection
        // must come from the settings put back next. They pass through a script's variant
        // unchanged.
        host.Open(store.Get(), configuration.Path());
        script.Put(L"UserSettings", settings);
        EXPECT_EQ(host.Outline(), outline);
    }
}

TEST(HandWrittenFiles, ShowEveryTypeAndRank) {
    const TestStore store(kEveryType);
    // "blob" is in the store but not in this list, so no cell is expected for it.
    const TestConfiguration configuration({.levels = {},
                                           .globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"},
                                           .attributesToList = {"byte", "i16", "i32", "i64", "r32", "r64",
                                                                "time", "text", "Text", "ref", "absent"}});
    const HostedBrowser host(1000, 700);
    host.Open(store.Get(), configuration.Path());
    host.Expand({L"Types", L"Run", L"All"});
    SaveScreenshot(host.Handle(), L"every-type");

    Texts cells;
    // Starts at 1, as the first column isn't one of the listed attributes; the remaining eleven
    // follow their order.
    for (int column = 1; column < std::ssize(ListHeadings(host.FrontList())); ++column) {
        cells.push_back(ListColumnTexts(host.FrontList(), column).at(0));
    }
    // Nested arrays are shown flat, with at most three values: [[1, 2], [3, 4]] ends in "..."
    // after the 3, while [[0.25], [], [2]] gives two values and no trace of the empty part. An
    // empty array and a missing value both give an empty cell, and a reference shows its target's
    // name.
    EXPECT_EQ(cells, (Texts{L"200", L"", L"(1 ,2 ,3, ...)", L"9223372036854775807", L"1.5", L"(0.25 ,2)",
                            L"(12/31/1899 23:59:59)", L"(a ,\u6a2a)", L"b", L"(All)", L""}));
}

}  // namespace
}  // namespace gorq::test
