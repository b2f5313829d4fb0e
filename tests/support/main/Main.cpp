#include <windows.h>

#include <ole2.h>

#include <gmock/gmock.h>

#include "support/CrashReport.h"

int wmain(int argc, wchar_t** argv) {
    gorq::test::EndProcessOnCrash();
    testing::InitGoogleMock(&argc, argv);
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
