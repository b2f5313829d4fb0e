#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace gorq::bench {

// The sizes that most benchmarks compare, and what the larger one may cost: linear is 10, quadratic 100.
inline constexpr int kFew = 5'000;
inline constexpr int kMany = 50'000;
inline constexpr double kGrowthLimit = 15;

inline constexpr int kRounds = 5;

// In milliseconds, one for each round.
using Times = std::vector<double>;
// Sets up untimed, and gives the Time of its work.
using Round = std::function<double()>;

// Collects the figures of a run and prints each beside its limit. The two sides of a ratio should take
// turns, so that a change in the machine's load hits both.
class Report {
public:
    // The ratio of the medians.
    void Ratio(std::string_view what, const Times& measured, const Times& baseline, double limit);
    // The same, for times that are yet to be taken.
    void Compare(std::string_view what, const Round& measured, const Round& baseline, double limit);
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

// The milliseconds that the work takes, with the painting that it causes and no other.
double Time(const std::function<void()>& work);

// Ends the run when work that was timed has not been done.
void Require(bool done, const char* what);

}  // namespace gorq::bench
