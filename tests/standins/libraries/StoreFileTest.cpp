#include <gtest/gtest.h>

#include "product/cache/DataCache.h"
#include "product/cache/ToAsamGen.h"
#include "product/core/IStoreEx.h"
#include "product/core/StoreContext.h"
#include "standins/orq/OrqHost.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using namespace Quellbase;

std::wstring TextsOf(const ToInstDa& instance, const wchar_t* attribute) {
    const std::vector<String> texts =
        instance.GetValues<String>(attribute).value_or(std::vector<String>{L"!"});
    std::wstring joined;
    for (const String& text : texts) joined += std::wstring(text) + L"|";
    return joined;
}

std::string StoreWithValue(const std::string& definition, const std::string& value) {
    return R"({"schema": "Store", "instances": {"E": [{"v": )" + value + R"(, "id": 1, "name": "one"}]},
        "entities": [{"name": "E", "attributes": [{"name": "name", "type": "string"}, {"name": "v", )" +
           definition + "}]}]}";
}

TEST(StoreFile, ReadsEveryTypeAsText) {
    const struct {
        const char* definition;
        const char* value;
        const wchar_t* texts;
    } cases[] = {
        {R"("type": "byte")", "255", L"255|"},
        {R"("type": "i64")", "-9223372036854775807", L"-9223372036854775807|"},
        {R"("type": "i32", "rank": 1.0)", "[7.0, 1e3]", L"7|1000|"},
        {R"("type": "r32")", "0.1", L"0.1|"},
        {R"("type": "r64", "rank": 1)", "[100000, 0.1, 1e300]", L"100000|0.1|1e+300|"},
        {R"("type": "i16", "rank": 2)", "[[1, 2], [3, null]]", L"1|2|3|;;;;;|"},
        {R"("type": "time", "rank": 1)",
         R"(["2003-12-24T10:05:09.25Z", "0000-01-01T10:05:09", "2004-02-29"])",
         L"2003-12-24T10:05:09.25|0000-01-01T10:05:09|2004-02-29T00:00:00|"},
        {R"("type": "string")", R"("Łódź 横浜 \ud83d\ude00")", L"Łódź 横浜 \U0001F600|"},
        {R"("type": "string")", "null", L""},
        {R"("type": "blob")", "[0, 171]", L"00AB|"},
        {R"("type": "ref", "targets": ["E"])", R"("E:1")", L"one|"},
    };
    for (const auto& each : cases) {
        const TestStore store(StoreWithValue(each.definition, each.value));
        EXPECT_EQ(TextsOf(store.Instance(L"E", 1), L"v"), each.texts) << each.value;
    }
}

TEST(StoreFile, ReadsTypedValuesOnlyWithinTheirTypeAndRange) {
    const TestStore store;
    const ToInstDa& idle = store.Instance(L"Run", 7);
    EXPECT_EQ(idle.GetValue<std::int64_t>(L"speed"), 800);
    EXPECT_EQ(idle.GetValue<ToTimeDa>(L"started"), ToTimeDa::FromDateTime({2003, 12, 24, 10, 5, 9}));
    EXPECT_EQ(store.Instance(L"ColdRun", 9).GetValue<double>(L"ambient"), -20.5);
    EXPECT_EQ(store.Instance(L"Channel", 1).GetValues<double>(L"values", 1, 1), std::vector{800.5});
    EXPECT_EQ(idle.GetValues<ToInstDa*>(L"channels", 1, 5), std::vector{&store.Instance(L"Channel", 2)});
    EXPECT_FALSE(idle.GetValue<std::int64_t>(L"name"));
    EXPECT_FALSE(idle.GetValue<double>(L"speed"));
    EXPECT_FALSE(idle.GetValue<String>(L"unknown"));
    EXPECT_FALSE(store.Instance(L"Run", 10).GetValue<std::int64_t>(L"speed"));

    std::vector<String> two(2);
    EXPECT_EQ(idle.GetVal(L"channels", two, 1), cErrCodeDa::IndexOutOfRange);
    EXPECT_EQ(idle.GetVal(L"channels", two, SIZE_MAX), cErrCodeDa::IndexOutOfRange);
}

TEST(StoreFile, DerivedEntitiesInheritAttributesButKeepTheirInstances) {
    const TestStore store;
    ToEntityDa& run = store.Entity(L"Run");
    ToEntityDa& cold = store.Entity(L"ColdRun");
    EXPECT_EQ(run.GetSubEntities(), std::vector{&cold});
    EXPECT_TRUE(cold.IsKindOf(&run));
    EXPECT_FALSE(run.IsKindOf(&cold));
    EXPECT_EQ(cold.GetAttributes().size(), run.GetAttributes().size() + 1);
    EXPECT_EQ(cold.GetAttRefSelects(L"project"), std::vector{&store.Entity(L"Project")});
    EXPECT_EQ(cold.GetBaseAttrOfInverse(L"project").View(), L"runs");

    EXPECT_EQ(run.CountInstances(), 3u);
    EXPECT_EQ(run.GetInstances(1, 1), std::vector{&store.Instance(L"Run", 8)});
    EXPECT_EQ(run.GetInstances(2, 5), std::vector{&store.Instance(L"Run", 10)});
    EXPECT_TRUE(run.GetInstances(4, 1).empty());
}

TEST(StoreFile, NamesCompareAsTheStoreSays) {
    for (const bool withCase : {false, true}) {
        const TestStore store(Replaced(SmallStoreJson(), "false", withCase ? "true" : "false"));
        EXPECT_EQ(store.Structure().GetEntityByName(L"RUN") == nullptr, withCase);
        EXPECT_EQ(store.Entity(L"Run").DoesAttributeExist(L"Speed"), !withCase);
        EXPECT_EQ(store.Entity(L"Run").GetInstanceByName(L"idle") == nullptr, withCase);
        EXPECT_EQ(store.Structure().AreStringsEqual(L"Łódź", L"łÓDŹ"), !withCase);
    }
}

TEST(StoreFile, TakesWhatIsUnusualButNotWrong) {
    const char* const cases[] = {
        R"("Project": null, "Run": [{"id": 7, "name": "Idle"}])",
        R"("Run": [{"ID": 7.0, "NAME": "Idle", "remark": {"by": ["Kim"]}}])",
        R"("Run": [{"id": 7, "name": "Idle", "instance_attributes": [{"name": "a", "value": 1}]}])",
        R"("Run": [{"id": 7, "name": "Idle", "instance_attributes": {"a": true, "b": {"value": 1}}}])",
    };
    for (const char* instances : cases) {
        SCOPED_TRACE(instances);
        EXPECT_EQ(TestStore(LabStoreJson(instances)).Instance(L"Run", 7).GetInstanceName().View(), L"Idle");
    }
}

TEST(StoreFile, InstancesWithoutAnIdStayApartAndKeepTheirObjects) {
    const std::string runs = R"("Run": [{"name": "A"}, {"id": -9223372036854775808}, {"name": "B"}])";
    const TestStore store(LabStoreJson(runs));
    const std::vector<ToInstDa*> before = store.Entity(L"Run").GetInstances();
    store.File().Write(LabStoreJson(Replaced(runs, R"("B")", R"("C")")));
    ASSERT_TRUE(store.Get()->Refresh());
    ASSERT_EQ(store.Entity(L"Run").GetInstances(), before);
    EXPECT_EQ(TextsOf(*before[0], L"name") + TextsOf(*before[2], L"name"), L"A|C|");
    EXPECT_EQ(before[0]->CountValues(L"id"), 0u);
}

TEST(StoreFile, BadFilesAreRefused) {
    const std::string good = SmallStoreJson();
    const std::pair<std::string, cErrCodeDa> cases[] = {
        {"", cErrCodeDa::MalformedFile},
        {"[]", cErrCodeDa::MalformedFile},
        {good.substr(0, good.size() / 2), cErrCodeDa::MalformedFile},
        {std::string(1'000'000, '[') + std::string(1'000'000, ']'), cErrCodeDa::MalformedFile},
        {Replaced(good, "Idle", "Id\xff"), cErrCodeDa::MalformedFile},
        {Replaced(good, R"("id": 8)", R"("id": 7)"), cErrCodeDa::MalformedFile},
        {Replaced(good, R"("id": 3, )", R"("id": "3", )"), cErrCodeDa::MalformedFile},
        {Replaced(good, R"("name": "ColdRun")", R"("name": "run")"), cErrCodeDa::MalformedFile},
        {Replaced(good, "i32", "i33"), cErrCodeDa::WrongType},
        {Replaced(good, R"("rank": 1)", R"("rank": 3)"), cErrCodeDa::WrongType},
        {Replaced(good, "6000", R"("6000")"), cErrCodeDa::WrongType},
        {Replaced(good, "6000", "6000.5"), cErrCodeDa::WrongType},
        {Replaced(good, "6000", "[6000]"), cErrCodeDa::WrongType},
        {Replaced(good, "6000", "2147483648"), cErrCodeDa::WrongType},
        {Replaced(good, "2004-02-01", "2004-02-30"), cErrCodeDa::WrongType},
        {Replaced(good, "Project:2", "Channel:2"), cErrCodeDa::WrongType},
        {Replaced(good, "Project:2", "Project:2x"), cErrCodeDa::WrongType},
        {Replaced(good, "Project:2", "Project:99"), cErrCodeDa::DanglingReference},
        {Replaced(good, "Project:2", "Nothing:2"), cErrCodeDa::UnknownEntity},
        {Replaced(good, R"("base": "Run")", R"("base": "Walk")"), cErrCodeDa::UnknownEntity},
        {Replaced(good, R"({"name": "Run",)", R"({"name": "Run", "base": "ColdRun",)"),
         cErrCodeDa::BaseCycle},
    };
    const TempFile file(L"bad.json");
    EXPECT_EQ(CreateStructure()->LoadData(file.Path()), cErrCodeDa::FileNotReadable);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        file.Write(each.first);
        EXPECT_EQ(CreateStructure()->LoadData(file.Path()), each.second);
        IUnknown* store = nullptr;
        EXPECT_EQ(orqOpenStore(file.Path(), &store), HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
    }

    IUnknown* store = nullptr;
    file.Write(Replaced(good, R"("Store")", R"("Other")"));
    EXPECT_EQ(orqOpenStore(file.Path(), &store), HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
    EXPECT_EQ(orqOpenStore(L"", &store), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(orqOpenStore(nullptr, &store), E_POINTER);
    EXPECT_EQ(orqOpenStore(file.Path(), nullptr), E_POINTER);
}

TEST(StoreFile, RefreshKeepsObjectsAndLeavesVanishedOnesSafe) {
    const TestStore store;
    ToInstDa& idle = store.Instance(L"Run", 7);
    ToInstDa& full = store.Instance(L"Run", 8);
    ToEntityDa& cold = store.Entity(L"ColdRun");

    store.File().Write(
        Replaced(LabStoreJson(R"("Run": [{"id": 11}, {"id": 7, "name": "Resting"}])"), "ColdRun", "HotRun"));
    ASSERT_TRUE(store.Get()->Refresh());
    EXPECT_EQ(store.Entity(L"Run").GetInstances().at(1), &idle);
    EXPECT_EQ(idle.GetInstanceName().View(), L"Resting");
    EXPECT_FALSE(store.Structure().Contains(&full));
    EXPECT_EQ(full.GetMyEntity(), nullptr);
    EXPECT_EQ(full.GetInstanceName().View(), L"Full load");
    EXPECT_FALSE(full.GetValue<String>(L"name"));
    EXPECT_EQ(store.Entity(L"Run").GetInstanceById(8), nullptr);
    EXPECT_EQ(store.Structure().GetEntityByName(L"ColdRun"), nullptr);
    EXPECT_EQ(cold.CountInstances(), 0u);

    store.File().Write("{");
    EXPECT_FALSE(store.Get()->Refresh());
    EXPECT_TRUE(store.Structure().Contains(&idle));

    store.File().Write(SmallStoreJson());
    ASSERT_TRUE(store.Get()->Refresh());
    EXPECT_EQ(&store.Instance(L"Run", 8), &full);
    EXPECT_EQ(&store.Entity(L"ColdRun"), &cold);
}

TEST(StoreFile, AsamNamesFollowTheMapsAndTheirChanges) {
    const std::string json = R"({"schema": "Store", "entities": [
        {"name": "aotest"}, {"name": "special", "base": "aotest"},
        {"name": "name_map", "attributes": [{"name": "name", "type": "string"}, {"name": "asam_name", "type": "string"}]},
        {"name": "attribute_map", "base": "name_map", "attributes": [{"name": "entity", "type": "string"}]}],
      "instances": {"name_map": [{"id": 1, "name": "aotest", "asam_name": "Trial"}],
        "attribute_map": [{"id": 1, "entity": "aotest", "name": "children", "asam_name": "Steps"}]}})";
    const TestStore store(json);
    const auto names = store.Structure().CreateAsamGen();
    using enum NameConversionDa;
    EXPECT_EQ(names->ConvertAsamEntName(L"aotest", StoreToAsam).View(), L"Trial");
    EXPECT_EQ(names->ConvertAsamEntName(L"trial", AsamToStore).View(), L"aotest");
    EXPECT_EQ(names->ConvertAsamAttName(store.Entity(L"special"), L"Steps", AsamToStore).View(), L"children");
    EXPECT_EQ(names->ConvertAsamAttName(store.Entity(L"name_map"), L"Steps", AsamToStore).View(), L"Steps");

    store.File().Write(Replaced(json, "Trial", "Test"));
    store.Get()->Refresh();
    EXPECT_EQ(names->ConvertAsamEntName(L"aotest", StoreToAsam).View(), L"Test");
}

TEST(StoreFile, ConfigurationsAreVerifiedAndCanBeExtended) {
    const TestStore store;
    hv::orq::StoreContext& context = *kit::Query<hv::orq::IStoreEx>(store.Get())->GetContext();
    const TempFile wrongType(L"c.json",
                             Replaced(ConfigurationJson(), R"("maxdata":100)", R"("maxdata":"x")"));
    EXPECT_EQ(context.LoadConfiguration(store.File().Path()).code, 1012);
    EXPECT_EQ(context.LoadConfiguration(L"missing.json").code, 1501);
    EXPECT_EQ(context.LoadConfiguration(wrongType.Path()).code, 1501);

    const auto loaded = context.LoadConfiguration(String(SampleConfigurationPath()));
    ASSERT_EQ(loaded.code, 0);
    ToEntityDa& roots = *loaded.structure->GetEntityByName(L"browseroot");
    EXPECT_EQ(TextsOf(*roots.GetInstanceByName(L"Project"), L"browsechildren"), L"runs|");

    ToInstDa& added = *roots.CreateInstance(L"Unit");
    EXPECT_EQ(roots.GetInstanceByName(L"Unit"), &added);
    EXPECT_EQ(added.AddVal(L"browseoptions", L"A"), cErrCodeDa::Ok);
    EXPECT_EQ(added.SetVal(L"browseicon", std::int64_t{10}), cErrCodeDa::Ok);
    EXPECT_EQ(added.AddVal(L"browseoptions", L"B"), cErrCodeDa::Ok);
    EXPECT_EQ(added.SetVal(L"name", L"Units"), cErrCodeDa::Ok);
    EXPECT_EQ(added.SetVal(L"browseicon", L"ten"), cErrCodeDa::WrongType);
    EXPECT_EQ(TextsOf(added, L"browseoptions") + TextsOf(added, L"browseicon"), L"A|B|10|");
    EXPECT_EQ(roots.GetInstanceByName(L"Units"), &added);
}

TEST(StoreFile, TheSampleWritesEveryRelationInBothDirections) {
    const auto store = OpenStoreFile(SampleStorePath());
    int checked = 0;
    for (const ToEntityDa* entity :
         kit::Query<hv::orq::IStoreEx>(store.Get())->GetContext()->GetStructure()->ListEntities()) {
        for (const ToAttributeDa& attribute : entity->GetAttributes()) {
            if (attribute.inverse.IsEmpty()) continue;
            for (ToInstDa* instance : entity->GetInstances()) {
                const auto targets = instance->GetValues<ToInstDa*>(attribute.name).value();
                for (const ToInstDa* target : targets) {
                    const auto back = target->GetValues<ToInstDa*>(attribute.inverse).value();
                    EXPECT_EQ(std::count(back.begin(), back.end(), instance), 1);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace gorq::test
