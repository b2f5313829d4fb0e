#include <stdexcept>

#include "Benchmark.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::bench {
namespace {

constexpr int kFew = 5'000;
constexpr int kMany = 50'000;

double ReadingMarkedElements(int runs) {
    const test::TestStore store(test::BigStoreJson(runs));
    const test::TestConfiguration configuration(
        {.levels = {"Run"}, .browseOptions = {"SHOW_META_INFO"}, .maxData = runs});
    test::HostedBrowser host;
    host.Events().Disconnect();
    host.Open(store.Get(), configuration.Path());
    host.Expand({L"Engine lab", L"Run"});
    test::PressKey(VK_SPACE);

    const auto marked = test::Get(host.Control(), &IORQTreeNodeBrowser::get_MarkedElements);
    if (test::Get(marked, &ITNBElements::get_Count) != runs)
        throw std::runtime_error("not all runs are marked");
    return Median([&] {
        return Time([&] {
            for (long index = 1; index <= runs; ++index) {
                kit::ComPtr<ITNBElement> element;
                kit::ThrowIfFailed(marked->Item(index, element.GetAddressOf()));
            }
        });
    });
}

const Benchmark kMarkedElements("control: marked elements", [](Report& report) {
    report.Ratio("reading 50,000 by index against 5,000", ReadingMarkedElements(kMany),
                 ReadingMarkedElements(kFew), 15);
});

}  // namespace
}  // namespace gorq::bench
