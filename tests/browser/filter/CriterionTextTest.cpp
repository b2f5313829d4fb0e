/*
 * Checks that operand text parses to a value whose shown text parses back to the same value, and
 * that operators and their texts can be looked up both ways.
 */
#include <gtest/gtest.h>

#include "browser/filter/CriterionText.h"

namespace gorq {
namespace {

using Quellbase::OperatorDa;

TEST(CriterionTextTest, AnOperandIsShownSoThatItKeepsItsValue) {
    // Some values leave no room for rounding: -9007199254740993 lies just beyond 2^53, so a detour
    // through a double would change it.
    const std::tuple<ValueType, std::wstring, std::wstring> cases[] = {
        {ValueType::Real64, L"12.50", L"12.5"},
        {ValueType::Real64, L"1000000", L"1e+06"},
        {ValueType::Real64, L"1234567.89", L"1234567.89"},
        {ValueType::Real64, L"12345670", L"12345670"},
        {ValueType::Real64, L"0.30000000000000004", L"0.30000000000000004"},
        {ValueType::Real32, L"0.1", L"0.1"},
        {ValueType::Real32, L"1234.567", L"1234.567"},
        {ValueType::Int64, L"-9007199254740993", L"-9007199254740993"},
        {ValueType::Time, L"12/31/2003 23:59:58", L"12/31/2003 23:59:58"},
        {ValueType::Time, L"02/03/0999", L"02/03/0999 00:00:00"},
    };
    for (const auto& [type, entered, shown] : cases) {
        const auto value = ParseOperand(entered, OperatorDa::Less, type);
        ASSERT_TRUE(value) << entered;
        EXPECT_EQ(FormatOperand(*value, type), shown);
        EXPECT_TRUE(ParseOperand(shown, OperatorDa::Less, type) == value) << entered;
    }
}

TEST(CriterionTextTest, OnlyEqualityTakesAPatternForANumber) {
    EXPECT_TRUE(ParseOperand(L"abc*", OperatorDa::Like, ValueType::Int32) ==
                Quellbase::ToValueDa(hv::vek::String(L"abc*")));
    // Each text fails for its own reason: a pattern with an ordering operator, a fraction for an
    // integer, and 70000 above the Int16 limit of 32767.
    for (const wchar_t* text : {L"abc*", L"1.5", L"70000"})
        EXPECT_FALSE(ParseOperand(text, OperatorDa::Less, ValueType::Int16)) << text;
}

TEST(CriterionTextTest, OperatorsOfFilesHaveTextsToo) {
    // Equal and Like share one text, and looking that text up gives Like.
    EXPECT_EQ(FindOperator(GetOperatorText(OperatorDa::Equal)), OperatorDa::Like);
    EXPECT_EQ(FindOperator(L"]["), OperatorDa::DoesNotContain);
    EXPECT_EQ(GetOperatorText(static_cast<OperatorDa>(8)), L" ");
}

}  // namespace
}  // namespace gorq
