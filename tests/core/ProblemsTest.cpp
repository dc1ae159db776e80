/*
 * Checks the two ends of asking a problem: turning a problem number and an operation into the text
 * shown and the answer expected, and reading what the pupil typed back as a number. Problem
 * numbers are also listed from a bit mask of tables. The parsing tests first fix the rules for
 * signs, blanks, zero and range on ASCII text, then require the same of decimal digits from other
 * scripts.
 */
#include <gtest/gtest.h>

#include "drill/AnswerParse.h"
#include "results/Problems.h"

namespace pelmora {
namespace {

// Problem 37 has table 4 and multiplier 8. Addition and multiplication put the table first, 4 + 8
// and 4 x 8. Subtraction and division start from that result and take the table away again, 12 - 4
// and 32 ÷ 4, so the expected answer is the multiplier 8 and no result is negative or a fraction.
TEST(DescribeProblem, EdgeProblemsUnderEveryOperation) {
    const struct {
        int32_t p, operation;
        int32_t first;
        const char* operatorText;
        int32_t expected;
        const char* wide;
    } cases[] = {
        {0, 0, 1, "+ 1", 2, "1 + 1="},       {0, 1, 1, "x 1", 1, "1 x 1="},
        {0, 2, 2, "- 1", 1, "2 - 1="},       {0, 3, 1, "÷ 1", 1, "1 ÷ 1="},
        {37, 0, 4, "+ 8", 12, "4 + 8="},     {37, 1, 4, "x 8", 32, "4 x 8="},
        {37, 2, 12, "- 4", 8, "12 - 4="},    {37, 3, 32, "÷ 4", 8, "32 ÷ 4="},
        {99, 0, 10, "+ 10", 20, "10 + 10="}, {99, 1, 10, "x 10", 100, "10 x 10="},
        {99, 2, 20, "- 10", 10, "20 - 10="}, {99, 3, 100, "÷ 10", 10, "100 ÷ 10="},
    };
    for (const auto& c : cases) {
        const auto d = DescribeProblem(c.p, c.operation);
        EXPECT_EQ(d.first, c.first) << c.p << "/" << c.operation;
        EXPECT_EQ(d.operatorText, c.operatorText) << c.p << "/" << c.operation;
        EXPECT_EQ(d.expected, c.expected) << c.p << "/" << c.operation;
        EXPECT_EQ(WideProblemText(d), c.wide) << c.p << "/" << c.operation;
    }
}

TEST(ProblemsOfMask, TablesInOrderAndHighBitsIgnored) {
    std::vector<int32_t> tables1and3;
    for (int p = 0; p < 10; ++p)
        tables1and3.push_back(p);
    for (int p = 20; p < 30; ++p)
        tables1and3.push_back(p);
    // 5 has bits 0 and 2 set, which gives tables 1 and 3, the problems 0 to 9 and 20 to 29.
    EXPECT_EQ(ProblemsOfMask(5), tables1and3);
    // 0xFC00 sets bits 10 to 15, past the ten tables, so they add no problems.
    EXPECT_EQ(ProblemsOfMask(5 | 0xFC00), tables1and3);
    // Here an empty mask gives no problems; it does not stand for all tables as it does for a
    // practice session.
    EXPECT_TRUE(ProblemsOfMask(0).empty());
    EXPECT_TRUE(ProblemsOfMask(0xFC00).empty());
    EXPECT_EQ(ProblemsOfMask(1023).size(), 100u);
    EXPECT_EQ(std::string(1, OperationLetter(3)), "D");
}

// Empty text has a kind of its own, but blanks alone are no integer. A zero may be repeated yet
// not signed: "00" is 0 while "-0" is refused. The range includes both -1000 and 1000, and a
// number too long for any integer type is out of range, not wrapped round.
TEST(AnswerParse, DataExchangeRules) {
    using K = ParsedAnswer::Kind;
    const struct {
        const char* text;
        K kind;
        int32_t value;
    } cases[] = {
        {"", K::Empty, 0},
        {"12", K::Value, 12},
        {"+12", K::Value, 12},
        {" 12 ", K::Value, 12},
        {"\t-7\t", K::Value, -7},
        {"0", K::Value, 0},
        {"00", K::Value, 0},
        {"-0", K::NotInteger, 0},
        {"+0", K::NotInteger, 0},
        {"1 2", K::NotInteger, 0},
        {"abc", K::NotInteger, 0},
        {"-", K::NotInteger, 0},
        {"   ", K::NotInteger, 0},
        {"1.5", K::NotInteger, 0},
        {"1000", K::Value, 1000},
        {"-1000", K::Value, -1000},
        {"1001", K::OutOfRange, 0},
        {"-1001", K::OutOfRange, 0},
        {"99999999999999999999", K::OutOfRange, 0},
        {"007", K::Value, 7},
    };
    // Kind and value are compared together, so a refused text must also leave the value at 0 and
    // not a partly read number.
    for (const auto& c : cases)
        EXPECT_EQ(ParseAnswer(c.text), (ParsedAnswer{c.kind, c.value})) << '"' << c.text << '"';
}

// The digits a pupil's keyboard or input method gives, of any script, read as the same number;
// the rules for signs, blanks, zero and the range stay those of the ASCII digits.
TEST(AnswerParse, DigitsOfEveryScript) {
    using K = ParsedAnswer::Kind;
    // Digits count by their place, whatever their script: U+0662 U+0661 is 2 then 1, so 21, and an
    // ASCII 1 before U+0662 makes 12. The sign has to be the ASCII one, as the full-width minus is
    // refused. The last two rows are broken UTF-8: 0xFF occurs in no character, and 0xD9 opens a
    // two-byte character that lacks its second byte.
    const struct {
        const char* script;
        const char* text;
        K kind;
        int32_t value;
    } cases[] = {
        {"Arabic-Indic", "\u0662\u0661", K::Value, 21},
        {"Arabic-Indic nine to six", "\u0669\u0668\u0667\u0666", K::OutOfRange, 0},
        {"Arabic-Indic with a sign and blanks", " -\u0665\u0666\t", K::Value, -56},
        {"Extended Arabic-Indic (Persian, Urdu)", "\u06F4\u06F9", K::Value, 49},
        {"Devanagari", "\u0967\u0966\u0966", K::Value, 100},
        {"Bengali", "\u09EF", K::Value, 9},
        {"full-width", "\uFF17\uFF12", K::Value, 72},
        {"Thai", "\u0E53\u0E56", K::Value, 36},
        {"N'Ko", "\u07C8", K::Value, 8},
        {"Mathematical bold, beyond the first plane", "\U0001D7CF\U0001D7D0", K::Value, 12},
        {"Adlam, the last set of the first edition", "\U0001E959", K::Value, 9},
        {"scripts mixed", "1\u0662", K::Value, 12},
        {"a zero of another script", "\u0660", K::Value, 0},
        {"two zeros", "\u0660\u0660", K::Value, 0},
        {"minus zero", "-\u0660", K::NotInteger, 0},
        {"out of range", "\u0661\u0660\u0660\u0661", K::OutOfRange, 0},
        {"the range's end", "-\u0661\u0660\u0660\u0660", K::Value, -1000},
        {"far too large", "\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19\uFF19",
         K::OutOfRange, 0},
        // Numbers that are no decimal digits.
        {"Arabic decimal separator", "\u0661\u066B\u0665", K::NotInteger, 0},
        {"superscript two", "\u00B2", K::NotInteger, 0},
        {"circled one", "\u2460", K::NotInteger, 0},
        {"Roman numeral", "\u2167", K::NotInteger, 0},
        {"Chinese numeral", "\u4E09", K::NotInteger, 0},
        {"the code point after a set of ten", "\u066A", K::NotInteger, 0},
        {"the code point before one", "\u065F", K::NotInteger, 0},
        {"full-width minus", "\uFF0D\uFF15", K::NotInteger, 0},
        {"a byte that is no character", "1\xFF", K::NotInteger, 0},
        {"a character cut short", "\xD9", K::NotInteger, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAnswer(c.text), (ParsedAnswer{c.kind, c.value})) << c.script;
}

} // namespace
} // namespace pelmora
