/*
 * Keeps the registered benchmarks in one map, runs those that a text selects, and times and judges
 * their work. Benchmark objects fill the map as they are constructed. RunMatching then hands one
 * Report to the chosen functions in turn, so a single missed limit marks the whole run.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "support/MessagePump.h"

namespace gorq::bench {
namespace {

// Local to the function, so that the map exists by the time a static Benchmark in another file
// registers itself, whatever the order of initialization. The keys are views: a name has to
// outlive the map, as a literal does.
auto& Benchmarks() {
    static std::map<std::string_view, void (*)(Report&)> benchmarks;
    return benchmarks;
}

// Works on its own copy, so the caller's rounds keep their order. Five times give the third
// smallest, an even count the upper of the middle two, and none at all an exception from at().
double Median(Times times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

}  // namespace

void Report::Ratio(std::string_view what, const Times& measured, const Times& baseline, double limit) {
    const double ratio = Median(measured) / Median(baseline);
    std::printf("  %-62s %8.2f x   limit %-5g %-6s (%.1f ms / %.1f ms)\n", std::string(what).c_str(), ratio,
                limit, Judge(ratio, limit), Median(measured), Median(baseline));
    std::fflush(stdout);
}

void Report::Compare(std::string_view what, const Round& measured, const Round& baseline, double limit) {
    Times measuredTimes;
    Times baselineTimes;
    for (int round = 0; round < kRounds; ++round) {
        measuredTimes.push_back(measured());
        baselineTimes.push_back(baseline());
    }
    Ratio(what, measuredTimes, baselineTimes, limit);
}

void Report::Amount(std::string_view what, double amount, std::string_view unit, double limit) {
    std::printf("  %-62s %8.2f %-3s limit %-5g %s\n", std::string(what).c_str(), amount,
                std::string(unit).c_str(), limit, Judge(amount, limit));
    std::fflush(stdout);
}

const char* Report::Judge(double figure, double limit) {
    if (figure <= limit) return "ok";
    withinLimits_ = false;
    return "MISSED";
}

Benchmark::Benchmark(std::string_view name, void (*run)(Report&)) {
    Benchmarks().emplace(name, run);
}

void Benchmark::RunMatching(std::string_view text, Report& report) {
    for (const auto& [name, run] : Benchmarks()) {
        if (name.find(text) == std::string_view::npos) continue;
        std::printf("%s\n", std::string(name).c_str());
        run(report);
    }
}

double Time(const std::function<void()>& work) {
    test::PumpMessages();
    const auto start = std::chrono::steady_clock::now();
    work();
    test::PumpMessages();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("not done: ") + what);
}

}  // namespace gorq::bench
