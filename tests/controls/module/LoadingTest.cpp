// Each case runs in a process of its own, in which the module is not loaded yet.

#include <GorqLib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/FindExport.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

// Differs from 0 and from Require's EXIT_FAILURE, so neither an ordinary end nor a failed check
// can pass for a completed scenario.
constexpr int kPassed = 42;

// Ends the process from whichever thread finds the failure, without running destructors or exit
// handlers, so that a broken state cannot hang the clean-up. A GoogleTest assertion would not stop
// the scenario.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fputs(what, stderr);
    std::_Exit(EXIT_FAILURE);
}

// Joining at once makes the work a step in a strict sequence: the thread is gone when this
// returns, and work may capture the caller's locals by reference.
void OnNewThread(const std::function<void()>& work) {
    std::thread(work).join();
}

// The call fails on a thread without COM and, unlike a trial CoInitializeEx, leaves the thread's
// state as it was.
bool IsComInitialised() {
    kit::ComPtr<IUnknown> context;
    return SUCCEEDED(CoGetObjectContext(IID_PPV_ARGS(context.GetAddressOf())));
}

// GetModuleHandleW does not raise the module's reference count, so asking does not keep it loaded.
bool IsLoaded(const wchar_t* library) {
    return GetModuleHandleW(library) != nullptr;
}

// The module's entry runs under the loader lock, so OLE starts with the first call into the module and ends
// with the last one, whichever they are.
void StartAndEndWithTheCalls() {
    using Step = std::function<void(HMODULE)>;
    // The inner lambda copies its values because the step runs long after this call has returned.
    const auto answer = [](const char* name, HRESULT expected) {
        return [name, expected](HMODULE module) {
            Require(FindExport<HRESULT()>(module, name)() == expected, name);
        };
    };
    const auto call = [&](const char* name) { return answer(name, S_OK); };
    const Step startCore = [](HMODULE module) { FindExport<long()>(module, "gorqInit")(); };
    const Step stopCore = [](HMODULE module) { FindExport<long()>(module, "gorqCleanup")(); };
    // The factory is released when the step ends, so if OLE is still running afterwards, it is not
    // because a class object is alive.
    const Step getClassObject = [](HMODULE module) {
        kit::ComPtr<IClassFactory> factory;
        FindExport<decltype(DllGetClassObject)>(module, "DllGetClassObject")(
            __uuidof(ORQTreeNodeBrowser), IID_PPV_ARGS(factory.GetAddressOf()));
        Require(factory.Get() != nullptr, "the class object is there");
        Require(IsComInitialised(), "the class object is used with OLE");
    };
    // After its calls each host must have OLE running. The list at the same index in ends must
    // then shut it down, so the two tables have to keep the same length and order.
    const struct {
        std::vector<Step> calls;
        const char* what;
    } hosts[] = {
        {{startCore, startCore, stopCore}, "the exports' start keeps OLE"},
        {{getClassObject}, "a class object keeps OLE"},
        {{getClassObject, call("DllCanUnloadNow"), startCore}, "a new call starts again"},
        {{startCore, answer("DllCanUnloadNow", S_FALSE)}, "a start that is open keeps the module"},
    };
    // The first host has two starts and one stop behind it, so one more stop ends the use. The
    // second never started the core by an export, so there DllCanUnloadNow has to end it with
    // S_OK.
    const std::vector<Step> ends[] = {{stopCore}, {call("DllCanUnloadNow")}, {stopCore}, {stopCore}};
    for (size_t i = 0; i < std::size(hosts); ++i) {
        HMODULE module = LoadLibraryW(L"gorq.dll");
        Require(!IsComInitialised(), "loading alone initialises nothing");
        for (const Step& step : hosts[i].calls) step(module);
        Require(IsComInitialised(), hosts[i].what);
        for (const Step& step : ends[i]) step(module);
        Require(!IsComInitialised(), "the last call ends OLE");
        call("DllRegisterServer")(module);
        Require(!IsComInitialised(), "registration is a first and last call");
        FreeLibrary(module);
        // Fails if any step left a reference to the module behind, which would also spoil the next
        // round's check that loading alone starts nothing.
        Require(!IsLoaded(L"gorq.dll"), "the module goes");
    }
}

// Only the thread that began a use may end it: another would run the end handlers away from the windows they
// close, and leave the first thread's OLE initialised for good.
void EndOnTheThreadThatBegan() {
    HMODULE module = LoadLibraryW(L"gorq.dll");
    const auto canUnload = [module] { return FindExport<HRESULT()>(module, "DllCanUnloadNow")(); };
    // Each cycle leaves its use open, so the S_OK further down has to settle all three at once. If
    // the initialisations piled up per cycle, OLE would still be running at the end.
    for (int cycle = 0; cycle < 3; ++cycle) {
        kit::ComPtr<IClassFactory> factory;
        FindExport<decltype(DllGetClassObject)>(module, "DllGetClassObject")(
            __uuidof(ORQTreeNodeBrowser), IID_PPV_ARGS(factory.GetAddressOf()));
        kit::ComPtr<IUnknown> control;
        factory->CreateInstance(nullptr, IID_PPV_ARGS(control.GetAddressOf()));
        Require(control.Get() != nullptr, "the control is made");
        // With control and factory released, the S_FALSE below cannot be put down to a live
        // object; what remains is the wrong thread asking.
        control.Reset();
        factory.Reset();
        OnNewThread([&] { Require(canUnload() == S_FALSE, "another thread leaves the use open"); });
    }
    FindExport<long()>(module, "gorqInit")();
    // Start and stop are balanced in number here, but not in thread, so the stop must not take OLE
    // away from this thread.
    OnNewThread([module] { FindExport<long()>(module, "gorqCleanup")(); });
    Require(IsComInitialised(), "another thread's last stop leaves OLE too");
    Require(canUnload() == S_OK, "the thread that began the use ends it");
    Require(!IsComInitialised(), "as balanced as it began");
    FreeLibrary(module);
}

void LoadAndFreeInTheMultithreadedApartment() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // No export is called between loading and freeing, so the apartment must be left exactly as
    // the host set it up.
    FreeLibrary(LoadLibraryW(L"gorq.dll"));
    Require(IsComInitialised(), "the host's initialisation stays");
}

void FreeOnAnotherThread() {
    HMODULE module = LoadLibraryW(L"gorq.dll");
    OnNewThread([module] {
        // This initialisation belongs to the freeing thread, not to the loading one, and unloading
        // must not undo it.
        OleInitialize(nullptr);
        FreeLibrary(module);
        Require(IsComInitialised(), "the other thread's initialisation stays");
    });
}

void UnloadWhenUnused() {
    OleInitialize(nullptr);
    // The second round loads the module afresh after a real unload.
    for (int round = 0; round < 2; ++round) {
        // Declared outside the inner block so that it outlives the control it came from.
        kit::ComPtr<ITNBBrowseTree> tree;
        {
            HostedBrowser host;
            host.Open(OpenStoreFile(SampleStorePath()).Get(), SampleConfigurationPath());
            tree = host.BrowseTree();
            Get(host.Control(), &IORQTreeNodeBrowser::get_Font);
        }
        // A delay of 0 asks COM to unload at once rather than after its usual waiting time, which
        // the check right below depends on.
        CoFreeUnusedLibrariesEx(0, 0);
        Require(IsLoaded(L"gorq.dll"), "a dead sub-object still holds the module");
        tree.Reset();
        CoFreeUnusedLibrariesEx(0, 0);
        Require(!IsLoaded(L"gorq.dll"), "nothing holds the module any more");
    }
}

void CountStarts() {
    OleInitialize(nullptr);
    // Adds a start and takes it back; the answer of gorqCleanup is then the number of starts still
    // open: 0 before any control, 2 with both alive.
    const auto openStarts = [] {
        FindExport<long()>(L"gorq.dll", "gorqInit")();
        return FindExport<long()>(L"gorq.dll", "gorqCleanup")();
    };
    Require(openStarts() == 0, "loading does not start the core");
    auto first = CreateControl(__uuidof(ORQTreeNodeBrowser));
    auto second = CreateControl(__uuidof(ORQPropertyList));
    Require(openStarts() == 2, "each control starts it");
    first.Reset();
    second.Reset();
    Require(openStarts() == 0, "each control stops it");
}

// OLE's drag and drop is not to be had on that thread.
void HostOnAThreadThatDidNotLoadIt() {
    // The loading thread has ended before the control is created, so nothing may depend on it any
    // more.
    OnNewThread([] { LoadLibraryW(L"gorq.dll"); });
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HostedBrowser host;
    host.Open(OpenStoreFile(SampleStorePath()).Get(), SampleConfigurationPath());
    host.Expand({L"Engine lab"});
    // Copy and paste are only to be survived on a thread set up with CoInitializeEx instead of
    // OleInitialize; what is checked afterwards is that the tree still has its rows.
    PressKey('C', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    Require(host.Outline().size() > 1, "the tree opens");
}

// COM gives the control a thread of its own, and builds the proxies from the type library.
void CallFromTheMultithreadedApartment() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    kit::ComPtr<IORQTreeNodeBrowser> browser;
    CoCreateInstance(__uuidof(ORQTreeNodeBrowser), nullptr, CLSCTX_INPROC_SERVER,
                     IID_PPV_ARGS(browser.GetAddressOf()));
    // IClientSecurity is answered by COM's proxy, so the query shows that the calls below really
    // cross apartments instead of reaching the object directly.
    Require(browser.Get() && kit::Query<IClientSecurity>(browser.Get()), "the host gets a proxy");
    const auto tree = Get(browser, &IORQTreeNodeBrowser::get_BrowseTree);
    tree->put_SortBehavior(eNoSort);
    Require(Get(tree, &ITNBBrowseTree::get_SortBehavior) == eNoSort, "enumerations pass");
    const auto list = Get(browser, &IORQTreeNodeBrowser::get_SearchList);
    list->put_Caption(kit::Bstr(L"Found").Get());
    Require(Get(list, &ITNBAttributeList::get_Caption) == L"Found", "texts pass");
    // A positive HRESULT counts as success, so the exact value has to be compared to see that the
    // proxy passes it on and does not flatten it to S_OK.
    Require(browser->OpenStore(tree.Get(), nullptr) == 160, "positive codes pass");
    Require(Get(browser, &IORQTreeNodeBrowser::get_Font).Get(), "the font passes");
}

void EndWithLiveObjects() {
    OleInitialize(nullptr);
    HostedBrowser host;
    host.Open(OpenStoreFile(SampleStorePath()).Get(), SampleConfigurationPath());
    host.Expand({L"Engine lab"});
    // Exits with the host and its store still open; no destructor of this function runs, so the
    // module has to go down with live objects.
    ExitProcess(kPassed);
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the ending should
// survive a renaming.
TEST(LoadingDeathTest, NeitherHangsNorCrashesNorUpsetsTheHost) {
    for (void (*scenario)() :
         {StartAndEndWithTheCalls, EndOnTheThreadThatBegan, LoadAndFreeInTheMultithreadedApartment,
          FreeOnAnotherThread, UnloadWhenUnused, CountStarts, HostOnAThreadThatDidNotLoadIt,
          CallFromTheMultithreadedApartment, EndWithLiveObjects}) {
        // The comma makes scenario and exit one statement. ExitProcess is reached only if the
        // scenario returns; a failed Require or a crash ends the process with another code. The
        // scenario gets a new thread, so COM set up on the main thread does not reach it.
        EXPECT_EXIT((OnNewThread(scenario), ExitProcess(kPassed)), testing::ExitedWithCode(kPassed), "");
    }
}

}  // namespace
}  // namespace gorq::test
