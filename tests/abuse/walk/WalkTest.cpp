// By default a short walk. The environment can ask for a longer one, or for the one that has failed:
//
//     GORQ_WALK_SEED=100 GORQ_WALK_SEEDS=50 GORQ_WALK_STEPS=2000 scripts/test -R abuse_walk -V
//
// takes 2,000 steps with each of the seeds 100 to 149. Mind the time-out that CTest gives every test. The
// walks that once found a fault are walked as well.

#include <cstdio>

#include <gtest/gtest.h>

#include "abuse/walk/Walk.h"
#include "kit/ole/ModuleUse.h"
#include "support/Environment.h"

namespace gorq::test {
namespace {

void Print(const Tallies& tallies) {
    std::printf("%-26s %9s %9s %9s\n", "action", "runs", "effects", "callbacks");
    for (const auto& [name, tally] : tallies)
        std::printf("%-26s %9d %9d %9d\n", name.c_str(), tally.runs, tally.effects, tally.callbacks);
}

void WalkWith(int seed, int steps, Tallies& tallies) {
    // A walk that hangs can report nothing.
    std::printf("Walking with seed %d\n", seed);
    std::fflush(stdout);
    Walk walk(seed, tallies);
    int step = 0;
    while (step < steps && walk.Step()) ++step;
    EXPECT_EQ(step, steps) << walk.Report();
}

TEST(Abuse, TreesListsAndCollectionsAgreeWhateverUserAndHostDo) {
    // The control is linked into this program, so that its panes can be reached.
    // The walk stays within the use that an empty call into the module begins.
    kit::ModuleUse::Run([] {});
    const int firstSeed = NumberFromEnvironment("GORQ_WALK_SEED", 1);
    const int seeds = NumberFromEnvironment("GORQ_WALK_SEEDS", 8);
    const int steps = NumberFromEnvironment("GORQ_WALK_STEPS", 400);

    Tallies tallies;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) WalkWith(seed, steps, tallies);
    Print(tallies);
    // A walk whose clicks all miss would find nothing wrong either.
    constexpr int kManyRuns = 50;
    for (const auto& [name, tally] : tallies) EXPECT_GE(tally.effects, tally.runs / kManyRuns * 5) << name;
    kit::ModuleUse::End();
}

// Each walk that once found a fault, as far as the step at which it found it.
struct FoundFault {
    int seed;
    int steps;
};

constexpr FoundFault kFoundFaults[] = {
    // A refresh left an open item without the items of its node's children. Since a refresh reports what it
    // does to the selection, the first two walk another way; the others still lead to that fault.
    {5013, 774},
    {5065, 901},
    {5227, 117},
    {5334, 401},
    {5376, 360},
    {5390, 445},
    // One at a time, a click kept an earlier instance that no tree showed any more.
    {70343, 823},
    // Multiple selection switched on took a mark from an instance whose twins showed its group with
    // different children loaded.
    {120374, 148},
    // A refresh of a branch took a twin of a group away with its children, and the group kept the mark that
    // they had given it.
    {160031, 247},
};

TEST(Abuse, WalksThatOnceFoundAFaultFindNoneNow) {
    kit::ModuleUse::Run([] {});
    Tallies tallies;
    for (const FoundFault& fault : kFoundFaults) WalkWith(fault.seed, fault.steps, tallies);
    kit::ModuleUse::End();
}

}  // namespace
}  // namespace gorq::test
