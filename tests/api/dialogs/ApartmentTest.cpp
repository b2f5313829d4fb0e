// The dialogs from a thread of the multithreaded apartment, where COM hands out apartment-bound controls only
// as proxies to another thread.

#include <windows.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "BrowserHost.h"
#include "kit/ole/ComObject.h"
#include "product/core/IAuthentication.h"

namespace gorq::test {
namespace {

using Apartment = BrowserHost;

// Accepts any user and password, since it returns without throwing.
struct AnyAuthentication : kit::ComObject<hv::orq::IAuthentication> {
    void Authenticate(const String& /*user*/, const String& /*password*/) override {}
};

// Runs `call` on a new thread of the multithreaded apartment and cancels what dialog it shows. A call that
// hangs fails the test and ends the process, since its thread cannot be taken back.
void RunInTheMultithreadedApartment(const char* what, const std::function<void()>& call) {
    constexpr auto kPatience = std::chrono::seconds(30);
    // A thread can only be joined, without a limit of time. The task's future is what lets the
    // caller wait for 30 seconds and then give up.
    std::packaged_task<void()> task([&] {
        // The apartment belongs to the thread, so it is entered and left here, around the call,
        // and not by the test's own thread.
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        DriveDialog(call, Cancel);
        CoUninitialize();
    });
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    if (done.wait_for(kPatience) == std::future_status::timeout) {
        ADD_FAILURE() << what << " hangs";
        // _Exit flushes no streams, so the message has to go out first. It runs no destructors
        // either, which matters here: that of a std::thread still joinable would call
        // std::terminate.
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    thread.join();
}

// Calls the dialogs both through the exported functions and through the IDialogs object, each on a
// thread of its own. The arguments are captured by reference, so they have to outlive every call;
// joining the thread before the next round sees to that.
TEST_F(Apartment, NoDialogHangsInTheMultithreadedApartment) {
    const String atf = L"ATF";
    String empty;
    String name;
    String type;
    String parameter;
    unsigned long filterIndex = 0;
    const auto authentication = kit::MakeCom<AnyAuthentication>();
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"gorqShowTreeNodeBrowser",
         [&] {
             kit::Adopt(gorqShowTreeNodeBrowser(browsed, &title, &configurationFile, &settingsFile, nullptr,
                                                &status));
         }},
        {"gorqShowDataStoreBrowser", [&] { gorqShowDataStoreBrowser(&name, &type, &parameter, &status); }},
        {"gorqEditDataStoreParameter",
         [&] { gorqEditDataStoreParameter(&name, &atf, &parameter, &empty, &status); }},
        {"gorqVerifyAuthentication",
         [&] {
             String password = L"<pwd></pwd>";
             gorqVerifyAuthentication(authentication.Get(), &name, &atf, &password, &status);
         }},
        {"gorqGetFilename",
         [&] {
             // The caller owns the returned string. Deleting a null pointer does nothing, so a
             // cancelled dialog needs no case of its own.
             delete gorqGetFilename(&empty, &filterIndex, &atf, &empty, &empty, &empty, &empty, 0, &status);
         }},
        {"IDialogs::ShowTreeNodeBrowser",
         [&] {
             kit::Adopt(gorqDialogsShowTreeNodeBrowser(dialogs.Get(), browsed, &title, &configurationFile,
                                                       &settingsFile, nullptr, &status));
         }},
        {"IDialogs::ShowDataStoreBrowser",
         [&] { gorqDialogsShowDataStoreBrowser(dialogs.Get(), &name, &type, &parameter, &status); }},
        {"IDialogs::EditDataStoreParameter",
         [&] { gorqDialogsEditDataStoreParameter(dialogs.Get(), &name, &atf, &parameter, &empty, &status); }},
        {"IDialogs::GetFilename",
         [&] {
             delete gorqDialogsGetFilename(dialogs.Get(), &empty, &filterIndex, &atf, &empty, &empty, &empty,
                                           &empty, 0, &status);
         }},
    };
    for (const auto& [what, call] : calls) {
        // A negative status or a text left by the previous call must not pass for a result of this
        // one.
        status = 0;
        name = type = parameter = L"";
        RunInTheMultithreadedApartment(what, call);
        EXPECT_LT(status, 0) << what << " gives a failure, or the cancelled dialog's";
    }
}

}  // namespace
}  // namespace gorq::test
