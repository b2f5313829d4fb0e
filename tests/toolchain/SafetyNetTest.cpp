// The other tests rely on these checks to turn memory faults into failures.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SafetyNet, FreedMemoryIsPoisoned) {
    constexpr size_t kCount = 64;
    constexpr std::uint32_t kPoison = 0xfeeefeee;
    auto block = std::make_unique<std::uint32_t[]>(kCount);
    const void* volatile middle = &block[kCount / 2];
    block.reset();

    std::uint32_t value = 0;
    ASSERT_TRUE(ReadProcessMemory(GetCurrentProcess(), middle, &value, sizeof value, nullptr));
    EXPECT_EQ(value, kPoison);
}

TEST(SafetyNet, AnIndexOutOfRangeEndsTheProgram) {
    std::vector<int> numbers(1);
    EXPECT_DEATH(numbers[numbers.size()] = 1, "Assertion");
}

}  // namespace
