// Each case runs in a process of its own, in which the module is not loaded yet.

#include <GorqLib.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support/HostedBrowser.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

constexpr int kPassed = 42;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fputs(what, stderr);
    std::_Exit(EXIT_FAILURE);
}

void OnNewThread(const std::function<void()>& work) {
    std::thread(work).join();
}

bool IsComInitialised() {
    kit::ComPtr<IUnknown> context;
    return SUCCEEDED(CoGetObjectContext(IID_PPV_ARGS(context.GetAddressOf())));
}

bool IsLoaded(const wchar_t* library) {
    return GetModuleHandleW(library) != nullptr;
}

void LoadAndFree() {
    for (int round = 0; round < 2; ++round) {
        HMODULE module = LoadLibraryW(L"gorq.dll");
        Require(IsComInitialised(), "loading initialises OLE");
        FreeLibrary(module);
        Require(!IsLoaded(L"gorq.dll") && !IsComInitialised(), "freeing undoes it");
    }
}

void LoadAndFreeInTheMultithreadedApartment() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    FreeLibrary(LoadLibraryW(L"gorq.dll"));
    Require(IsComInitialised(), "the host's initialisation stays");
}

void FreeOnAnotherThread() {
    HMODULE module = LoadLibraryW(L"gorq.dll");
    OnNewThread([module] {
        OleInitialize(nullptr);
        FreeLibrary(module);
        Require(IsComInitialised(), "the other thread's initialisation stays");
    });
}

void UnloadWhenUnused() {
    OleInitialize(nullptr);
    for (int round = 0; round < 2; ++round) {
        kit::ComPtr<ITNBBrowseTree> tree;
        {
            HostedBrowser host;
            host.Open(OpenStoreFile(SampleStorePath()).Get(), SampleConfigurationPath());
            tree = host.BrowseTree();
            Get(host.Control(), &IORQTreeNodeBrowser::get_Font);
        }
        CoFreeUnusedLibrariesEx(0, 0);
        Require(IsLoaded(L"gorq.dll"), "a dead sub-object still holds the module");
        tree.Reset();
        CoFreeUnusedLibrariesEx(0, 0);
        Require(!IsLoaded(L"gorq.dll"), "nothing holds the module any more");
    }
}

void CountStarts() {
    OleInitialize(nullptr);
    const auto openStarts = [module = LoadLibraryW(L"gorq.dll")] {
        const auto call = [&](const char* name) {
            return reinterpret_cast<long (*)()>(reinterpret_cast<void*>(GetProcAddress(module, name)))();
        };
        call("gorqInit");
        return call("gorqCleanup");
    };
    Require(openStarts() == 0, "loading does not start the core");
    auto first = CreateControl(__uuidof(ORQTreeNodeBrowser));
    auto second = CreateControl(__uuidof(ORQPropertyList));
    Require(openStarts() == 2, "each control starts it");
    first.Reset();
    second.Reset();
    Require(openStarts() == 0, "each control stops it");
}

void EndWithLiveObjects() {
    OleInitialize(nullptr);
    HostedBrowser host;
    host.Open(OpenStoreFile(SampleStorePath()).Get(), SampleConfigurationPath());
    host.Expand({L"Engine lab"});
    ExitProcess(kPassed);
}

TEST(LoadingDeathTest, NeitherHangsNorCrashesNorUpsetsTheHost) {
    for (void (*scenario)() : {LoadAndFree, LoadAndFreeInTheMultithreadedApartment, FreeOnAnotherThread,
                               UnloadWhenUnused, CountStarts, EndWithLiveObjects}) {
        EXPECT_EXIT((OnNewThread(scenario), ExitProcess(kPassed)), testing::ExitedWithCode(kPassed), "");
    }
}

}  // namespace
}  // namespace gorq::test
