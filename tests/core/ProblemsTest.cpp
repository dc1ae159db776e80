#include <gtest/gtest.h>

#include "drill/AnswerParse.h"
#include "results/Problems.h"

namespace pelmora {
namespace {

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
    EXPECT_EQ(ProblemsOfMask(5), tables1and3);
    EXPECT_EQ(ProblemsOfMask(5 | 0xFC00), tables1and3);
    EXPECT_TRUE(ProblemsOfMask(0).empty());
    EXPECT_TRUE(ProblemsOfMask(0xFC00).empty());
    EXPECT_EQ(ProblemsOfMask(1023).size(), 100u);
    EXPECT_EQ(std::string(1, OperationLetter(3)), "D");
}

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
    for (const auto& c : cases)
        EXPECT_EQ(ParseAnswer(c.text), (ParsedAnswer{c.kind, c.value})) << '"' << c.text << '"';
}

} // namespace
} // namespace pelmora
