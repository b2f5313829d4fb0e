#include <nlohmann/json.hpp>

#include "Benchmark.h"
#include "support/TestStore.h"

namespace gorq::bench {
namespace {

using namespace Quellbase;
using test::TestStore;

constexpr int kFew = 10'000;
constexpr int kMany = 100'000;
constexpr std::size_t kBlock = 100;

// The same number of calls, whatever the size of the store.
double BlocksAndLookUps(const TestStore& store) {
    const ToEntityDa& runs = store.Entity(L"Run");
    const std::size_t count = runs.CountInstances();
    return Median([&] {
        return Time([&] {
            for (std::size_t i = 0; i < kMany; ++i) {
                runs.GetInstances(count - kBlock - i % kBlock, kBlock);
                runs.GetInstanceById(static_cast<std::int64_t>(count - i % kBlock));
            }
        });
    });
}

double FilteredPaging(const TestStore& store) {
    ToEntityDa& runs = store.Entity(L"Run");
    ToFilterDa filter;
    filter.AddCriterion({L"name", OperatorDa::DoesNotContain, L"7"});
    filter.AddCriterion({L"project.runs.speed", OperatorDa::Equal, 1});
    return Median([&] {
        runs.SetFilter(filter);
        return Time([&] {
            std::size_t start = 0;
            while (!runs.GetInstances(start, kBlock).empty()) start += kBlock;
        });
    });
}

const Benchmark kDataCache("data cache", [](Report& report) {
    const TestStore few(test::BigStoreJson(kFew));
    const TestStore many(test::BigStoreJson(kMany));

    const std::string text = many.File().Read();
    report.Ratio("opening 100,000 instances / parsing their JSON into a tree",
                 Median([&] { return Time([&] { test::OpenStoreFile(many.File().Path()); }); }),
                 Median([&] { return Time([&] { const auto tree = nlohmann::json::parse(text); }); }), 2);
    report.Ratio("blocks and ids, 100,000 / 10,000 instances", BlocksAndLookUps(many), BlocksAndLookUps(few),
                 2);
    // Linear is 10, and more once the store outgrows the processor's caches; quadratic is 100.
    report.Ratio("filtered paging, 100,000 / 10,000 instances", FilteredPaging(many), FilteredPaging(few),
                 50);
});

}  // namespace
}  // namespace gorq::bench
