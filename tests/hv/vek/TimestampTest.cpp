/*
 * Pins down Timestamp as a 128-bit signed fixed-point count of seconds from the start of 1904,
 * with 64 bits of whole seconds and 64 bits of fraction. The first test compares the raw words.
 * The others go through the public conversions: each builds a value from seconds, calendar fields
 * or a tm and compares it with the expected value or turns it back. The lowest and highest values
 * stand for minus and plus infinity.
 */
#include <algorithm>
#include <bit>
#include <limits>

#include <gtest/gtest.h>

#include "hv/vek/Timestamp.h"

namespace hv::vek {
namespace {

using Words = std::array<std::uint32_t, 4>;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Timestamp, HasTheSharedLayout) {
    const struct {
        Timestamp time;
        // The low word comes first: two words of fraction, then two of seconds in two's
        // complement. The fraction counts upwards, so -0.5 is stored as -1 second plus 0x80000000
        // in the upper fraction word, which is a half.
        Words words;
    } cases[] = {
        {Timestamp(), {0, 0, 0, 0x80000000}},
        {Timestamp::FromSeconds(-kInfinity), {0, 0, 0, 0x80000000}},
        {Timestamp::FromSeconds(kInfinity), {~0u, ~0u, ~0u, 0x7FFFFFFF}},
        {Timestamp::FromSeconds(-0.5), {0, 0x80000000, ~0u, ~0u}},
        {Timestamp::FromSeconds(-2), {0, 0, ~1u, ~0u}},
        {Timestamp::FromSeconds(0x1p32 + 0.25), {0, 0x40000000, 0, 1}},
        {Timestamp::FromDateTime({1904, 1, 1, 0, 0, 1, 500}), {0, 0x80000000, 1, 0}},
        {Timestamp::FromDateTime({1970, 1, 1}), {0, 0, 2082844800, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(std::bit_cast<Words>(c.time), c.words);
    EXPECT_EQ(Timestamp::FromDateTime({0, 1, 1}).GetSeconds(), -60084288000);
    // The fraction here is all ones, 1 - 2^-64, which a double cannot hold. Rounding to nearest
    // would give 1.0, so the conversion has to stay below it.
    EXPECT_LT(Timestamp::FromSeconds(kInfinity).GetFraction(), 1.0);
}

TEST(Timestamp, AddCarriesBetweenFractionAndSeconds) {
    const double cases[][3] = {{1.75, 0.5, 2.25}, {-0.25, 0.25, 0}, {2, -2.5, -0.5}};
    Timestamp time;
    for (const auto& [seconds, subseconds, sum] : cases) {
        // The result is the sum of the two arguments and nothing of the earlier value stays: the
        // second case gives 0, not 2.25. In the third, 2 - 2.5 has to borrow a second.
        time.Add(seconds, subseconds);
        EXPECT_EQ(time, Timestamp::FromSeconds(sum)) << sum;
    }
}

TEST(Timestamp, CalendarFieldsComeBack) {
    const DateTime cases[] = {
        {2000, 2, 29, 12}, {1903, 12, 31, 23, 59, 59, 999, 999, 999}, {0, 1, 1, 5, 6, 7}, {0, 2, 29},
        {1, 1, 1},         {2003, 12, 24, 10, 5, 9, 123, 1, 1},       {32000, 12, 31}};
    for (const DateTime& fields : cases) {
        EXPECT_EQ(Timestamp::FromDateTime(fields).ToDateTime(), fields) << fields.year;
    }
}

TEST(Timestamp, FieldsOutOfRangeAreClampedOrRunOver) {
    // Month and day are clamped first, then the time is added. So 2001, 13, 32, 25 becomes 31
    // December plus 25 hours, which is 1 o'clock on 1 January 2002. The day is clamped to 31, not
    // to the length of the month, so 29 February 1900 runs on into March.
    const DateTime cases[][2] = {{{1900, 2, 29}, {1900, 3, 1}},
                                 {{2001, 13, 32, 25}, {2002, 1, 1, 1}},
                                 {{-5, 0, 0}, {0, 1, 1}},
                                 {{2001, 1, 1, 0, 0, 0, -250}, {2000, 12, 31, 23, 59, 59, 750}}};
    for (const auto& c : cases) EXPECT_EQ(Timestamp::FromDateTime(c[0]).ToDateTime(), c[1]) << c[0].year;
    EXPECT_EQ(Timestamp().ToDateTime(), DateTime{});
    EXPECT_EQ(Timestamp::FromSeconds(kInfinity).ToDateTime().year, 32000);
}

TEST(Timestamp, ConvertsBrokenDownTime) {
    const Timestamp time = Timestamp::FromDateTime({2003, 12, 24, 10, 5, 9});
    EXPECT_EQ(time.ToTm().tm_year, 103);
    // A tm counts years from 1900 and months from 0.
    EXPECT_EQ(time.ToTm().tm_mon, 11);
    EXPECT_EQ(Timestamp(time.ToTm()), time);
}

TEST(Timestamp, OrdersAsASignedNumber) {
    Timestamp previous;
    // The steps cross the word borders: 0x1p-40 differs from 0 in the lowest word alone, and
    // 0x1p32 has a low seconds word of 0, so the comparison must begin at the highest word.
    for (const double seconds :
         {-0x1p40, -1.0, -0.75, -0.25, 0.0, 0x1p-40, 0.75, 0x1p31, 0x1p32, kInfinity}) {
        const Timestamp time = Timestamp::FromSeconds(seconds);
        EXPECT_TRUE(previous < time && time > previous) << seconds;
        previous = time;
    }
}

}  // namespace
}  // namespace hv::vek
