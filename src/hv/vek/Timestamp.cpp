/*
 * Converts between calendar fields, seconds as doubles and a fixed-point time of 64 bits of
 * seconds and 64 bits of fraction. Calendar fields become whole seconds and a subsecond part,
 * which Add turns into fixed point through FromSeconds and sums with a carry. ToDateTime goes the
 * other way: it clamps the seconds, splits them into day and time of day, and rounds the fraction
 * to nanoseconds. Both directions apply the same one-day shift in the year 0, so they have to
 * change together.
 */
#include "hv/vek/Timestamp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace hv::vek {
namespace {

namespace chrono = std::chrono;

constexpr int kWordBits = 32;
constexpr int kFractionBits = 64;
constexpr int kTmBaseYear = 1900;
constexpr int kLastYear = 32000;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

constexpr chrono::sys_days FirstDay(int year, int month = 1) {
    return chrono::year(year) / month / 1;
}

// The product counts 365 days for the year 0, although that is a leap year, so its dates lie one day late.
constexpr chrono::days kYearZeroShift{1};
constexpr chrono::sys_seconds kEpoch = FirstDay(1904);
constexpr chrono::sys_seconds kFirstSecond = FirstDay(0) + kYearZeroShift;
// The year after kLastYear must still fit chrono::year, which ends at 32767.
constexpr chrono::sys_seconds kLastSecond = FirstDay(kLastYear + 1) - chrono::seconds(1);

std::int64_t SecondsFromDateTime(const DateTime& fields) {
    const int year = std::clamp(fields.year, 0, static_cast<int>(chrono::year::max()));
    chrono::sys_days day = FirstDay(year, std::clamp(fields.month, 1, 12));
    // Counting on from the first of the month lets a day that the month lacks run over: February
    // 30, 2023 becomes March 2.
    day += chrono::days(std::clamp(fields.day, 1, 31) - 1);
    if (year == 0) day += kYearZeroShift;
    // These are not clamped: hour 1 with minute 90 gives 2:30, and negative values count
    // backwards.
    const auto time =
        chrono::hours(fields.hour) + chrono::minutes(fields.minute) + chrono::seconds(fields.second);
    return (day + time - kEpoch).count();
}

double FractionFromSubseconds(const DateTime& fields) {
    // The sum may reach a second or more: 1500 ms give 1.5, whose whole second Add carries over
    // into the seconds.
    return fields.millisecond * 1e-3 + fields.microsecond * 1e-6 + fields.nanosecond * 1e-9;
}

}  // namespace

Timestamp::Timestamp(std::int64_t seconds, std::uint64_t fraction) noexcept
    : words_{static_cast<std::uint32_t>(fraction), static_cast<std::uint32_t>(fraction >> kWordBits),
             static_cast<std::uint32_t>(seconds), static_cast<std::uint32_t>(seconds >> kWordBits)} {}

// std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is January 2024.
// A leap second, tm_sec 60, runs into the next minute.
Timestamp::Timestamp(const std::tm& time)
    : Timestamp(FromDateTime({time.tm_year + kTmBaseYear, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                              time.tm_min, time.tm_sec})) {}

Timestamp Timestamp::FromDateTime(const DateTime& fields) {
    Timestamp time;
    time.SetDateTime(fields);
    return time;
}

void Timestamp::SetDateTime(const DateTime& fields) {
    // Passed as two doubles, since seconds since 1904 now take 32 of a double's 53 bits and would
    // leave the fraction steps of about half a microsecond.
    Add(static_cast<double>(SecondsFromDateTime(fields)), FractionFromSubseconds(fields));
}

void Timestamp::Add(double seconds, double subseconds) {
    const Timestamp first = FromSeconds(seconds);
    const Timestamp second = FromSeconds(subseconds);
    const std::uint64_t fraction = first.FractionBits() + second.FractionBits();
    // An unsigned sum that wrapped is smaller than either operand: 0.75 + 0.5 leaves the fraction
    // 0.25 and carries 1.
    const std::uint64_t carry = fraction < first.FractionBits() ? 1 : 0;
    // Unsigned, so that a sum beyond the range wraps around.
    const std::uint64_t whole = carry + first.GetSeconds() + second.GetSeconds();
    *this = {static_cast<std::int64_t>(whole), fraction};
}

Timestamp Timestamp::FromSeconds(double seconds) {
    constexpr double kLimit = 0x1p63;
    // 2^63 is the first double too large for the signed seconds, and casting it would be
    // undefined. Not-a-number needs its own test because it fails each comparison.
    if (std::isnan(seconds) || seconds >= kLimit) {
        return {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max()};
    }
    // The default value is exactly -2^63 seconds, so the limit itself is still converted exactly.
    if (seconds <= -kLimit) return {};

    double whole = 0;
    const auto fraction =
        static_cast<std::uint64_t>(std::ldexp(std::modf(std::abs(seconds), &whole), kFractionBits));
    const auto magnitude = static_cast<std::int64_t>(whole);
    if (seconds >= 0) return {magnitude, fraction};
    // The fraction counts upwards from the next lower second: -1.25 is stored as -2 and 0.75.
    // Without a fraction nothing is borrowed, so -3 stays -3.
    return {-magnitude - (fraction != 0 ? 1 : 0), -fraction};
}

DateTime Timestamp::ToDateTime() const {
    // Clamped before kEpoch is added, because the minimum time would overflow in that sum.
    const chrono::sys_seconds time =
        kEpoch + std::clamp(chrono::seconds(GetSeconds()), kFirstSecond - kEpoch, kLastSecond - kEpoch);
    // Floor, not truncation, keeps the time of day from going negative before 1970: one second
    // before 1970 is 23:59:59 on December 31, 1969.
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day < FirstDay(1) ? day - kYearZeroShift : day);
    const chrono::hh_mm_ss clock(time - day);
    // Rounded, since a decimal fraction is stored a little too small as often as not.
    const auto nanoseconds = static_cast<int>(std::min<std::int64_t>(
        std::llround(GetFraction() * kNanosecondsPerSecond), kNanosecondsPerSecond - 1));
    // The cap above holds a fraction such as 0.9999999999, which rounds to a full second, at
    // 999,999,999; otherwise the millisecond would be 1000. As an example of the split,
    // 123,456,789 gives 123, 456 and 789.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = nanoseconds / 1'000'000,
            .microsecond = nanoseconds / 1000 % 1000,
            .nanosecond = nanoseconds % 1000};
}

std::tm Timestamp::ToTm() const {
    const DateTime fields = ToDateTime();
    return {.tm_sec = fields.second,
            .tm_min = fields.minute,
            .tm_hour = fields.hour,
            .tm_mday = fields.day,
            .tm_mon = fields.month - 1,
            .tm_year = fields.year - kTmBaseYear};
}

std::int64_t Timestamp::GetSeconds() const noexcept {
    // Widened before the shift, since shifting a 32-bit word by 32 is undefined. The cast brings
    // back the sign.
    return static_cast<std::int64_t>(std::uint64_t{words_[3]} << kWordBits | words_[2]);
}

std::uint64_t Timestamp::FractionBits() const noexcept {
    return std::uint64_t{words_[1]} << kWordBits | words_[0];
}

double Timestamp::GetFraction() const noexcept {
    // The bits that a double cannot hold are cut off; rounding them could give 1.
    constexpr int kDigits = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(FractionBits() >> (kFractionBits - kDigits)), -kDigits);
}

std::strong_ordering Timestamp::operator<=>(const Timestamp& other) const noexcept {
    // The words cannot be compared in stored order, as the least significant comes first and the
    // sign sits in an unsigned word. Since fractions count upwards, -1.25 (-2 and 0.75) sorts
    // before -1 (-1 and 0).
    if (GetSeconds() != other.GetSeconds()) return GetSeconds() <=> other.GetSeconds();
    return FractionBits() <=> other.FractionBits();
}

}  // namespace hv::vek
