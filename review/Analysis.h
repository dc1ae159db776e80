#pragma once
// Response-time analysis of one results log: the mean and sample standard deviation of the
// asked problems' times, and a slow mark (z * 100, truncated) for every correct answer more
// than two standard deviations slower than the mean. The arithmetic order is fixed, so edge
// results (an sd of NaN for equal times such as 1.234 s) come out the same everywhere.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/AnswerInfo.h"

namespace pelmora {

struct Analysis {
    // Per problem: the record's m_nWrong, OR-ed with its slow mark when it is marked.
    std::array<int32_t, kProblemCount> words{};
    double mean = 0;
    double sd = 0;
    std::string average; // "%f" of mean
    std::string stdDev;  // "%f" of sd

    // The slow mark of problem p, 0 when it has none.
    int32_t SlowMark(size_t p) const;
};

Analysis AnalyzeTimes(const AnswerRecords& records);

// The z-score of one record against an analysis: what the slow mark is made from.
double ZScore(const CAnswerInfo& record, const Analysis& analysis);

// "%f", except that a NaN reads "nan" whatever its sign bit.
std::string FormatFixed(double value);
// The same with that many decimals, as "%.*f" gives them in the C locale ("nan" for NaN).
std::string FormatFixed(double value, int decimals);

struct ReviewLists {
    std::vector<std::string> wrong; // string 107 lines
    std::vector<std::string> slow;  // string 108 lines
    // The problem of each line, in the same order, so a window can say what the line means.
    std::vector<int32_t> wrongProblems;
    std::vector<int32_t> slowProblems;
};

// The list lines in problem order, as the browser adds them to its sorted lists; the windows pass
// their language's decimal point for the sigma.
ReviewLists FillLists(const AnswerRecords& records, const Analysis& analysis, int32_t operation,
                      char decimalPoint = '.');

// The order in which a sorted list shows its lines.
void SortAsListShows(std::vector<std::string>& lines);

} // namespace pelmora
