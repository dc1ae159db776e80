/*
 * Checks which of a hundred answer records count as slow or wrong, and how the two lists word
 * them. Each test builds records and runs AnalyzeTimes, which gives the average, the deviation and
 * one word per record. Where the lines matter, FillLists gets the same records with that analysis.
 * A changed record needs a new analysis before its word is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "review/Analysis.h"

namespace pelmora {
namespace {

// The word of a record neither wrong nor slow: 0x80000000 as a signed number. A slow mark is added
// onto it, in hundredths of sigma.
constexpr int32_t kNone = CAnswerInfo::kNoWrongAnswer;

// Records not named keep time 0, which counts as not asked and stays out of the average.
AnswerRecords Times(std::initializer_list<std::pair<size_t, uint32_t>> times) {
    AnswerRecords r{};
    for (const auto& [p, t] : times)
        r[p].m_dwTime = t;
    return r;
}

// Nine records of 1000 ms and one of 10000 at index slow, in table 3 (indices 20..29).
AnswerRecords NineAndOneSlow(size_t slow) {
    AnswerRecords r{};
    for (size_t p = 20; p < 30; ++p)
        r[p].m_dwTime = p == slow ? 10000 : 1000;
    return r;
}

TEST(Analysis, WorkedExampleWhereverTheSlowRecordStands) {
    for (size_t slow = 20; slow < 30; ++slow) {
        const auto records = NineAndOneSlow(slow);
        const Analysis a = AnalyzeTimes(records);
        // 19 s over 10 is 1.9. The squared deviations, 9 x 0.81 + 65.61 = 72.9, over n - 1 = 9
        // give 8.1, whose root is 2.846050. The slow record's z is 8.1 / 2.846 = 2.846, marked
        // 284.
        EXPECT_EQ(a.average, "1.900000");
        EXPECT_EQ(a.stdDev, "2.846050");
        EXPECT_EQ(a.words[slow], static_cast<int32_t>(0x80000000u + 284)) << slow;
        for (size_t p = 0; p < 100; ++p) {
            if (p != slow) {
                EXPECT_EQ(a.words[p], kNone) << p;
            }
        }
    }
    const auto records = NineAndOneSlow(26);
    const auto lists = FillLists(records, AnalyzeTimes(records), 1);
    EXPECT_TRUE(lists.wrong.empty());
    // Index 26 is table 26 / 10 + 1 = 3, factor 26 % 10 + 1 = 7.
    EXPECT_EQ(lists.slow, std::vector<std::string>{"3 x 7 = 21    2.840 sigma"});
}

TEST(Analysis, EqualTimesAndSmallCounts) {
    AnswerRecords all1500{}, all1234{};
    for (size_t p = 0; p < 10; ++p) {
        all1500[p].m_dwTime = 1500;
        all1234[p].m_dwTime = 1234;
    }
    // 1.5 is exact in binary and 1.234 is not, so a variance that should be 0 can round below it
    // and have no root. A single time leaves n - 1 = 0 to divide by.
    const struct {
        const char* what;
        AnswerRecords records;
        const char* average;
        const char* stdDev;
    } cases[] = {
        {"all 1500: sd exactly 0", all1500, "1.500000", "0.000000"},
        {"all 1234: rounding makes sd NaN", all1234, "1.234000", "nan"},
        {"nothing asked", AnswerRecords{}, "nan", "nan"},
        {"one asked", Times({{5, 2500}}), "2.500000", "nan"},
    };
    for (const auto& c : cases) {
        const Analysis a = AnalyzeTimes(c.records);
        EXPECT_EQ(a.average, c.average) << c.what;
        EXPECT_EQ(a.stdDev, c.stdDev) << c.what;
        for (size_t p = 0; p < 100; ++p)
            EXPECT_EQ(a.words[p], kNone) << c.what << ": nothing is marked";
    }
}

TEST(Analysis, ZOfExactlyTwoIsNotSlow) {
    // 1, 1, 1, 1, 1.25 and 2.25 s: every step is exact, and 2.25 s lies at z = 2.0 exactly.
    auto r = Times({{0, 1000}, {1, 1000}, {2, 1000}, {3, 1000}, {4, 1250}, {5, 2250}});
    Analysis a = AnalyzeTimes(r);
    // Mean 7.5 / 6 = 1.25, variance (4 x 0.0625 + 0 + 1) / 5 = 0.25, deviation 0.5, so z = 1 /
    // 0.5. The limit itself must not mark.
    ASSERT_EQ(ZScore(r[5], a), 2.0);
    EXPECT_EQ(a.words[5], kNone);
    r[5].m_dwTime = 2300;
    a = AnalyzeTimes(r);
    // Now z = 2.00314...: just past the limit, marked 200 (truncated, never rounded).
    EXPECT_EQ(a.words[5], static_cast<int32_t>(0x80000000u + 200));
    EXPECT_EQ(a.SlowMark(5), 200);
}

TEST(Analysis, WrongAnswersAreListedAndNeverSlow) {
    auto records = NineAndOneSlow(26);
    records[26].m_nWrong = 24; // wrong and slow: wrong list only
    records[20].m_nWrong = 0;  // a wrong answer of 0
    records[21].m_nWrong = -5; // a negative wrong answer
    records[50].m_nWrong = 8;  // time 0 yet a wrong answer: still listed
    const Analysis a = AnalyzeTimes(records);
    EXPECT_EQ(a.words[26], 24);
    EXPECT_EQ(a.words[21], -5);
    EXPECT_EQ(AnalyzeTimes(NineAndOneSlow(26)).words[26], static_cast<int32_t>(0x80000000u + 284))
        << "the same record answered right is marked";
    auto lists = FillLists(records, a, 1);
    EXPECT_TRUE(lists.slow.empty());
    SortAsListShows(lists.wrong);
    EXPECT_EQ(lists.wrong,
              (std::vector<std::string>{"3 x 1 = 3     not 0", "3 x 2 = 6     not -5",
                                        "3 x 7 = 21     not 24", "6 x 1 = 6     not 8"}));
    // A negative wrong answer on a slow record is not marked either.
    auto negativeSlow = NineAndOneSlow(26);
    // -3 has its top bit set, as a slow mark has, so the word must stay exactly the answer.
    negativeSlow[26].m_nWrong = -3;
    EXPECT_EQ(AnalyzeTimes(negativeSlow).words[26], -3);
}

TEST(Analysis, ListLinesUnderEachOperationSortLikeTheList) {
    AnswerRecords r{};
    r[99].m_nWrong = 1;
    r[10].m_nWrong = 2;
    r[0].m_nWrong = 3;
    auto lists = FillLists(r, AnalyzeTimes(r), 0);
    SortAsListShows(lists.wrong);
    // Sorted as text: "10 + 10" comes before "2 + 1", though index 99 follows index 10.
    EXPECT_EQ(lists.wrong,
              (std::vector<std::string>{"1 + 1 = 2     not 3", "10 + 10 = 20     not 1",
                                        "2 + 1 = 3     not 2"}));
    lists = FillLists(r, AnalyzeTimes(r), 3);
    // Not sorted here, so entry 2 is the third in index order: 0, 10, 99.
    EXPECT_EQ(lists.wrong[2], "100 ÷ 10 = 10     not 1");
}

} // namespace
} // namespace pelmora
