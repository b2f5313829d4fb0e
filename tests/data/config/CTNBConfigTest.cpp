/*
 * Runs the browser configuration against small stores written as JSON: a file is loaded, its
 * global instance is read, and its elements are matched with the entities of the open store. The
 * fixture shares one data base, one configuration and one tree, so later steps of a test see what
 * earlier ones left behind. Results are mostly compared as lists of entity names or as indented
 * tree lines.
 */
#include <gmock/gmock.h>

#include "data/access/CDataBaseIF.h"
#include "data/config/AttributeTreeBuilder.h"
#include "data/config/CTNBConfig.h"
#include "data/config/ImageIndex.h"
#include "data/text/AttribSelTree.h"
#include "support/TestStore.h"

namespace gorq {
namespace {

using test::ConfigurationJson;
using test::Replaced;
using Texts = std::vector<std::wstring>;

// The usual global instances with other elements, which stand in the text as they do in a file.
std::string WithElements(const std::string& elements, const std::string& selectType = "") {
    // The new elements go in front of the usual instances, and the empty levels keep the helper
    // from adding a browse path of its own. The elements must come without a trailing comma, which
    // is added here.
    return Replaced(ConfigurationJson({.levels = {}, .selectType = selectType}), R"("instances":{)",
                    R"("instances":{)" + elements + ",");
}

// Entities E0, E1 and so on, each with the attribute "name" and a reference "rN" to every EN that `links`.
std::string LinkedStore(int count, bool (*links)(int from, int to)) {
    // With two entities and a predicate that is true throughout, E0 gets r0 to itself and r1 to
    // E1, and so does E1. The blob "raw" gives the tree tests an attribute that must not be
    // offered.
    std::string text = R"({"schema": "Store", "instances": {}, "entities": [)";
    for (int from = 0; from < count; ++from) {
        text +=
            (from ? "," : "") + (R"({"name": "E)" + std::to_string(from)) +
            R"(", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"}, {"name": "raw", "type": "blob"})";
        for (int to = 0; to < count; ++to) {
            if (links(from, to))
                text += Replaced(R"(, {"name": "r#", "type": "ref", "targets": ["E#"]})", "#",
                                 std::to_string(to));
        }
        text += "]}";
    }
    return text + "]}";
}

// Members are built in the order of their declaration, so dataBase_ exists before config_ is
// connected to it and is destroyed after it.
class CTNBConfigTest : public testing::Test {
protected:
    CTNBConfigTest() { config_.SetDataBase(dataBase_); }

    void Open(std::string_view storeJson = test::SmallStoreJson()) {
        dataBase_.Open(test::TestStore(storeJson).Get());
    }

    // The small store is opened only if none is open, so a test that needs another store calls
    // Open first. A store opened once stays in use for later calls. The global configuration is
    // read only after a successful Load; otherwise the code from Load is the result.
    Result Read(const std::string& json) {
        if (!dataBase_.GetStructure()) Open();
        const Result loaded = config_.Load(test::TempFile(L"configuration.json", json).Path());
        return loaded == Result::Ok ? config_.ReadGlobalConfiguration() : loaded;
    }

    Texts Names(const std::vector<Quellbase::ToEntityDa*>& entities) const {
        Texts names;
        for (Quellbase::ToEntityDa* entity : entities) names.emplace_back(dataBase_.GetEntityName(entity));
        return names;
    }

    // A line for each node: a blank for each level, the label, and "*" when it is configured.
    Texts BuildTree() {
        // The tree is rebuilt from the current configuration on each call, so changes to config_
        // reach tree_ only after another call.
        tree_.SetRoot(config_.BuildAttributeTree());
        Texts lines;
        for (const AttribSelNode* node : tree_.GetNodes()) {
            lines.push_back(std::wstring(node->GetLevel(), L' ') + node->GetLabel().CStr() +
                            (node->IsConfigured() ? L"*" : L""));
        }
        return lines;
    }

    CDataBaseIF dataBase_;
    CTNBConfig config_;
    AttribSelTree tree_;
};

TEST_F(CTNBConfigTest, BadFilesGiveTheirCodesWithAndWithoutAStore) {
    const std::string good = ConfigurationJson();
    // The first case shows that the case of the schema name does not matter, while its version
    // does. The last one nests 200000 arrays, which must end in an error code and not in an
    // exhausted stack.
    const std::pair<std::string, Result> cases[] = {
        {Replaced(good, "InstanceBrowser", "INSTANCEBROWSER"), Result::Ok},
        {Replaced(good, "Ver_0_2", "Ver_0_1"), Result::WrongSchema},
        {good.substr(0, good.size() / 2), Result::ConfigurationNotLoaded},
        {Replaced(good, R"("maxdata":100)", R"("maxdata":"many")"), Result::ConfigurationNotLoaded},
        {Replaced(good, "browseelement:1", "browseelement:9"), Result::ConfigurationNotLoaded},
        {std::string(200000, '['), Result::ConfigurationNotLoaded},
    };
    for (const bool withStore : {false, true}) {
        if (withStore) Open();
        for (const auto& [json, result] : cases) {
            EXPECT_EQ(config_.Load(test::TempFile(L"c.json", json).Path()), result) << json.substr(0, 600);
            // The good file comes first, so the count has to fall from 1 to 0 when the next one
            // fails: a failed load also discards the configuration before it.
            EXPECT_EQ(config_.CountRootElements(), result == Result::Ok ? 1 : 0);
        }
        EXPECT_EQ(config_.Load(L"C:\\no such file"), Result::ConfigurationNotLoaded);
        EXPECT_EQ(config_.ReadGlobalConfiguration(), Result::NoConfiguration);
    }
    // A file with the right schema can still lack what the global configuration needs, either the
    // instance itself or the tree configuration it refers to.
    EXPECT_EQ(Read(R"({"schema": "InstanceBrowserConfigurationVer_0_2", "instances": {}})"),
              Result::ConfigurationValueMissing);
    EXPECT_EQ(Read(Replaced(good, R"("treeconfiguration:1")", "null")), Result::ConfigurationValueMissing);
}

TEST_F(CTNBConfigTest, ASecondFileReplacesWhatTheFirstSaidButNotTheSwitches) {
    // Set before any file is read, this switch has to survive both of them.
    config_.SetMultipleSelection(false);
    ASSERT_EQ(Read(ConfigurationJson(
                  {.treeOptions = {"one_tree", "Show_Type_Menu"}, .maxData = -3, .rootName = "Lab"})),
              Result::Ok);
    // Zero does not replace the limit: -3 from the first file is still there after the second,
    // which has no "maxdata".
    config_.SetMaxData(0);
    // Option names are accepted in any mix of case, and the menu switch for types leaves the one
    // for values alone.
    EXPECT_TRUE(config_.IsOneTree() && config_.GetTypeInfo().menu && !config_.GetValueInfo().menu);
    EXPECT_EQ(config_.GetRootName().View(), L"Lab");
    EXPECT_EQ(config_.GetSelectType().View(), L"run");
    EXPECT_EQ(config_.GetAttributeListCaption(), L"Runs");

    // Texts of semicolons alone hold no type name. The select type then reads as empty and the
    // mark type as "_no", rather than keeping "run" from the first file.
    ASSERT_EQ(Read(Replaced(ConfigurationJson({.selectType = ";;;;;", .markType = ";;;;;"}),
                            R"("maxdata":100,)", "")),
              Result::Ok);
    EXPECT_FALSE(config_.IsOneTree() || config_.IsMultipleSelection());
    EXPECT_EQ(config_.GetMaxData().limit, -3);
    EXPECT_EQ(config_.GetRootName().View(), L"Engine lab");
    EXPECT_EQ(config_.GetSelectType().View(), L"");
    EXPECT_EQ(config_.GetMarkType().View(), L"_no");
}

TEST_F(CTNBConfigTest, NothingOfAClosedStoreIsHandedOut) {
    ASSERT_EQ(Read(ConfigurationJson()), Result::Ok);
    EXPECT_EQ(Names(config_.GetBrowseEntities()), (Texts{L"Project", L"Run"}));
    // The configuration is not read again here. With "runs" renamed, its element finds no
    // reference in the new store, so Run drops out although the entity still exists.
    Open(Replaced(test::SmallStoreJson(), R"("runs")", R"("trials")"));
    EXPECT_EQ(Names(config_.GetBrowseEntities()), Texts{L"Project"});
    dataBase_.Close();
    EXPECT_EQ(Names(config_.GetBrowseEntities()), Texts{});
    // Without a store, even the configured root name gives way to a general one.
    EXPECT_EQ(config_.GetRootName().View(), L"Data source");
}

TEST_F(CTNBConfigTest, DerivedEntitiesAreSelectableAndMarkable) {
    ASSERT_EQ(Read(ConfigurationJson()), Result::Ok);
    // The select type is "run", so ColdRun passes only through its base entity.
    EXPECT_TRUE(config_.IsSelectable(nullptr, L"ColdRun"));
    EXPECT_FALSE(config_.IsSelectable(nullptr, L"Project"));
    EXPECT_TRUE(config_.IsMarkable(L"ColdRun", NodeKind::Entity));
    config_.SetMultipleSelection(false);
    // Turning multiple selection off stops the marking of entities, but instances can still be
    // marked.
    EXPECT_FALSE(config_.IsMarkable(L"Run", NodeKind::Entity));
    EXPECT_TRUE(config_.IsMarkable(L"Run", NodeKind::Instance));
    config_.SetMarkType(L"ColdRun");
    // Derivation counts in one direction only: a mark type of ColdRun does not admit its base Run.
    EXPECT_FALSE(config_.IsMarkable(L"Run", NodeKind::Instance));

    config_.SetSelectType(L"Project");
    EXPECT_EQ(config_.GetSelectElement(), config_.GetRootElement(1));
}

TEST_F(CTNBConfigTest, TheWalkEndsCyclesAndPrefersChildren) {
    // Elements 2 and 3 name each other as children, so a walk without a check for repeats would
    // not end. Root 1 names an entity that the store lacks, but it keeps its number, which is why
    // Project is root 2.
    ASSERT_EQ(Read(WithElements(R"(
        "browseroot": [{"id": 1, "name": "Missing", "browsetype": "Entity"},
          {"id": 2, "name": "Project", "browsetype": "entity", "browseoptions": ["LIST_TYPE"], "browseicon": 21,
           "browsechildren": ["browseelement:1", "browseelement:2"]}],
        "browseelement": [{"id": 1, "name": "name", "browsetype": "eStringDa", "browseoptions": ["LIST_TYPE"]},
          {"id": 2, "name": "runs", "browsetype": "RelAttribute", "browseoptions": ["list_type"], "browsechildren": ["browseelement:3"]},
          {"id": 3, "name": "project", "browsetype": "eInstDa", "browsechildren": ["browseelement:2"]}])")),
              Result::Ok);
    ITNBConfig::Element* root = config_.GetRootElement(2);
    EXPECT_EQ(Names(config_.GetFilterEntities()), (Texts{L"Project", L"Run"}));
    // Project, "name" and "runs" all carry LIST_TYPE. The child "runs" wins over its parent, and
    // "name" is passed over because an attribute stands for no entity.
    EXPECT_EQ(config_.GetSelectElement(), config_.GetBrowseChild(root, 2));
    EXPECT_EQ(Names({config_.GetSelectEntity()}), Texts{L"Run"});
    EXPECT_EQ(config_.GetParentInSelectPath(config_.GetSelectElement()), root);
    EXPECT_EQ(config_.GetParentInSelectPath(root), nullptr);
    EXPECT_EQ(config_.GetEntityOfElement(config_.GetBrowseChild(root, 1)), nullptr);
    EXPECT_EQ(config_.GetBrowseChild(root, 3), nullptr);

    // Run has an element without an icon and gets kNone, whereas Channel has no element at all and
    // gets the general entity icon.
    const std::pair<const wchar_t*, int> icons[] = {
        {L"Project", 21}, {L"Run", image::kNone}, {L"Channel", image::kEntity}};
    for (const auto& [entity, icon] : icons)
        EXPECT_EQ(config_.GetEntityIcon(dataBase_.GetEntityByName(entity)), icon);
}

TEST_F(CTNBConfigTest, AnEntityIsShownWithTheIconOfAnElementThatStandsForIt) {
    Open(R"({"schema": "Store", "instances": {}, "entities": [
        {"name": "A", "attributes": [{"name": "id", "type": "i64"}, {"name": "next", "type": "ref", "targets": ["B"]}]},
        {"name": "B", "attributes": [{"name": "id", "type": "i64"}, {"name": "next", "type": "ref", "targets": ["C"]}]},
        {"name": "C", "attributes": [{"name": "id", "type": "i64"}]}]})");
    // Both roots share element 1. Below A its "next" leads to B, below B to C, so the entity it
    // stands for depends on the parent. B keeps 22 from its own root, and C can only get 30 from
    // the shared element.
    ASSERT_EQ(Read(WithElements(R"(
        "browseroot": [{"id": 1, "name": "A", "browsetype": "Entity", "browseicon": 21, "browsechildren": ["browseelement:1"]},
          {"id": 2, "name": "B", "browsetype": "Entity", "browseicon": 22, "browsechildren": ["browseelement:1"]}],
        "browseelement": [{"id": 1, "name": "next", "browsetype": "RelAttribute", "browseicon": 30}])")),
              Result::Ok);
    const std::pair<const wchar_t*, int> icons[] = {{L"A", 21}, {L"B", 22}, {L"C", 30}};
    for (const auto& [name, icon] : icons) {
        Quellbase::ToEntityDa* entity = dataBase_.GetEntityByName(name);
        EXPECT_EQ(config_.GetEntityIcon(entity), icon) << name;
        // Going from entity to element and back must end at the same entity, even through the
        // shared element.
        EXPECT_EQ(config_.GetEntityOfElement(config_.GetElementOfEntity(entity)), entity) << name;
    }
}

TEST_F(CTNBConfigTest, ElementsMayBeNestedVeryDeeply) {
    std::vector<std::string> levels = {"Project"};
    // This gives 1 + 2 * 4000 = 8001 levels, too many for code that needs much stack per level.
    // The attribute tree stays at two lines because it stops where Run would repeat.
    for (int pair = 0; pair < 4000; ++pair) levels.insert(levels.end(), {"runs", "project"});
    ASSERT_EQ(Read(ConfigurationJson({.levels = levels})), Result::Ok);
    EXPECT_EQ(BuildTree(), (Texts{L"Run*", L" Project (project)*"}));
}

TEST_F(CTNBConfigTest, ShowingEverythingMakesEveryEntityARoot) {
    ASSERT_EQ(
        Read(ConfigurationJson({.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE", "ASAM_NAME_MAPPING"}})),
        Result::Ok);
    // A second build must not add the roots again: the count stays at 4, one from the file and
    // three added.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(config_.BuildConfiguration(), Result::Ok);
        EXPECT_EQ(config_.CountRootElements(), 4);
    }
    ITNBConfig::Element* added = config_.GetRootElement(2);
    EXPECT_EQ(config_.GetElementName(added).View(), L"Run");
    EXPECT_EQ(config_.GetBrowseType(added), NodeKind::Entity);
    EXPECT_TRUE(config_.IsMetaInfoElement(added) && config_.HasBrowseChildren(added));
    EXPECT_FALSE(config_.IsMetaInfoElement(config_.GetRootElement(1)));
    EXPECT_EQ(config_.GetBrowseEntities().size(), 4U);
    EXPECT_EQ(Names(config_.GetFilterEntities()), Texts{L"Run"});
    // The added roots do not become the select element, though Run remains the entity to filter
    // by.
    EXPECT_EQ(config_.GetSelectElement(), nullptr);
    // Project has no "*" because added elements do not count as configured.
    EXPECT_EQ(BuildTree(), (Texts{L"Run*", L" Project (project)"}));
}

TEST_F(CTNBConfigTest, AListedElementForEveryEntityOffersTheAttributesOfTheSelectEntity) {
    ASSERT_EQ(Read(WithElements(R"("browseroot": [{"id": 1, "name": "All", "browsetype": "Entity",
        "browseoptions": ["SHOW_ALL_ATTRIBUTES_RECURSIVE", "LIST_TYPE"]}])")),
              Result::Ok);
    EXPECT_EQ(config_.GetSelectElement(), config_.GetRootElement(1));
    // No select type is given and "All" names no entity, so the first entity of the store is
    // taken.
    EXPECT_EQ(Names({config_.GetSelectEntity()}), Texts{L"Project"});
    EXPECT_EQ(BuildTree(), Texts{L"Project*"});
    EXPECT_TRUE(tree_.FindItemByPath(L"name"));

    config_.SetSelectType(L"Run");
    EXPECT_EQ(BuildTree(), (Texts{L"Run*", L" Project (project)"}));
}

TEST_F(CTNBConfigTest, TheAttributeTreeMarksTheConfiguredPathAndItsAttributes) {
    const std::string json =
        ConfigurationJson({.levels = {"Project", "runs", "channels"},
                           .selectType = "Channel",
                           .attributesToList = {"run.project.name", "values", "no.such"}});
    ASSERT_EQ(Read(json), Result::Ok);
    // The tree runs against the browse path: it starts at the selected Channel and follows the
    // references back through Run to Project.
    EXPECT_EQ(BuildTree(), (Texts{L"Channel*", L" Run (run)*", L"  Project (project)*"}));
    // The paths come in the order of the tree, not of the file, and "no.such" is dropped.
    EXPECT_EQ(tree_.GetSelectedPathList().View(), L"values,run.project.name");
    EXPECT_TRUE(tree_.FindItemByPath(L"name")->IsAvailable());

    // An explicit list takes the place of the option for all attributes, so "name" is still found
    // in the tree but is no longer available.
    ASSERT_EQ(Read(Replaced(json, R"(["TAKE_ALL_ATTRIBUTES"])", R"([], "listofattributes": ["run.speed"])")),
              Result::Ok);
    BuildTree();
    EXPECT_FALSE(tree_.FindItemByPath(L"name")->IsAvailable());
    EXPECT_TRUE(tree_.FindItemByPath(L"run.speed")->IsAvailable());

    config_.SetSelectType(kNoEntityType);
    EXPECT_EQ(BuildTree(), Texts{});
}

TEST_F(CTNBConfigTest, TheAttributeTreeEndsAtARepeatedEntityAndAtLevel21) {
    const std::string json = ConfigurationJson({.levels = {"E0"}, .selectType = "E0"});
    Open(LinkedStore(2, [](int, int) { return true; }));
    ASSERT_EQ(Read(json), Result::Ok);
    // A node whose entity already occurs above it is shown but not opened. E0 below E0 is
    // therefore a leaf, while E1 opens once and lists E0 and E1 as leaves.
    EXPECT_EQ(BuildTree(), (Texts{L"E0*", L" E0 (r0)", L" E1 (r1)", L"  E0 (r0)", L"  E1 (r1)"}));
    EXPECT_TRUE(tree_.FindItemByPath(L"r0.name"));
    EXPECT_FALSE(tree_.FindItemByPath(L"raw"));

    // A plain chain repeats nothing, so only the level limit can end it: E0 stands at level 0 and
    // E21 at level 21, though the store goes on to E29.
    Open(LinkedStore(30, [](int from, int to) { return to == from + 1; }));
    ASSERT_EQ(Read(json), Result::Ok);
    EXPECT_EQ(BuildTree().back(), std::wstring(21, L' ') + L"E21 (r21)");
}

TEST_F(CTNBConfigTest, DenselyLinkedEntitiesGiveABoundedTreeThatKeepsTheConfiguredColumns) {
    // Stopping at repeats is not enough here. Level 1 has 20 nodes, level 2 has 19 * 20 = 380 and
    // level 3 already 19 * 18 * 20 = 6840, hence the limit on nodes.
    Open(LinkedStore(20, [](int, int) { return true; }));
    ASSERT_EQ(
        Read(ConfigurationJson(
            {.levels = {"E0"}, .selectType = "E0", .attributesToList = {"r19.r18.r17.r16.r15.r14.name"}})),
        Result::Ok);
    // The limit may be passed by up to 20, the number of references of one entity.
    EXPECT_LE(BuildTree().size(), AttributeTreeBuilder::kMaxNodes + 20);
    // The configured column lies six references deep and must survive the limit.
    EXPECT_EQ(tree_.GetSelectedPathList().View(), L"r19.r18.r17.r16.r15.r14.name");
    EXPECT_TRUE(tree_.FindItemByPath(L"r9.r8.name"));
}

}  // namespace
}  // namespace gorq
