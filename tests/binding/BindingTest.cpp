#include <stdexcept>

#include <gmock/gmock.h>

#include "ScratchMachineKey.h"
#include "binding/BinDir.h"
#include "binding/LazyLibrary.h"
#include "binding/Status.h"
#include "support/TempFile.h"

namespace gorq {
namespace {

using hv::orq::ErrorCode;
using testing::HasSubstr;

TEST(Exception, NamesTheLineThatRaisedIt) {
    const int line = __LINE__ + 2;
    try {
        hv::orq::RaiseIfNull<int>(nullptr, L"no number", ErrorCode::InvalidArgument);
        FAIL();
    } catch (const hv::orq::Exception& error) {
        EXPECT_EQ(error.GetCode(), -1010);
        EXPECT_EQ(error.GetText().View(), L"(" + std::to_wstring(line) + L"): no number");
    }
}

TEST(Status, FollowsTheConvention) {
    const int object = 0;
    const struct {
        const void* object;
        long before;
        bool raises;
        long after;
        int result;
    } cases[] = {
        {&object, 0, false, 0, 7},  {&object, 5, false, 5, 7},     {&object, 5, true, -3001, 0},
        {&object, -1, true, -1, 0}, {nullptr, 5, false, -1010, 0}, {nullptr, -3, false, -3, 0},
    };
    for (const auto& c : cases) {
        long status = c.before;
        const int result = CallWithStatus(c.object, &status, [&] {
            if (c.raises) hv::orq::RaiseOrqError(L"", ErrorCode::Canceled);
            return 7;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(status, c.after);
    }

    const auto failOtherwise = [] { throw std::logic_error(""); };
    long status = 0;
    EXPECT_NO_THROW(CallWithStatus(nullptr, failOtherwise));
    EXPECT_THROW(CallWithStatus(&status, failOtherwise), std::logic_error);
}

TEST(BinDir, EndsInABackslashOrIsEmpty) {
    test::ScratchMachineKey registry;
    EXPECT_TRUE(GetBinDir().IsEmpty());
    const std::wstring longest(999, L'x');
    const std::wstring cases[][2] = {{L"C:\\bin", L"C:\\bin\\"},
                                     {L"C:\\bin\\", L"C:\\bin\\"},
                                     {L"", L""},
                                     {longest, longest + L'\\'},
                                     {longest + L'x', L""}};
    for (const auto& c : cases) {
        registry.SetBinDir(c[0]);
        EXPECT_EQ(GetBinDir().View(), c[1]);
    }
}

TEST(LazyLibrary, PrefersTheInstallationFolderAndNamesAMissingEntryPoint) {
    const test::TempFile installed(L"gorqxml.dll");
    ASSERT_TRUE(CopyFileW(L"gorqxml.dll", installed.Path(), TRUE));
    test::ScratchMachineKey registry;
    registry.SetBinDir(installed.Folder());

    static constinit LazyLibrary library("gorqxml.dll");
    static constinit LazyEntryPoint<void()> absent(library, "absent");
    EXPECT_THAT([] { absent(); }, testing::ThrowsMessage<LazyBindingError>(
                                      AllOf(HasSubstr("gorqxml.dll"), HasSubstr("absent"))));
    EXPECT_NE(GetModuleHandleW(installed.Path()), nullptr);
    UnloadDelayLoadedDlls();
}

}  // namespace
}  // namespace gorq
