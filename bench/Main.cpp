/*
 * Runs the benchmarks whose names contain the first argument, or all of them without one, since an
 * empty text is found in any name; a missed limit, a failed OleInitialize or a standard exception
 * gives a failing exit code.
 */
#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "bench/Benchmark.h"
#include "support/CrashReport.h"

int wmain(int argc, wchar_t** argv) try {
    gorq::test::EndProcessOnCrash();
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    gorq::bench::Report report;
    gorq::bench::Benchmark::RunMatching(argc > 1 ? std::filesystem::path(argv[1]).string() : "", report);
    OleUninitialize();
    return report.WithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
