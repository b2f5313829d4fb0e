/*
 * Checks that date and time patterns turn a tm into text and back again without loss where the
 * pattern shows enough. Expected values are compared as Timestamp, so fields pass from DateTime
 * through Timestamp to tm, then to text and back.
 */
#include <gtest/gtest.h>

#include "data/access/CDateTimeFormatter.h"
#include "hv/vek/Timestamp.h"

namespace gorq {
namespace {

using hv::vek::DateTime;
using hv::vek::Timestamp;

TEST(CDateTimeFormatterTest, ReadsBackWhatItDisplays) {
    // Year 0 with January 1 counts as no date, so only the time is shown; January 2 of year 0
    // already brings the date back. Years are padded to four digits but not cut, as with 12345.
    const std::pair<DateTime, std::wstring> cases[] = {
        {{2003, 12, 24, 10, 5, 9}, L"12/24/2003 10:05:09"}, {{999, 1, 2}, L"01/02/0999 00:00:00"},
        {{12345, 1, 1}, L"01/01/12345 00:00:00"},           {{0, 1, 1, 10, 5, 9}, L"10:05:09"},
        {{0, 1, 2, 10, 5, 9}, L"01/02/0000 10:05:09"},
    };
    const CDateTimeFormatter& formatter = CDateTimeFormatter::ForDisplay();
    for (const auto& [fields, text] : cases) {
        const Timestamp time = Timestamp::FromDateTime(fields);
        EXPECT_EQ(formatter.Format(time.ToTm()), text);
        EXPECT_EQ(Timestamp(formatter.ParseDateTimeByPattern(text)), time) << text;
    }
}

TEST(CDateTimeFormatterTest, SeparatorsStandOnlyBetweenShownFields) {
    // The brackets at both ends vanish because no field lies beyond them. Without a date, d and m
    // drop out along with "--" and ".", leaving "07 05".
    const CDateTimeFormatter formatter(L"[hh--d.m nn]");
    EXPECT_EQ(formatter.Format(Timestamp::FromDateTime({2003, 12, 4, 7, 5}).ToTm()), L"07--4.12 05");
    EXPECT_EQ(formatter.Format(Timestamp::FromDateTime({0, 1, 1, 7, 5}).ToTm()), L"07 05");
}

TEST(CDateTimeFormatterTest, OtherTextsKeepTheStartingFields) {
    const std::pair<std::wstring, DateTime> cases[] = {
        {L"", {}}, {L"NOVALUE", {}}, {L"12/24/2003", {2003, 12, 24}}};
    for (const auto& [text, fields] : cases) {
        EXPECT_EQ(Timestamp(CDateTimeFormatter::ForDisplay().ParseDateTimeByPattern(text)).ToDateTime(),
                  fields)
            << text;
    }
}

TEST(CDateTimeFormatterTest, ReadingBackATimeGivesWhatItsTextReadsAs) {
    const DateTime times[] = {
        {2003, 12, 31, 23, 59, 58, 999}, {0, 1, 1, 10, 5, 9}, {0, 1, 2}, {999, 1, 2}, {12345, 1, 1}, {1904},
    };
    for (const wchar_t* pattern : {L"mm/dd/yyyy hh:nn:ss", L"hh:nn d.m.yyyy", L"yy"}) {
        const CDateTimeFormatter formatter(pattern);
        for (const DateTime& fields : times) {
            const std::tm time = Timestamp::FromDateTime(fields).ToTm();
            const auto read = formatter.ReadBack(time);
            ASSERT_TRUE(read) << pattern;
            // The comparison is with the reread text, not with the time itself, since "yy" loses
            // the month, day and time.
            EXPECT_EQ(Timestamp(*read), Timestamp(formatter.ParseDateTimeByPattern(formatter.Format(time))))
                << pattern << " " << fields.year;
        }
    }
    // Such texts are left to be read.
    const std::tm time = Timestamp::FromDateTime({2003, 12, 4, 7, 5}).ToTm();
    for (const wchar_t* pattern :
         {L"[hh--d.m nn]", L"hh:nn:", L"hhnn", L"mm:dd hh:nn", L"ss:hh:mm:nn", L"hh5nn", L""}) {
        EXPECT_FALSE(CDateTimeFormatter(pattern).ReadBack(time)) << pattern;
    }
    // An hour outside its range also makes ReadBack decline.
    std::tm negative = time;
    negative.tm_hour = -1;
    EXPECT_FALSE(CDateTimeFormatter::ForDisplay().ReadBack(negative));
}

}  // namespace
}  // namespace gorq
