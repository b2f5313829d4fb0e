/*
 * Runs criteria through the filters and the search of a browser opened on a small JSON store. A
 * test commits rows per entity to a draft, has the filter object prepare that draft, and then
 * reads either the instances that an entity still returns or the labels in the search list.
 * Filters and search criteria are drafted apart, but a search also obeys filters that are switched
 * on and the combined flag set with them. Criteria outlive the step that committed them, so later
 * steps of a test build on earlier ones.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "browser/filter/CQuorbelFilter.h"
#include "support/TestBrowser.h"

namespace gorq {
namespace {

using Rows = std::vector<CriterionRow>;
using Texts = std::vector<std::wstring>;

// The pattern may hold a wildcard and is matched without regard to case: L"f*" finds both Frost
// and Full load.
CriterionRow NameIs(const wchar_t* pattern) {
    return {L"name", ValueType::String, L"=", pattern};
}

CriterionRow SpeedAbove(const wchar_t* limit) {
    return {L"speed", ValueType::Int32, L">", limit};
}

class CQuorbelFilterTest : public testing::Test {
protected:
    using Criteria = std::vector<std::pair<const wchar_t*, Rows>>;

    explicit CQuorbelFilterTest(const std::string& store = test::SmallStoreJson())
        : CQuorbelFilterTest(test::ConfigurationJson({.levels = {"Project", "runs", "channels"}}), store) {}

    CQuorbelFilterTest(const std::string& configuration, const std::string& store)
        : browser_(configuration, store) {
        filters_.Connect();
    }

    Quellbase::ToEntityDa* Entity(const wchar_t* name) const { return &browser_.Store().Entity(name); }

    // A draft starts with the criteria already held, so an entity missing from criteria keeps its
    // rows. Pass it with an empty row list to clear it.
    void Filter(const Criteria& criteria, bool combined = false) {
        CriteriaDraft draft = filters_.DraftFilters();
        for (const auto& [entity, rows] : criteria) draft.Commit(Entity(entity), rows);
        draft.SetCombined(combined);
        filters_.PrepareEntityFilters(draft, true);
        // With a filter file name set, switching on also reads that file, so this must come after
        // the preparing step that writes it.
        filters_.ApplyToEntities(true);
    }

    Texts Search(const Criteria& criteria) {
        CriteriaDraft draft = filters_.DraftSearch();
        for (const auto& [entity, rows] : criteria) draft.Commit(Entity(entity), rows);
        filters_.PrepareSearchFilters(draft);
        EXPECT_TRUE(browser_->Filters().RunSearch(filters_.GetCombinedFilter()));
        return browser_.ListLabels(Component::SearchList);
    }

    Texts Passing(const wchar_t* entity) const {
        Texts names;
        for (const Quellbase::ToInstDa* instance : Entity(entity)->GetInstances())
            names.emplace_back(instance->GetInstanceName());
        return names;
    }

    test::TestBrowser browser_;
    // Declared after browser_ because its initializer asks browser_ for the configuration and the
    // database; it is also destroyed first.
    CQuorbelFilter filters_{browser_->GetConfig(), browser_->GetDataBase()};
};

TEST_F(CQuorbelFilterTest, ReducedListsShowWhatIsInUse) {
    CriteriaDraft draft = filters_.DraftFilters();
    EXPECT_EQ(draft.ListEntities(false), std::vector{Entity(L"Run")});
    EXPECT_EQ(draft.ListRows(Entity(L"Run"), false), (Rows{{L"name", ValueType::String}}));
    EXPECT_EQ(draft.ListRows(Entity(L"Run"), true).size(), 4U);

    draft.Commit(Entity(L"Channel"), {NameIs(L"x")});
    // An empty pattern and a missing operator make no criterion, so Project stays out of the
    // reduced list while Channel enters it.
    draft.Commit(Entity(L"Project"), {NameIs(L""), {L"id", ValueType::Int64, L"", L"1"}});
    EXPECT_EQ(draft.ListEntities(false), (std::vector{Entity(L"Run"), Entity(L"Channel")}));
}

TEST_F(CQuorbelFilterTest, AnInvalidRowDoesNotCostTheRowsBelowIt) {
    CriteriaDraft draft = filters_.DraftFilters();
    // The first row has no operator and "fast" is no Int32. The name row below them must be kept
    // all the same.
    EXPECT_EQ(draft.Commit(Entity(L"Run"), {{L"id", ValueType::Int64}, SpeedAbove(L"fast"), NameIs(L"I*")}),
              1U);
    EXPECT_EQ(draft.ListRows(Entity(L"Run"), false), Rows{NameIs(L"I*")});
}

TEST_F(CQuorbelFilterTest, CombinedFiltersReachUpThroughEveryLevelAndComeApartAgain) {
    // Combined, a run needs a speed above 100 and a Torque channel, which leaves Idle; a project
    // needs such a run, which leaves Start-up.
    Filter({{L"Channel", {NameIs(L"Torque")}}, {L"Run", {SpeedAbove(L"100")}}}, true);
    EXPECT_EQ(Passing(L"Run"), Texts{L"Idle"});
    EXPECT_EQ(Passing(L"Project"), Texts{L"Start-up"});

    const CriteriaDraft draft = filters_.DraftFilters();
    EXPECT_TRUE(draft.IsCombined());
    EXPECT_FALSE(draft.GetFilters().HasCriteria(Entity(L"Project")));
    EXPECT_EQ(draft.GetFilters().Of(Entity(L"Run")).CountFilterElements(), 1U);

    // Commits no rows, so the speed limit stays, but the combined flag goes: Full load passes
    // again without a Torque channel, and all 3 projects return.
    Filter({});
    EXPECT_EQ(Passing(L"Run"), (Texts{L"Idle", L"Full load"}));
    EXPECT_EQ(Passing(L"Project").size(), 3U);
}

TEST_F(CQuorbelFilterTest, ASearchCoversDerivedEntitiesAndAnActiveFilter) {
    browser_.Owner().Take();
    // Frost is a ColdRun, yet a search for Run finds it. The two Read lines below show one
    // instance read for each of the two entities.
    EXPECT_EQ(Search({{L"Run", {NameIs(L"f*")}}}), (Texts{L"Frost", L"Full load"}));
    EXPECT_EQ(browser_.Owner().Take({L"Read"}), (Texts{L"Read - ColdRun 1 -1", L"Read - Run 1 -1"}));
    EXPECT_FALSE(Entity(L"Run")->GetFilter() || Entity(L"ColdRun")->GetFilter());

    Filter({{L"Run", {SpeedAbove(L"2000")}}});
    // The name criterion f* is still held, and the active speed filter now applies as well, so
    // Frost drops out.
    EXPECT_EQ(Search({}), Texts{L"Full load"});
    EXPECT_EQ(filters_.DraftSearch().ListRows(Entity(L"Run"), false), Rows{NameIs(L"f*")});
    EXPECT_EQ(Search({{L"Run", {NameIs(L"Idle")}}}), Texts{});
    EXPECT_EQ(Passing(L"Run"), Texts{L"Full load"});

    filters_.ApplyToEntities(false);
    EXPECT_EQ(Search({}), Texts{L"Idle"});
}

TEST_F(CQuorbelFilterTest, CombiningCarriesSearchCriteriaFromAboveAndBelow) {
    // Uncombined, a criterion on Project does not narrow a search for runs, so all 4 are found.
    // The combined flag set next makes it count and leaves Night.
    EXPECT_EQ(Search({{L"Project", {NameIs(L"Endurance")}}}).size(), 4U);
    Filter({}, true);
    EXPECT_EQ(Search({}), Texts{L"Night"});
    EXPECT_EQ(Search({{L"Project", {NameIs(L"Endurance")}}, {L"Channel", {NameIs(L"Speed")}}}), Texts{});
    EXPECT_EQ(Search({{L"Project", {}}, {L"Channel", {NameIs(L"Speed")}}}), Texts{L"Idle"});
}

TEST_F(CQuorbelFilterTest, ASearchStopsWhenTheOwnerOpensAnotherStore) {
    const test::TestStore other;
    browser_.Owner().onEvent = [&](const std::wstring&) {
        // Unhooked before the other store is opened, so that events raised by the opening do not
        // open it again.
        browser_.Owner().onEvent = nullptr;
        browser_->OpenStore(other.Get(), browser_.Configuration().Path());
    };
    EXPECT_FALSE(browser_->Filters().RunSearch({}));
    EXPECT_EQ(browser_.ListLabels(Component::SearchList), Texts{});
}

TEST_F(CQuorbelFilterTest, SwitchingOnReadsTheFileUnlessItCouldNotBeWritten) {
    const test::TempFile file(L"filters.tsf");
    filters_.SetFilterFileName(file.Path());
    Filter({{L"Run", {NameIs(L"Idle")}}});
    // Changes the file behind the filter object, which still holds Idle in memory. Night passing
    // afterwards proves that the file was read.
    file.Write(test::Replaced(file.Read(), "Idle", "Night"));
    filters_.ApplyToEntities(true);
    EXPECT_EQ(Passing(L"Run"), Texts{L"Night"});

    const std::string before = file.Read();
    // Another program reads the file, and lets nobody write or replace it.
    HANDLE reader =
        CreateFileW(file.Path(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    Filter({{L"Run", {NameIs(L"Full*")}}});
    CloseHandle(reader);
    EXPECT_EQ(file.Read(), before);
    EXPECT_EQ(Passing(L"Run"), Texts{L"Full load"});
    filters_.ApplyToEntities(false);
    // Reading the file here would bring back Night and lose the criteria just entered, because
    // they never reached the file.
    filters_.ApplyToEntities(true);
    EXPECT_EQ(Passing(L"Run"), Texts{L"Full load"});
}

TEST_F(CQuorbelFilterTest, AnUnreadableFileChangesNoFilter) {
    // Filters before the file name is set; otherwise preparing would write over the unreadable
    // text that this test needs.
    Filter({{L"Run", {NameIs(L"Idle")}}});
    const test::TempFile file(L"filters.tsf", "not a filter");
    filters_.SetFilterFileName(file.Path());
    EXPECT_EQ(filters_.LoadFilters(), Result::FilterFileFailed);
    filters_.ApplyToEntities(true);
    EXPECT_EQ(Passing(L"Run"), Texts{L"Idle"});
}

TEST_F(CQuorbelFilterTest, ARangeFromAFileKeepsBothOfItsLimits) {
    const Rows range = {SpeedAbove(L"1000"), {L"speed", ValueType::Int32, L"<", L"7000"}};
    Filter({{L"Run", range}});
    EXPECT_EQ(filters_.DraftFilters().ListRows(Entity(L"Run"), false),
              (Rows{{L"name", ValueType::String}, range[0], range[1]}));
}

// Run at the root, with its project and its channels side by side below it.
std::string RunAboveTwoRelations() {
    nlohmann::json configuration =
        nlohmann::json::parse(test::ConfigurationJson({.levels = {"Run", "project", "channels"}}));
    nlohmann::json& instances = configuration["instances"];
    // Undoes the chain of three levels: the first element loses its children, and element 2 is
    // hung directly under the root instead.
    instances["browseelement"][0].erase("browsechildren");
    instances["browseroot"][0]["browsechildren"].push_back("browseelement:2");
    return configuration.dump();
}

class TwoRelationsTest : public CQuorbelFilterTest {
protected:
    TwoRelationsTest() : CQuorbelFilterTest(RunAboveTwoRelations(), test::SmallStoreJson()) {}
};

TEST_F(TwoRelationsTest, EveryRelatedEntityWithCriteriaIsCombined) {
    // Joining just one relation would let a run pass the first case: Night belongs to Endurance,
    // and Idle has a Torque channel.
    const std::pair<Criteria, Texts> cases[] = {
        {{{L"Project", {NameIs(L"Endurance")}}, {L"Channel", {NameIs(L"Torque")}}}, {}},
        {{{L"Run", {SpeedAbove(L"100")}}, {L"Project", {NameIs(L"Start-up")}}, {L"Channel", {NameIs(L"T*")}}},
         {L"Idle"}},
    };
    for (const auto& [criteria, passing] : cases) {
        // Clears the rows of the previous case, which the next draft would otherwise start with.
        Filter({{L"Run", {}}, {L"Project", {}}, {L"Channel", {}}});
        Filter(criteria, true);
        EXPECT_EQ(Passing(L"Run"), passing);
    }
    const CriteriaDraft draft = filters_.DraftFilters();
    EXPECT_TRUE(draft.IsCombined());
    EXPECT_EQ(draft.GetFilters().Of(Entity(L"Run")).CountSelectCriterions(), 1U);
}

class DottedAttributeTest : public CQuorbelFilterTest {
protected:
    DottedAttributeTest()
        : CQuorbelFilterTest(test::Replaced(test::SmallStoreJson(), R"("speed")", R"("max.speed")")) {}
};

// A dot elsewhere separates a relation from its attribute, as in project.name. Here it is part of
// the name, so the criterion must not be taken for one on a related entity.
TEST_F(DottedAttributeTest, ItsCriterionIsTheEntitysOwn) {
    const CriterionRow row = {L"max.speed", ValueType::Int32, L">", L"2000"};
    Filter({{L"Run", {row}}});
    EXPECT_FALSE(filters_.DraftFilters().IsCombined());
    EXPECT_EQ(filters_.DraftFilters().ListRows(Entity(L"Run"), false).back(), row);
}

}  // namespace
}  // namespace gorq
