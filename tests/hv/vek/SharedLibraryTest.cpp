/*
 * Checks the exception that carries a Windows error and the wrapper that loads a DLL and looks up
 * its functions. A failed load only leaves the wrapper unloaded, while a failed lookup throws
 * unless the caller asks for null.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include "hv/vek/osdep/SharedLibrary.h"
#include "hv/vek/osdep/WinError.h"

namespace hv::vek::osdep {
namespace {

using testing::AllOf;
using testing::Property;
using testing::StrEq;
using testing::Throws;

TEST(WinError, CarriesTheLastErrorWithItsMessageAndCode) {
    // The constructor picks up the thread's last error, so no other call may come between the two
    // lines.
    SetLastError(ERROR_FILE_NOT_FOUND);
    const WinError known;
    EXPECT_EQ(known.GetOSError(), 2u);
    EXPECT_EQ(known.GetErrorCode(), 7);
    // The system's wording varies, so either ending is accepted.
    EXPECT_THAT(known.what(), testing::AnyOf(testing::EndsWith("found"), testing::EndsWith("specified")));

    // For a code without a system message, both the text and the error code fall back to general
    // ones.
    SetLastError(0x2FFFFFFF);
    const WinError unknown;
    EXPECT_EQ(unknown.GetErrorCode(), 42);
    EXPECT_STREQ(unknown.what(), "Unknown error");
}

TEST(SharedLibrary, ResolvesEntryPointsWhileItIsLoaded) {
    EXPECT_FALSE(SharedLibrary(L"").IsLoaded());
    EXPECT_FALSE(SharedLibrary(L"absent.dll").IsLoaded());

    SharedLibrary library("gorqxml.dll");
    EXPECT_EQ(library.GetSymbol("absent", true), nullptr);
    EXPECT_NE(library.GetSymbol("gorqxmlParse"), nullptr);
    EXPECT_THAT([&] { library.GetSymbol("absent"); },
                Throws<WinError>(AllOf(Property(&WinError::GetOSError, ERROR_PROC_NOT_FOUND),
                                       Property(&WinError::GetFile, StrEq("hv/vek/osdep/SharedLibrary")))));

    library.Unload();
    // A null handle shows that the wrapper held the last reference to the DLL.
    EXPECT_EQ(GetModuleHandleW(L"gorqxml.dll"), nullptr);
    EXPECT_EQ(library.GetSymbol("gorqxmlParse", true), nullptr);
    // An unloaded library reports 9999 in place of a Windows lookup error.
    EXPECT_THAT([&] { library.GetSymbol("gorqxmlParse"); },
                Throws<WinError>(Property(&WinError::GetOSError, 9999)));
}

}  // namespace
}  // namespace hv::vek::osdep
