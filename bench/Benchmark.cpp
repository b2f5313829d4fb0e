#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gorq::bench {
namespace {

auto& Benchmarks() {
    static std::map<std::string_view, void (*)(Report&)> benchmarks;
    return benchmarks;
}

}  // namespace

void Report::Ratio(std::string_view what, double measured, double baseline, double limit) {
    const double ratio = measured / baseline;
    std::printf("  %-62s %8.2f x   limit %-5g %-6s (%.1f ms / %.1f ms)\n", std::string(what).c_str(), ratio,
                limit, Judge(ratio, limit), measured, baseline);
    std::fflush(stdout);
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
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(const std::function<double()>& round, int rounds) {
    std::vector<double> figures(rounds);
    std::ranges::generate(figures, round);
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

}  // namespace gorq::bench
