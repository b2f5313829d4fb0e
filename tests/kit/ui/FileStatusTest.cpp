#include <windows.h>

#include <winioctl.h>

#include <gtest/gtest.h>

#include "kit/ui/FileStatus.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

constexpr std::uint64_t kFourGiB = std::uint64_t{1} << 32;

// Makes the file hold `size` bytes, sparse where the file system allows it, and sets its time of writing.
void Resize(const wchar_t* path, std::uint64_t size, std::uint64_t writeTime) {
    const HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD returned = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    EXPECT_TRUE(
        SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = static_cast<LONGLONG>(size)}, nullptr, FILE_BEGIN));
    EXPECT_TRUE(SetEndOfFile(file));
    const FILETIME time = {static_cast<DWORD>(writeTime), static_cast<DWORD>(writeTime >> 32)};
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
}

TEST(FileStatus, GivesTheWholeSizeAndTheTimeOfWritingOrNothing) {
    const TempFile file(L"data.bin");
    EXPECT_FALSE(kit::GetFileStatus(file.Path()));
    EXPECT_TRUE(kit::GetFileStatus(file.Folder()));

    // A size whose low 32 bits are 0 is no empty file.
    constexpr std::uint64_t kWriteTime = 0x01D9'0000'1234'5678;
    for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{7}, kFourGiB}) {
        Resize(file.Path(), size, kWriteTime);
        const std::optional<kit::FileStatus> status = kit::GetFileStatus(file.Path());
        ASSERT_TRUE(status) << size;
        EXPECT_EQ(status->size, size);
        EXPECT_EQ(status->lastWriteTime, kWriteTime);
    }
}

}  // namespace
}  // namespace gorq::test
