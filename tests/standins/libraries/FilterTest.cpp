#include <cmath>

#include <gtest/gtest.h>

#include "product/cache/DataCache.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using namespace Quellbase;
using enum OperatorDa;
using enum FilterTokenDa;
using Criterion = ToSelectCriterionDa;
using Ids = std::vector<std::int64_t>;

ToFilterDa FilterOf(const std::vector<FilterElementDa>& elements) {
    ToFilterDa filter;
    for (const FilterElementDa& element : elements) filter.AddFilterElement(element);
    return filter;
}

Criterion WithCase(Criterion criterion) {
    criterion.SetCaseSensitivity(true);
    return criterion;
}

Ids IdsOf(const ToEntityDa& entity) {
    Ids ids;
    for (const ToInstDa* instance : entity.GetInstances()) ids.push_back(instance->GetId());
    return ids;
}

TEST(Filter, EvaluatesEveryOperator) {
    const TestStore store(Replaced(SmallStoreJson(), "Night", "Ночь*"));
    const ToTimeDa newYear = ToTimeDa::FromDateTime({2004});
    const struct {
        const wchar_t* entity;
        Criterion criterion;
        Ids ids;
    } cases[] = {
        {L"Run", {L"speed", Equal, 800}, {7}},
        {L"Run", {L"speed", NotEqual, 800}, {8}},
        {L"Run", {L"speed", Less, 6000}, {7}},
        {L"Run", {L"speed", LessOrEqual, 6000}, {7, 8}},
        {L"Run", {L"speed", Greater, 800}, {8}},
        {L"Run", {L"speed", GreaterOrEqual, 800}, {7, 8}},
        {L"Run", {L"speed", Less, 800.5}, {7}},
        {L"Run", {L"speed", Contains, 60}, {8}},
        {L"Run", {L"speed", Like, L"8*"}, {7}},
        {L"Run", {L"speed", Like, L"6000.0"}, {8}},
        {L"Run", {L"speed", Like, L"abc*"}, {}},
        {L"Run", {L"started", Less, newYear}, {7}},
        {L"Run", {L"started", Like, ToTimeDa::FromDateTime({2004, 1, 5, 8})}, {8}},
        {L"Run", {L"name", Like, L"idle"}, {7}},
        {L"Run", {L"name", Like, L"idl"}, {}},
        {L"Run", {L"name", Like, L"*l?"}, {7}},
        {L"Run", {L"name", Like, L"f*l*d*"}, {8}},
        {L"Run", {L"name", Like, L"нОЧЬ?"}, {10}},
        {L"Run", {L"name", Like, L"*\x1b*"}, {10}},
        {L"Run", {L"name", Equal, L"I*"}, {}},
        {L"Run", {L"name", NotEqual, L"I*"}, {8, 10}},
        {L"Run", {L"name", Less, L"g"}, {8}},
        {L"Run", {L"name", Contains, L"L"}, {7, 8}},
        {L"Run", {L"name", DoesNotContain, L"load"}, {7, 10}},
        {L"Run", WithCase({L"name", Like, L"idle"}), {}},
        {L"Run", WithCase({L"name", Contains, L"F"}), {8}},
        {L"Run", {L"name", static_cast<OperatorDa>(8), L"x"}, {7, 8, 10}},
        {L"Channel", {L"values", Like, L"800.50"}, {1}},
        {L"Channel", {L"values", NotEqual, 810.0}, {}},
        {L"Run", {L"project.name", Like, L"End*"}, {10}},
        {L"Project", {L"runs.channels.name", Like, L"Torque"}, {1}},
        {L"Project", {L"runs.ambient", Less, 0.0}, {1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        ToEntityDa& entity = store.Entity(each.entity);
        ASSERT_EQ(entity.SetFilter(FilterOf({each.criterion})), cErrCodeDa::Ok);
        EXPECT_EQ(IdsOf(entity), each.ids);
        EXPECT_EQ(entity.CountInstances(), each.ids.size());
    }
}

TEST(Filter, CriteriaThroughOneReferenceMustHoldForOneTarget) {
    const TestStore store;
    ToEntityDa& project = store.Entity(L"Project");
    const auto withIdleRunOf = [&](std::int64_t speed) {
        project.SetFilter(
            FilterOf({Criterion(L"id", Less, 3), And, OpenGroup, Criterion(L"runs.name", Like, L"Idle"), And,
                      Criterion(L"runs.speed", Equal, speed), CloseGroup}));
        return IdsOf(project);
    };
    EXPECT_EQ(withIdleRunOf(800), Ids{1});
    EXPECT_EQ(withIdleRunOf(6000), Ids{});
}

TEST(Filter, PathsInCirclesAndManyWildcardsComeToAnEnd) {
    const TestStore store(Replaced(BigStoreJson(200), "Run 0", std::string(300, 'a')));
    String path;
    String pattern;
    for (int i = 0; i < 30; ++i) {
        path += L"project.runs.";
        pattern += L"*a";
    }
    ToEntityDa& run = store.Entity(L"Run");
    ASSERT_EQ(run.SetFilter(FilterOf({Criterion(path + L"name", Like, pattern + L"b")})), cErrCodeDa::Ok);
    EXPECT_EQ(run.CountInstances(), 0u);
}

TEST(Filter, AnInvalidFilterIsRefusedAndTheOldOneStays) {
    const TestStore store;
    ToEntityDa& run = store.Entity(L"Run");
    const Criterion idle(L"name", Like, L"Idle");
    run.SetFilter(FilterOf({idle}));
    const std::vector<FilterElementDa> cases[] = {
        {idle, idle},
        {idle, And},
        {And, idle},
        {OpenGroup, idle},
        {idle, CloseGroup},
        {OpenGroup, CloseGroup},
        {Criterion(L"ambient", Less, 0.0)},
        {Criterion(L"project.speed", Less, 0)},
        {Criterion(L"name.name", Like, L"x")},
        {Criterion(L"speed", Less, L"fast")},
        {Criterion(L"speed", Less, std::nan(""))},
        {Criterion(L"started", Less, 5)},
    };
    for (const auto& elements : cases) {
        EXPECT_EQ(run.SetFilter(FilterOf(elements)), cErrCodeDa::InvalidFilter) << &elements - cases;
    }
    EXPECT_EQ(IdsOf(run), Ids{7});
}

TEST(Filter, JudgesOtherInstancesAndFollowsARefresh) {
    const TestStore store;
    ToEntityDa& run = store.Entity(L"Run");
    run.SetFilter(FilterOf({Criterion(L"speed", Greater, 1000)}));
    EXPECT_EQ(run.Evaluate(store.Instance(L"ColdRun", 9)), true);
    EXPECT_EQ(run.Evaluate(store.Instance(L"Run", 7)), false);
    EXPECT_EQ(run.Evaluate(store.Instance(L"Project", 1)), std::nullopt);
    EXPECT_EQ(IdsOf(run), Ids{8});

    store.File().Write(Replaced(SmallStoreJson(), R"("speed": 800)", R"("speed": 8000)"));
    store.Get()->Refresh();
    EXPECT_EQ(IdsOf(run), (Ids{7, 8}));

    store.File().Write(Replaced(SmallStoreJson(), "speed", "pace"));
    store.Get()->Refresh();
    EXPECT_EQ(run.GetFilter(), nullptr);
    EXPECT_EQ(IdsOf(run), (Ids{7, 8, 10}));
}

TEST(Filter, FilesLoseNothing) {
    Criterion custom = WithCase({L"name", static_cast<OperatorDa>(9), L"横浜 \"%\""});
    custom.SetWildcards({L'_', L'%', L'\\'});
    const ToFilterDa saved = FilterOf({custom, And, OpenGroup, Criterion(L"id", Equal, INT64_MAX), And,
                                       Criterion(L"channels.values", LessOrEqual, 2.0), CloseGroup, And,
                                       Criterion(L"started", Greater, ToTimeDa::FromDateTime({2003, 12, 24})),
                                       And, Criterion(L"started", NotEqual, ToTimeDa::FromSeconds(1.0 / 3))});
    const TempFile file(L"filters.tsf", "old");
    const TestStore first;
    ASSERT_EQ(first.Entity(L"Run").SetFilter(saved), cErrCodeDa::Ok);
    ASSERT_EQ(first.Structure().SaveFilters(file.Path()), cErrCodeDa::Ok);

    const TestStore second;
    second.Entity(L"Project").SetFilter(FilterOf({Criterion(L"id", Equal, 1)}));
    ASSERT_EQ(second.Structure().LoadFilters(file.Path()), cErrCodeDa::Ok);
    EXPECT_EQ(second.Entity(L"Project").GetFilter(), nullptr);
    const ToFilterDa loaded = second.Entity(L"Run").GetFilterCopy().value();
    ASSERT_EQ(loaded.CountFilterElements(), saved.CountFilterElements());
    const auto fields = [](const Criterion* criterion) {
        return std::tuple(criterion->GetAttributeName().View(), criterion->GetOperator(),
                          criterion->GetValue(), criterion->GetCaseSensitivity(), criterion->GetWildcards());
    };
    for (std::size_t i = 0; i < saved.CountSelectCriterions(); ++i) {
        EXPECT_TRUE(fields(loaded.GetSelectCriterions().at(i)) == fields(saved.GetSelectCriterions()[i]))
            << i;
    }
}

TEST(Filter, AFailedLoadOrSaveChangesNothing) {
    const TestStore store;
    const TempFile file(L"filters.tsf");
    store.Entity(L"Project").SetFilter(FilterOf({Criterion(L"id", Equal, 2)}));
    store.Entity(L"Run").SetFilter(FilterOf({Criterion(L"speed", Equal, 800)}));
    store.Structure().SaveFilters(file.Path());
    const std::string good = file.Read();
    store.Entity(L"Project").RemoveFilter();

    for (const std::string& bad : {good.substr(0, good.size() / 2), Replaced(good, "Filters", "Store"),
                                   Replaced(good, "Run", "Walk"), Replaced(good, "speed", "pace")}) {
        file.Write(bad);
        EXPECT_NE(store.Structure().LoadFilters(file.Path()), cErrCodeDa::Ok) << bad;
        EXPECT_EQ(store.Entity(L"Project").GetFilter(), nullptr);
        EXPECT_EQ(IdsOf(store.Entity(L"Run")), Ids{7});
    }
    EXPECT_EQ(store.Structure().SaveFilters(String(file.Folder()) + L"missing\\f.tsf"),
              cErrCodeDa::FileNotWritable);
}

TEST(Filter, OperandsConvertOnlyWhenTheyFitTheirType) {
    const struct {
        const wchar_t* text;
        ValueTypeDa type;
        std::optional<ToValueDa> value;
    } cases[] = {
        {L" +12 ", ValueTypeDa::I16, 12}, {L"-1.5e3", ValueTypeDa::R64, -1500.0},
        {L"0.1", ValueTypeDa::R32, 0.1F}, {L"32768", ValueTypeDa::I16},
        {L"12.5", ValueTypeDa::I32},      {L"12x", ValueTypeDa::R64},
        {L"", ValueTypeDa::I64},          {L"nan", ValueTypeDa::R64},
        {L"1e39", ValueTypeDa::R32},      {L"1", ValueTypeDa::None},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(ConvertValType(each.text, each.type) == each.value) << &each - cases;
}

}  // namespace
}  // namespace gorq::test
