#include "support/CrashReport.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <span>
#include <utility>

namespace gorq::test {
namespace {

constexpr UINT kCrashExitCode = 3;
constexpr size_t kMaxFrames = 48;

std::function<std::string()> describeCrash;

HMODULE ModuleAt(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

void PrintFrame(const void* address) {
    const HMODULE module = ModuleAt(address);
    std::array<char, MAX_PATH> path{"?"};
    if (module) GetModuleFileNameA(module, path.data(), path.size());
    std::fprintf(stderr, "  at %s+0x%llx\n", PathFindFileNameA(path.data()),
                 reinterpret_cast<UINT_PTR>(address) - reinterpret_cast<UINT_PTR>(module));
}

void EndWithStackTrace() {
    std::array<void*, kMaxFrames> frames{};
    const size_t count = RtlCaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
    for (const void* frame : std::span(frames).first(count)) PrintFrame(frame);
    if (const auto describe = std::exchange(describeCrash, {})) std::fputs(describe().c_str(), stderr);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "Crash: exception 0x%08lx\n", exception->ExceptionRecord->ExceptionCode);
    PrintFrame(exception->ExceptionRecord->ExceptionAddress);
    EndWithStackTrace();
    return EXCEPTION_CONTINUE_SEARCH;
}

// These modules probe pointers on purpose and handle the fault themselves.
bool IsProbe(const void* address) {
    const std::array probing{L"ntdll.dll", L"kernel32.dll", L"kernelbase.dll"};
    const HMODULE module = ModuleAt(address);
    return std::ranges::any_of(probing,
                               [&](const wchar_t* name) { return GetModuleHandleW(name) == module; });
}

LONG WINAPI OnFirstChanceException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const bool fatal =
        record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ||
        record.ExceptionCode == EXCEPTION_INT_DIVIDE_BY_ZERO ||
        record.ExceptionCode == EXCEPTION_STACK_OVERFLOW ||
        (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && !IsProbe(record.ExceptionAddress));
    return fatal ? OnUnhandledException(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void EndProcessOnCrash() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    AddVectoredExceptionHandler(0, OnFirstChanceException);
    SetUnhandledExceptionFilter(OnUnhandledException);
    std::signal(SIGABRT, [](int) { EndWithStackTrace(); });
}

void DescribeCrashesWith(std::function<std::string()> describe) {
    describeCrash = std::move(describe);
}

}  // namespace gorq::test
