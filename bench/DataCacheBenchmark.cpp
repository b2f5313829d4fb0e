#include "bench/Benchmark.h"
#include "support/TestStore.h"

namespace gorq::bench {
namespace {

constexpr std::size_t kBlock = 100;
constexpr std::size_t kCalls = 200'000;
// The work is the same for both sizes, where a scan would cost ten times as much. The rest is room for noise.
constexpr double kLimit = 2;

// The calls aim at the end of the entity, which a scan would reach last.
double ReadBlocks(const Quellbase::ToEntityDa& runs) {
    const std::size_t lastBlock = runs.CountInstances() - kBlock;
    return Time([&] {
        for (std::size_t call = 0; call < kCalls; ++call) {
            Require(runs.GetInstances(lastBlock - call % kBlock, kBlock).size() == kBlock, "reading a block");
        }
    });
}

double FindById(const Quellbase::ToEntityDa& runs) {
    const std::size_t lastId = runs.CountInstances();
    return Time([&] {
        for (std::size_t call = 0; call < kCalls; ++call) {
            Require(runs.GetInstanceById(static_cast<std::int64_t>(lastId - call % kBlock)), "finding an id");
        }
    });
}

const Benchmark kDataCache("data cache", [](Report& report) {
    const test::TestStore few(test::BigStoreJson(kFew));
    const test::TestStore many(test::BigStoreJson(kMany));
    report.Compare(
        "a block of 100 from 50,000 / 5,000", [&] { return ReadBlocks(many.Entity(L"Run")); },
        [&] { return ReadBlocks(few.Entity(L"Run")); }, kLimit);
    report.Compare(
        "an id among 50,000 / 5,000", [&] { return FindById(many.Entity(L"Run")); },
        [&] { return FindById(few.Entity(L"Run")); }, kLimit);
});

}  // namespace
}  // namespace gorq::bench
