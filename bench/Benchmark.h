#pragma once

#include <functional>
#include <string_view>

namespace gorq::bench {

// Collects the figures of a run and prints each beside its limit.
class Report {
public:
    // Both times are in milliseconds.
    void Ratio(std::string_view what, double measured, double baseline, double limit);
    void Amount(std::string_view what, double amount, std::string_view unit, double limit);

    bool WithinLimits() const { return withinLimits_; }

private:
    const char* Judge(double figure, double limit);

    bool withinLimits_ = true;
};

// Enters a benchmark into the program:
//     const Benchmark kSorting("lists: sorting", [](Report& report) { ... });
class Benchmark {
public:
    Benchmark(std::string_view name, void (*run)(Report&));

    // Runs those whose name holds the text, in the order of their names.
    static void RunMatching(std::string_view text, Report& report);
};

// The milliseconds that the work takes.
double Time(const std::function<void()>& work);

// The median of what several rounds give. A round sets up untimed and returns the Time of its work.
double Median(const std::function<double()>& round, int rounds = 5);

}  // namespace gorq::bench
