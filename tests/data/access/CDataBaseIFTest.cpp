/*
 * Tests the layer through which the controls read a store: entities, instances, references,
 * filters, display texts and sort values. Each fixture builds a store from JSON and opens it in
 * the data base object, so a class that needs other data passes its own JSON to the base
 * constructor. Entities and instances are pointers into the store, and filters are set on the
 * entities themselves, so a filter set by a test shows in what the data base object answers.
 */
#include <cmath>
#include <iomanip>
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>

#include "data/access/CDataBaseIF.h"
#include "data/access/EntityFilters.h"
#include "data/access/ToSourceQlm.h"
#include "support/TestStore.h"

namespace gorq {
namespace {

using hv::vek::String;
using Quellbase::OperatorDa;
using Quellbase::ToFilterDa;
using test::Replaced;
using test::TestStore;
using Texts = std::vector<std::wstring>;

Texts Names(const InstanceBlock& block) {
    Texts names;
    for (const InstanceEntry& entry : block.entries) names.emplace_back(entry.entityName + L" " + entry.name);
    return names;
}

// The pattern is matched with * for any run of characters, so "F*" passes "Full load" and "Frost"
// but not "Idle".
ToFilterDa NameIs(const wchar_t* pattern) {
    ToFilterDa filter;
    filter.AddCriterion({L"name", OperatorDa::Like, String(pattern)});
    return filter;
}

class CDataBaseIFTest : public testing::Test {
protected:
    explicit CDataBaseIFTest(std::string_view json = test::SmallStoreJson()) : store_(json) {
        dataBase_.Open(store_.Get());
    }

    // The data base object hands out these same pointers, so results can be compared by address.
    Quellbase::ToEntityDa* Entity(const wchar_t* name) const { return &store_.Entity(name); }
    Quellbase::ToInstDa* Instance(const wchar_t* entity, int id) const {
        return &store_.Instance(entity, id);
    }

    // Comes before the data base object that opens it, and so is destroyed after it.
    TestStore store_;
    CDataBaseIF dataBase_;
};

// After Open(nullptr) the instance pointers are still good, as the test's store owns them, but the
// data base object no longer finds their source objects.
TEST_F(CDataBaseIFTest, AnObjectThatIsNoStoreClosesTheOldOneAndAnswersNothing) {
    EXPECT_EQ(dataBase_.GetName().View(), L"Internal Database");
    EXPECT_EQ(dataBase_.GetSourceName().View(), L"Engine lab");
    EXPECT_EQ(dataBase_.GetSourceInterface().Get(), store_.Get());
    EXPECT_EQ(dataBase_.GetSourceObject(Instance(L"Run", 7)).Get(), store_.Object(L"Run", 7).Get());

    dataBase_.Open(nullptr);
    dataBase_.Refresh();
    EXPECT_EQ(dataBase_.GetName().View(), L"No data source or configuration");
    EXPECT_EQ(dataBase_.GetSourceFamily(), SourceFamily::None);
    EXPECT_FALSE(dataBase_.GetSourceObject(Instance(L"Run", 7)));
    EXPECT_FALSE(dataBase_.GetEntityByName(L"Run"));
    // The missing store is reported before the missing file name, which is what an open store
    // without one gets.
    EXPECT_EQ(dataBase_.LoadSaveFilters(true), Result::NoStructure);
    EXPECT_EQ(static_cast<Result>(dataBase_.LoadConfiguration(test::TestConfiguration().Path()).code),
              Result::NotReadable);
}

TEST(ToSourceQlmTest, FamilyAndFilteringFollowTypeAndVersion) {
    // The text takes the place of "ATF" in the JSON, so it can bring a version along as a second
    // key. Filtering is missing only for an AOP source of version 3.2: the same version with ATF
    // has it, and so does AOP with 4.0 or with no version. The type is recognized in small letters
    // too.
    const std::tuple<std::string, SourceFamily, bool> cases[] = {
        {R"("model")", SourceFamily::Asam, true},
        {R"("SQL")", SourceFamily::Files, true},
        {R"("AOP")", SourceFamily::Asam, true},
        {R"("AOP", "aopVersion": "4.0")", SourceFamily::Asam, true},
        {R"("aop", "aopVersion": "3.2")", SourceFamily::Asam, false},
        {R"("ATF", "aopVersion": "3.2")", SourceFamily::Asam, true},
    };
    for (const auto& [type, family, supported] : cases) {
        const TestStore store(Replaced(test::SmallStoreJson(), R"("ATF")", type));
        const ToSourceQlm source(store.Get());
        EXPECT_EQ(source.GetSourceFamily(), family) << type;
        EXPECT_EQ(source.IsSupported(), supported) << type;
    }
}

TEST_F(CDataBaseIFTest, InstancesComeInBlocks) {
    // Start counts from 1, and there are three runs. Start 3 with INT_MAX must give just the last
    // one, although adding the two would overflow an int. A start of 0 or 4 lies outside, and a
    // count of 0 or -5 asks for nothing, so a negative count does not in general mean all. Frost
    // is missing because it belongs to ColdRun: only the entity's own instances are listed.
    const std::tuple<int, int, Texts> cases[] = {
        {1, CDataBaseIF::kAll, {L"Run Idle", L"Run Full load", L"Run Night"}},
        {2, 1, {L"Run Full load"}},
        {3, INT_MAX, {L"Run Night"}},
        {4, 5, {}},
        {1, 0, {}},
        {1, -5, {}},
        {0, 1, {}},
    };
    for (const auto& [start, count, names] : cases) {
        const InstanceBlock block = dataBase_.GetInstances(Entity(L"Run"), start, count);
        EXPECT_EQ(Names(block), names) << start << ' ' << count;
        EXPECT_EQ(block.result, names.empty() ? Result::NoInstances : Result::Ok);
    }
    // A null entity has a result of its own, unlike an entity whose block is empty.
    EXPECT_EQ(dataBase_.GetInstances(nullptr, 1, 1).result, Result::NoEntity);
}

// The project refers to Idle, Full load and Frost, in this order. The filter is applied to the
// references after they are counted off, so a block may hold fewer instances than were read.
TEST_F(CDataBaseIFTest, AFilteredBlockOfReferencesTellsHowFarItHasRead) {
    const auto read = [&](int start, int count) {
        return dataBase_.GetReferencedInstances(Instance(L"Project", 1), L"runs", start, count);
    };
    EXPECT_EQ(Names(read(2, CDataBaseIF::kAll)), (Texts{L"Run Full load", L"ColdRun Frost"}));

    Entity(L"Run")->SetFilter(NameIs(L"F*"));
    // Places 1 and 2 are read and only Full load passes, yet read is 2, so the next block starts
    // at 3.
    EXPECT_EQ(Names(read(1, 2)), Texts{L"Run Full load"});
    EXPECT_EQ(read(1, 2).read, 2);
    // Place 1 holds Idle, which the filter drops. The block is empty, but read is 1, which tells
    // the caller to go on at 2.
    EXPECT_EQ(read(1, 1).result, Result::NoInstances);
    EXPECT_EQ(read(1, 1).read, 1);
    // Past the third and last place nothing is read. A read of 0 marks the end, which an empty
    // block alone does not.
    EXPECT_EQ(read(4, 2).read, 0);
}

class ReferenceBlocksTest : public CDataBaseIFTest {
protected:
    // Puts the ColdRun first and a gap at place 3, so the places are Frost, Idle, the gap and Full
    // load.
    ReferenceBlocksTest()
        : CDataBaseIFTest(Replaced(test::SmallStoreJson(), R"("runs": ["Run:7", "Run:8", "ColdRun:9"])",
                                   R"("runs": ["ColdRun:9", "Run:7", null, "Run:8"])")) {}

    InstanceBlock Read(int start, int count) const {
        return dataBase_.GetReferencedInstances(Instance(L"Project", 1), L"runs", start, count);
    }
};

TEST_F(ReferenceBlocksTest, AGapIsSkippedAndEachInstanceMeetsTheFilterOfItsOwnKind) {
    EXPECT_EQ(Names(Read(1, CDataBaseIF::kAll)), (Texts{L"ColdRun Frost", L"Run Idle", L"Run Full load"}));
    // The gap counts as read, though it gives no instance: places 1 to 3 yield two names but a
    // read of 3.
    EXPECT_EQ(Read(1, 3).read, 3);
    // Starts on the gap itself, reads places 3 and 4, and yields Full load alone.
    EXPECT_EQ(Names(Read(3, 2)), Texts{L"Run Full load"});
    EXPECT_EQ(Read(3, 2).read, 2);

    Entity(L"Run")->SetFilter(NameIs(L"F*"));
    // Frost passes by its own name and Full load does too. Idle is the one dropped.
    EXPECT_EQ(Names(Read(1, CDataBaseIF::kAll)), (Texts{L"ColdRun Frost", L"Run Full load"}));
    Entity(L"Run")->SetFilter(NameIs(L"I*"));
    EXPECT_EQ(Names(Read(1, CDataBaseIF::kAll)), Texts{L"Run Idle"}) << "a ColdRun is a Run as well";
    Entity(L"Run")->RemoveFilter();
    // A filter on the derived entity drops Frost only and leaves the runs alone.
    Entity(L"ColdRun")->SetFilter(NameIs(L"x*"));
    EXPECT_EQ(Names(Read(1, CDataBaseIF::kAll)), (Texts{L"Run Idle", L"Run Full load"}));
}

TEST_F(ReferenceBlocksTest, AnInstanceMeetsTheFiltersOfItsOwnEntityAndOfEveryBase) {
    // Each row has the filter for Run, the one for ColdRun and what passes. In the first, Frost
    // meets its own F* but not the I* of its base. In the last it meets the * of its base but not
    // its own x*. So both filters have to pass, and neither replaces the other.
    const std::tuple<const wchar_t*, const wchar_t*, Texts> cases[] = {
        {L"I*", L"F*", {L"Run Idle"}},
        {L"F*", L"F*", {L"ColdRun Frost", L"Run Full load"}},
        {L"*", L"x*", {L"Run Idle", L"Run Full load"}},
    };
    for (const auto& [run, coldRun, passing] : cases) {
        Entity(L"Run")->SetFilter(NameIs(run));
        Entity(L"ColdRun")->SetFilter(NameIs(coldRun));
        EXPECT_EQ(Names(Read(1, CDataBaseIF::kAll)), passing)
            << testing::PrintToString(std::pair(run, coldRun));
    }
}

TEST_F(CDataBaseIFTest, DescribesEntitiesAndAttributes) {
    EXPECT_EQ(dataBase_.GetBaseEntityName(Entity(L"ColdRun")).View(), L"Run");
    EXPECT_EQ(dataBase_.GetBaseEntityName(Entity(L"Run")).View(), L"Entity");
    EXPECT_EQ(dataBase_.GetAttributeType(Entity(L"ColdRun"), L"STARTED"), ValueType::Time);
    // Only ColdRun has this attribute. Asking its base does not look into derived entities.
    EXPECT_EQ(dataBase_.GetAttributeType(Entity(L"Run"), L"ambient"), ValueType::None);
    EXPECT_EQ(dataBase_.GetAttributeAggregation(Entity(L"Channel"), L"values"), Aggregation::Sequence);
    EXPECT_FALSE(dataBase_.HasValues(Instance(L"Channel", 2), L"values"));
    EXPECT_THAT(dataBase_.ListReferenceAttributes(Entity(L"Run")),
                testing::ElementsAre(testing::Field(&ReferenceEntry::target, Entity(L"Project"))));
    EXPECT_EQ(dataBase_.GetReferencedInstance(Instance(L"Run", 7), L"project"), Instance(L"Project", 1));
    EXPECT_EQ(dataBase_.GetReferencedInstance(Instance(L"Run", 7), L"channels"), nullptr);
    // The names are not symmetric: "EINSTDA" is read as a reference, but a reference is written as
    // "RelAttribute". A name that is not known gives None.
    EXPECT_EQ(ValueTypeFromName(L"EINSTDA"), ValueType::Reference);
    EXPECT_EQ(ValueTypeFromName(L"Roo"), ValueType::None);
    EXPECT_STREQ(ValueTypeToName(ValueType::Reference), L"RelAttribute");
}

TEST_F(CDataBaseIFTest, AVanishedInstanceIsHarmless) {
    // Taken while run 10 is still in the store. After the file is rewritten with run 7 alone and
    // refreshed, the pointer stands for an instance that is gone, and each query must still accept
    // it.
    Quellbase::ToInstDa* night = Instance(L"Run", 10);
    store_.File().Write(test::LabStoreJson(R"("Run": [{"id": 7, "name": "Idle"}])"));
    dataBase_.Refresh();
    EXPECT_FALSE(dataBase_.InstanceExists(night));
    EXPECT_FALSE(dataBase_.GetSourceObject(night));
    EXPECT_TRUE(dataBase_.FormatAttributeValue(night, L"name").IsEmpty());
    // One vanished instance leaves the whole column without a value. A null pointer in the list,
    // by contrast, just gives an empty text.
    EXPECT_FALSE(dataBase_.FormatAttributeOfInstances(L"name", {&night, 1}));
    EXPECT_EQ(dataBase_.GetReferencedInstances(night, L"channels", 1, 1).result, Result::NoInstances);
}

TEST_F(CDataBaseIFTest, AColumnOfTextsFollowsEachInstancesOwnEntity) {
    // The result has one text for each place of the input. The runs have no such attribute and the
    // null has no instance, so these places stay empty and the -20.5 of the ColdRun remains third.
    const std::vector<Quellbase::ToInstDa*> instances = {Instance(L"Run", 7), nullptr,
                                                         Instance(L"ColdRun", 9), Instance(L"Run", 8)};
    EXPECT_EQ(dataBase_.FormatAttributeOfInstances(L"ambient", instances),
              (std::vector<String>{L"", L"", L"-20.5", L""}));
}

TEST_F(CDataBaseIFTest, AFailedFilterFileChangesNoFilter) {
    Entity(L"Run")->SetFilter(NameIs(L"Idle"));
    // False saves and true loads.
    EXPECT_EQ(dataBase_.LoadSaveFilters(false), Result::NoFilterFileName);
    const test::TempFile file(L"filters.tsf");
    dataBase_.SetFilterFile(file.Path());
    ASSERT_EQ(dataBase_.LoadSaveFilters(false), Result::Ok);
    const std::string saved = file.Read();

    // Makes the filters differ from the saved ones: none on Run and one on Project. A load that
    // took effect only in part would show on either.
    dataBase_.RemoveFilter();
    Entity(L"Project")->SetFilter(NameIs(L"Empty"));
    // The first text breaks off in the middle. The second is complete but has "name" misspelled,
    // so it can fail only when its content is looked at.
    for (const std::string& bad :
         {saved.substr(0, saved.size() / 2), Replaced(saved, R"("name")", R"("nome")")}) {
        file.Write(bad);
        EXPECT_EQ(dataBase_.LoadSaveFilters(true), Result::FilterFileFailed);
        EXPECT_FALSE(Entity(L"Run")->GetFilter());
        // The count follows the filter, so 1 means that Project's own filter is still working.
        EXPECT_EQ(Entity(L"Project")->CountInstances(), 1U);
    }
    file.Write(saved);
    // A good file replaces the whole set: Run gets its filter back and Project, which has none in
    // the file, loses its own.
    EXPECT_EQ(dataBase_.LoadSaveFilters(true), Result::Ok);
    EXPECT_EQ(Names(dataBase_.GetInstances(Entity(L"Run"), 1, 9)), Texts{L"Run Idle"});
    EXPECT_FALSE(Entity(L"Project")->GetFilter());
}

TEST_F(CDataBaseIFTest, AScopedFilterPutsTheOldOneBack) {
    Quellbase::ToEntityDa& runs = store_.Entity(L"Run");
    // The unnamed filter object lives to the end of the full expression, and the comma has it made
    // before the count. So the count sees the filter, and the next line no longer does.
    EXPECT_EQ((ScopedEntityFilter(runs, NameIs(L"Idle")), runs.CountInstances()), 1U);
    EXPECT_FALSE(runs.GetFilter());

    runs.SetFilter(NameIs(L"*l*"));
    // "*l*" passes Idle and Full load. The empty filter takes its place for the moment and is not
    // combined with it, so the count is 3.
    EXPECT_EQ((ScopedEntityFilter(runs, {}), runs.CountInstances()), 3U);
    ToFilterDa refused;
    refused.AddCriterion({L"missing", OperatorDa::Like, String(L"x")});
    // The entity has no attribute "missing", so the filter is not applied. The count of 2
    // afterwards shows that the old one is in force, after the empty filter as well as after the
    // refused one.
    EXPECT_FALSE(ScopedEntityFilter(runs, refused).IsApplied());
    EXPECT_EQ(runs.CountInstances(), 2U);
}

class ValuesTest : public CDataBaseIFTest {
protected:
    // Item 1 holds the special cases: a list of four, lists with gaps, an attribute without a
    // value and references. The id 0 is a real one, and 5000000000 does not fit in 32 bits.
    ValuesTest()
        : CDataBaseIFTest(R"({"schema": "Store", "type": "ATF", "entities": [
        {"name": "Item", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
          {"name": "cut", "type": "i32", "rank": 1}, {"name": "gap", "type": "i16", "rank": 1},
          {"name": "unset", "type": "string"}, {"name": "absent", "type": "r64", "rank": 1},
          {"name": "times", "type": "time", "rank": 1}, {"name": "one", "type": "ref", "targets": ["Item"]},
          {"name": "many", "type": "ref", "targets": ["Item"], "rank": 1},
          {"name": "late", "type": "ref", "targets": ["Item"], "rank": 1}]},
        {"name": "A", "base": "Item"}, {"name": "B", "base": "Item"}, {"name": "A1", "base": "A"}],
      "instances": {"Item": [{"id": 0, "name": "Zero"}, {"id": 5000000000, "name": "Big"},
        {"id": 1, "name": "First", "cut": [1, 2, 3, 4], "gap": [1, null, 3], "unset": ";;;;;",
         "times": ["2003-12-24T10:05:09", null, "0000-01-01T10:05:09"], "one": "Item:0",
         "many": ["Item:0", null, "Item:5000000000"], "late": [null, "Item:0"]}]}})") {}
};

TEST_F(ValuesTest, DisplayTexts) {
    // A list shows its first three values, so the fourth in "cut" becomes dots. A gap shows as
    // NOVALUE, but an attribute with nothing stored and one that does not exist both show as
    // empty. A time in the year 0 shows without its date. References show the names of their
    // targets, also when the list starts with a gap.
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"cut", L"(1 ,2 ,3, ...)"},
        {L"gap", L"(1 ,NOVALUE ,3)"},
        {L"unset", L"NOVALUE"},
        {L"absent", L""},
        {L"unknown", L""},
        {L"times", L"(12/24/2003 10:05:09 ,NOVALUE ,10:05:09)"},
        {L"one", L"Zero"},
        {L"many", L"(Zero ,NOVALUE ,Big)"},
        {L"late", L"(NOVALUE ,Zero)"},
    };
    for (const auto& [attribute, text] : cases) {
        EXPECT_EQ(std::wstring(dataBase_.FormatAttributeValue(Instance(L"Item", 1), attribute)), text);
    }
}

// Values come only where they show just as their texts do: missing values, zeros that might be gaps,
// sequences and values taken for another type come as texts.
class SortValuesTest : public CDataBaseIFTest {
protected:
    // Runs 1 and 2 have plain values and start within the same second. Run 3 has zeros and a time
    // without a date, run 4 has explicit nulls, and run 5 has nothing but its id.
    SortValuesTest()
        : CDataBaseIFTest(R"({"schema": "Store", "type": "ATF", "entities": [
        {"name": "Run", "attributes": [{"name": "id", "type": "i64"}, {"name": "speed", "type": "i32"},
          {"name": "started", "type": "time"}, {"name": "laps", "type": "i16", "rank": 1},
          {"name": "load", "type": "r32"}]}],
      "instances": {"Run": [
        {"id": 1, "speed": 9, "started": "2003-12-31T23:59:58.75", "laps": [5], "load": 0.1},
        {"id": 2, "speed": 10, "started": "2003-12-31T23:59:58.25", "load": -2.5},
        {"id": 3, "speed": 0, "started": "0000-01-01T10:05:09", "load": 0},
        {"id": 4, "speed": null, "started": null, "load": null},
        {"id": 5}]}})") {}

    // A text as such, a value as "=" and its digits; a time by its seconds and their thousandths.
    struct Shown {
        std::wstring operator()(const String& text) const { return std::wstring(text.View()); }
        std::wstring operator()(std::int64_t value) const { return L"=" + std::to_wstring(value); }
        std::wstring operator()(double value) const {
            // With 17 digits two different doubles never print alike, so the small error of a
            // 32-bit 0.1 becomes visible.
            constexpr int kAllDigits = 17;
            std::wostringstream digits;
            digits << L"=" << std::setprecision(kAllDigits) << value;
            return digits.str();
        }
        std::wstring operator()(const hv::vek::Timestamp& time) const {
            constexpr double kThousand = 1000;
            // Rounds instead of cutting off, so that a fraction stored slightly below .75 still
            // gives 750.
            return L"=" + std::to_wstring(time.GetSeconds()) + L"+" +
                   std::to_wstring(std::lround(time.GetFraction() * kThousand));
        }
    };

    Texts Read(const wchar_t* attribute, ValueType shownAs) const {
        std::vector<Quellbase::ToInstDa*> runs;
        // The ids are in ascending order, so place n of the result belongs to run n + 1.
        for (const int id : {1, 2, 3, 4, 5}) runs.push_back(Instance(L"Run", id));
        const std::vector<SortValue> values =
            dataBase_.SortValuesOfInstances(attribute, runs, shownAs).value();
        Texts read;
        for (const SortValue& value : values) read.push_back(std::visit(Shown{}, value));
        return read;
    }
};

TEST_F(SortValuesTest, ValuesComeWhereTheyShowAsTheirTexts) {
    // The 0 of run 3 comes as a text, without "=", since a zero might stand for a gap. Null and
    // absent both give an empty text.
    EXPECT_EQ(Read(L"speed", ValueType::Int32), (Texts{L"=9", L"=10", L"0", L"", L""}));
    // The attribute holds whole numbers, so asking for reals gives texts throughout.
    EXPECT_EQ(Read(L"speed", ValueType::Real64), (Texts{L"9", L"10", L"0", L"", L""}));
    EXPECT_EQ(Read(L"laps", ValueType::Int16), (Texts{L"(5)", L"", L"", L"", L""}));
    EXPECT_EQ(Read(L"started", ValueType::String)[0], L"12/31/2003 23:59:58");

    // A real holds more digits than it shows.
    EXPECT_EQ(Read(L"load", ValueType::Real64), (Texts{L"=0.10000000149011612", L"=-2.5", L"0", L"", L""}));
    EXPECT_EQ(Read(L"load", ValueType::Int32), (Texts{L"0.1", L"-2.5", L"0", L"", L""}));

    // Times show whole seconds and hold fractions.
    const auto time = [](hv::vek::DateTime fields, int thousandths) {
        // The expected seconds are worked out from the date fields, so the test does not depend on
        // where the count of seconds starts.
        return L"=" + std::to_wstring(hv::vek::Timestamp::FromDateTime(fields).GetSeconds()) + L"+" +
               std::to_wstring(thousandths);
    };
    // The first two differ only in their fractions, 750 and 250, which their texts leave out, so
    // run 2 can be sorted before run 1. Unlike the number 0, the time without a date comes as a
    // value.
    EXPECT_EQ(Read(L"started", ValueType::Time),
              (Texts{time({2003, 12, 31, 23, 59, 58}, 750), time({2003, 12, 31, 23, 59, 58}, 250),
                     time({0, 1, 1, 10, 5, 9}, 0), L"", L""}));
}

TEST_F(ValuesTest, SubEntitiesAreListedDepthFirst) {
    // A1 is declared after B but listed before it, right behind its base A.
    EXPECT_THAT(dataBase_.ListSubEntities(Entity(L"Item")),
                testing::ElementsAre(Entity(L"A"), Entity(L"A1"), Entity(L"B")));
}

TEST_F(ValuesTest, AKeyFindsItsInstanceWhateverTheFilter) {
    // Hides every item, as the last check of the test confirms. The keys are resolved all the
    // same.
    Entity(L"Item")->SetFilter(NameIs(L"nothing"));
    // A key is the name of an entity, in any case and after any blanks, and then an id. Without an
    // id it means 0, hence "Zero", and what follows the id is ignored. The number with twenty
    // digits is too large for an id and finds nothing, where a cut-off number might have hit a
    // wrong instance.
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"  item\t1", L"First"}, {L"Item 5000000000", L"Big"},
        {L"Item", L"Zero"},       {L"Item 1 more", L"First"},
        {L"Item 2", L""},         {L"Item 99999999999999999999", L""},
        {L"Other 1", L""},        {L"", L""},
    };
    // One object serves the whole series of lookups, so keys that fail must not spoil it for later
    // ones.
    EntitiesByName entities;
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(
            std::wstring(dataBase_.GetInstanceName(dataBase_.FindByKey(key, SourceFamily::Asam, entities))),
            name)
            << key;
    }
    // The same key finds nothing when it is said to come from a source of the other family.
    EXPECT_EQ(dataBase_.FindByKey(L"Item 1", SourceFamily::Files, entities), nullptr);
    EXPECT_FALSE(dataBase_.HasInstances(Entity(L"Item")));
}

class AsamNamesTest : public CDataBaseIFTest {
protected:
    // The two maps rename "sub" to "Series", "mea" to "Trial" and the children of "sub" to
    // "Trials". No relation has an inverse of its own here, so what the tests find must come from
    // the base entities.
    AsamNamesTest()
        : CDataBaseIFTest(R"({"schema": "Store", "type": "ATF", "entities": [
        {"name": "name_map", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
          {"name": "asam_name", "type": "string"}]},
        {"name": "attribute_map", "base": "name_map", "attributes": [{"name": "entity", "type": "string"}]},
        {"name": "aotest", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"}]},
        {"name": "aomeasurement", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"}]},
        {"name": "top", "base": "aotest", "attributes": [{"name": "children", "type": "ref", "targets": ["sub"], "rank": 1}]},
        {"name": "sub", "base": "aotest", "attributes": [{"name": "children", "type": "ref", "targets": ["mea"], "rank": 1}]},
        {"name": "mea", "base": "aomeasurement"}],
      "instances": {
        "name_map": [{"id": 1, "name": "sub", "asam_name": "Series"}, {"id": 2, "name": "mea", "asam_name": "Trial"}],
        "attribute_map": [{"id": 1, "entity": "sub", "name": "children", "asam_name": "Trials"}],
        "sub": [{"id": 1, "name": "S", "children": ["mea:1"]}], "mea": [{"id": 1, "name": "M"}]}})") {
        // The base constructor has already opened the store. Opening it again switches the names
        // back, so the order matters.
        dataBase_.SetAsamNames(true);
    }
};

TEST_F(AsamNamesTest, NamesCrossInDisplayForm) {
    // The display name goes in, and the entity that the store calls "sub" comes out.
    Quellbase::ToEntityDa* series = dataBase_.GetEntityByName(L"Series");
    ASSERT_EQ(series, Entity(L"sub"));
    EXPECT_EQ(dataBase_.ListAttributes(series).back().name.View(), L"Trials");
    EXPECT_EQ(dataBase_.GetAttributeType(series, L"Trials"), ValueType::Reference);
    EXPECT_EQ(dataBase_.FormatAttributeValue(Instance(L"sub", 1), L"Trials").View(), L"(M)");
    // The name works for the relation as well, and the entity in the result is named in display
    // form: "Trial" for "mea".
    EXPECT_EQ(Names(dataBase_.GetReferencedInstances(Instance(L"sub", 1), L"Trials", 1, 1)),
              Texts{L"Trial M"});

    // The store is the same, so the entity pointer stays valid. The names are now the store's own,
    // and the inverses from the base model are no longer supplied.
    dataBase_.Open(store_.Get());
    EXPECT_EQ(dataBase_.GetEntityName(series).View(), L"sub");
    EXPECT_TRUE(dataBase_.GetInverseRelationName(series, L"children").IsEmpty());
}

TEST_F(AsamNamesTest, TheBaseModelSuppliesMissingInverses) {
    // The answer depends on the base of the entity and on the target of the relation. "children"
    // leads back by "parent_test" from "top", whose target is a test, but by "test" from "sub",
    // whose target is a measurement. Relations that the store does not declare, such as
    // "submatrices", are answered too. Capitals count here: "Test" finds nothing.
    const std::tuple<const wchar_t*, const wchar_t*, std::wstring> cases[] = {
        {L"top", L"children", L"parent_test"},
        {L"sub", L"Trials", L"test"},
        {L"sub", L"parent_test", L"children"},
        {L"aotest", L"parent_test", L""},
        {L"aomeasurement", L"test", L"children"},
        {L"mea", L"submatrices", L"measurement"},
        {L"mea", L"Test", L""},
    };
    for (const auto& [entity, relation, inverse] : cases) {
        EXPECT_EQ(std::wstring(dataBase_.GetInverseRelationName(Entity(entity), relation)), inverse)
            << entity << ' ' << relation;
    }
}

}  // namespace
}  // namespace gorq
