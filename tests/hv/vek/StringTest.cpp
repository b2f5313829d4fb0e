/*
 * Checks the wide string class down to its memory layout, its comparison against ICU, and the
 * conversion between wide and narrow text. The layout, the capacities and the reuse of buffers are
 * tested as exact values, because other code may read the three pointers directly. Comparison with
 * operators ignores case by Unicode folding, and Compare respects it.
 */
#include <cstdint>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "hv/vek/AnsiString.h"
#include "hv/vek/String.h"
#include "hv/vek/exception/Exception.h"
#include "hv/vek/osdep/Conversion.h"
#include "hv/vek/osdep/IcuLibrary.h"

namespace hv::vek {
namespace {

// Comparison functions promise only the sign of their result, so signs are what can be compared.
int Sign(int number) {
    return (number > 0) - (number < 0);
}

// The length -1 tells ICU that the text ends at its 0 unit.
int IcuCompare(const std::wstring& a, const std::wstring& b) {
    UErrorCode error = U_ZERO_ERROR;
    return osdep::IcuLibrary::Get().strCaseCompare(a.c_str(), -1, b.c_str(), -1, 0, &error);
}

TEST(String, IsThreePointersIntoATerminatedBlock) {
    const wchar_t* const nothing = nullptr;
    for (const String& text : {String(), String(nothing), String(""), String(L"ab") + L"c"}) {
        // The pointers are the start, the end of the text and the end of the capacity. The last
        // two are equal here because each of these strings is allocated to fit.
        const auto* pointers = reinterpret_cast<wchar_t* const*>(&text);
        ASSERT_EQ(pointers[0], text.CStr());
        EXPECT_EQ(pointers[1], text.End());
        EXPECT_EQ(pointers[2], text.End());
        EXPECT_EQ(*text.End(), 0);
    }
}

TEST(String, AssignmentKeepsABufferOfUpToTwiceTheNeed) {
    // The target starts with a buffer of 10. Five characters keep it, as 10 is not more than 2 *
    // 5; four do not, as 10 exceeds 8, and get a buffer of 4. Eleven do not fit and are allocated
    // exactly.
    const struct {
        const wchar_t* text;
        std::size_t capacity;
    } cases[] = {{L"12345", 10}, {L"1234", 4}, {L"", 0}, {L"123456789ab", 11}};
    for (const auto& c : cases) {
        String target(L"0123456789");
        target = c.text;
        EXPECT_STREQ(target.CStr(), c.text);
        EXPECT_EQ(target.Capacity(), c.capacity) << c.text;
    }
}

TEST(String, AppendingDoublesTheNeed) {
    String text(L"abc");
    text += L"de";
    // Five characters are needed, so 10 are allocated. The next three make 8, which still fits,
    // and the buffer must not move.
    EXPECT_EQ(text.Capacity(), 10u);
    const wchar_t* buffer = text.CStr();
    text += String(L"xyz");
    EXPECT_EQ(text.CStr(), buffer);
    EXPECT_STREQ(text.CStr(), L"abcdexyz");
}

TEST(String, TakesTextFromItsOwnBuffer) {
    const std::wstring digits = L"0123456789";
    for (std::size_t start = 0; start <= digits.size(); ++start) {
        String assigned(digits);
        // The source lies in the target's own buffer. From start 3, seven characters remain and
        // the buffer is reused, so the copy overlaps; from start 6, four remain and a new buffer
        // is allocated, so the old one must live until it has been read.
        assigned = assigned.CStr() + start;
        EXPECT_EQ(assigned.View(), digits.substr(start));

        String appended(digits);
        appended += appended.CStr() + start;
        EXPECT_EQ(appended.View(), digits + digits.substr(start));

        String cut(digits);
        cut = cut.View().substr(0, start);
        EXPECT_EQ(cut.CStr(), digits.substr(0, start));
    }
}

// NOLINTBEGIN(bugprone-use-after-move)
TEST(String, MovesItsBufferAndStaysUsable) {
    String source(L"text");
    const wchar_t* buffer = source.CStr();
    String target(std::move(source));
    EXPECT_EQ(target.CStr(), buffer);
    EXPECT_STREQ(source.CStr(), L"");
    // A peer reads the pointers themselves: a string that was assigned from keeps a block.
    String assigned(L"old");
    // Here the target already owns a block, unlike in the construction above.
    assigned = std::move(target);
    EXPECT_EQ(assigned.CStr(), buffer);
    EXPECT_STREQ(target.CStr(), L"");
    EXPECT_EQ(reinterpret_cast<wchar_t* const*>(&target)[0], target.CStr());
    source += L"more";
    target = std::move(source);
    EXPECT_STREQ(target.CStr(), L"more");
    source = L"";
    EXPECT_TRUE(source == String());
}
// NOLINTEND(bugprone-use-after-move)

TEST(String, SubStringStopsAtTheEnd) {
    const String text(L"abcdef");
    EXPECT_STREQ(text.SubString(1, 2).CStr(), L"bc");
    EXPECT_STREQ(text.SubString(2).CStr(), L"cdef");
    EXPECT_STREQ(text.SubString(4, 10).CStr(), L"ef");
    EXPECT_STREQ(text.SubString(6, 1).CStr(), L"");
    // A start beyond the end gives an empty string, not an error.
    EXPECT_STREQ(text.SubString(7, 1).CStr(), L"");
}

TEST(String, OnlyCompareRespectsCase) {
    const String upper(L"STRASSE");
    // The sharp s folds to "ss", so texts of six and seven characters are equal and a difference
    // in length cannot rule out equality.
    const String lower(L"stra\u00dfe");
    EXPECT_TRUE(upper == lower);
    EXPECT_TRUE(upper == std::wstring(lower));
    // A view ends at its own end, or at a 0 unit before it, as a terminated text does.
    const std::wstring_view longer = L"strasse and more";
    // The view is not terminated after its seven characters, so a comparison that looked for a 0
    // unit would run on into " and more".
    EXPECT_TRUE(upper == longer.substr(0, 7));
    EXPECT_FALSE(upper == longer.substr(0, 6));
    EXPECT_TRUE(upper == std::wstring_view(L"Stra\u00dfe\0x", 8));
    EXPECT_TRUE(String(L"\u00c4") == std::wstring_view(L"\u00e4b", 1));
    EXPECT_FALSE(upper < lower || lower < upper);
    EXPECT_LT(upper.Compare(lower), 0);
    // Units compare as unsigned numbers; as a signed value 0xFFFF would sort before "a".
    EXPECT_GT(String(L"\xFFFF").Compare(L"a"), 0);
}

TEST(String, ComparisonShortcutAgreesWithIcu) {
    // Letters, their ASCII neighbours, characters that fold to ASCII or to two, and pairs of surrogates.
    const std::wstring pieces[] = {L"",       L"a",      L"A",          L"Z",          L"_",      L"@",
                                   L"k",      L"\u212A", L"s",          L"SS",         L"\u00df", L"\u00e4",
                                   L"\u00c4", L"\u0130", L"\U00010400", L"\U00010428", L"\xD801"};
    // Joining the 17 pieces in pairs gives 289 texts and 83,521 comparisons, with special
    // characters at the start, at the end and next to each other.
    std::vector<std::wstring> texts;
    for (const auto& first : pieces) {
        for (const auto& second : pieces) texts.push_back(first + second);
    }
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            ASSERT_EQ(Sign(String(a).CompareNoCase(b.c_str())), Sign(IcuCompare(a, b))) << a << " and " << b;
        }
    }
}

TEST(Conversion, UsesTheDefaultCodePageAndQuestionMarks) {
    EXPECT_STREQ(String("\x80 \xe4").CStr(), L"\u20ac \u00e4");
    EXPECT_STREQ(AnsiString(String(L"\u20ac\u6e2c\U00010400\xD800!")).CStr(),
                 "\x80???"
                 "!");
    // The invalid byte and the cut-off sequence at the end each give one question mark.
    EXPECT_EQ(osdep::AnsiToWide("a\xffz\xe2\x82", "UTF-8"), L"a?z?");
}

TEST(Conversion, HoldsAResultThatIsLongerThanItsSource) {
    const std::wstring text = L"\u6e2c\u5b9a\u20ac\U00010400";
    const std::string utf8 = osdep::WideToAnsi(text, "UTF-8");
    // Five wide units become 3 + 3 + 3 + 4 = 13 bytes, so a buffer sized by the source length
    // would be too small.
    EXPECT_EQ(utf8.size(), 13u);
    EXPECT_EQ(osdep::AnsiToWide(utf8, "UTF-8"), text);
    // This encoding puts escape sequences around the Japanese character, which must also be
    // written back at the end of it.
    EXPECT_EQ(osdep::AnsiToWide(osdep::WideToAnsi(L"a\u6e2cb", "ISO-2022-JP"), "ISO-2022-JP"), L"a\u6e2cb");
}

TEST(Conversion, RefusesAnUnknownConverter) {
    // A null name is refused like an unknown one and does not select the default converter.
    for (const char* name : {"no such converter", static_cast<const char*>(nullptr)}) {
        EXPECT_THROW(osdep::AnsiToWide("a", name), exception::InvalidLocale);
        EXPECT_THROW(osdep::WideToAnsi(L"a", name), exception::InvalidLocale);
    }
}

TEST(Memory, ShortageIsABadAllocation) {
    try {
        MemAllocOrThrow(PTRDIFF_MAX);
        FAIL();
    } catch (const std::bad_alloc& error) {
        EXPECT_STREQ(error.what(), "bad allocation");
    }
}

}  // namespace
}  // namespace hv::vek
