#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <ctime>

namespace hv::vek {

// Calendar fields, without time zone or daylight saving. Months and days count from 1.
struct DateTime {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int microsecond = 0;
    int nanosecond = 0;

    bool operator==(const DateTime&) const = default;
};

// An absolute time: signed seconds since 1904-01-01 00:00:00 plus an unsigned fraction in units of 2^-64 s.
// The data-cache library shares this layout.
class Timestamp {
public:
    // The minimum time.
    constexpr Timestamp() = default;
    explicit Timestamp(const std::tm& time);

    // Year, month and day are clamped to 0.., 1..12 and 1..31; any other excess runs into the next larger
    // field (February 30 is a day in March).
    static Timestamp FromDateTime(const DateTime& fields);
    // What is too large in either direction gives the maximum or the minimum; not-a-number the maximum.
    static Timestamp FromSeconds(double seconds);

    void SetDateTime(const DateTime& fields);
    // Sets the value to the sum of the two, which is more exact than one double could be.
    void Add(double seconds, double subseconds);

    // Times before the year 0 or after the year 32000 give the first or last second of that range.
    DateTime ToDateTime() const;
    // Week day, year day and the daylight flag are 0.
    std::tm ToTm() const;

    std::int64_t GetSeconds() const noexcept;
    // In [0, 1).
    double GetFraction() const noexcept;

    bool operator==(const Timestamp&) const = default;
    std::strong_ordering operator<=>(const Timestamp& other) const noexcept;

private:
    Timestamp(std::int64_t seconds, std::uint64_t fraction) noexcept;
    std::uint64_t FractionBits() const noexcept;

    // Least significant first: two words of fraction, two of seconds.
    std::array<std::uint32_t, 4> words_{0, 0, 0, 0x80000000};
};

static_assert(sizeof(Timestamp) == 16);

}  // namespace hv::vek
