#include "review/Analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/MessageFormat.h"
#include "res/Strings.h"
#include "results/Problems.h"

// Built with -ffp-contract=off: a fused multiply-add would change the edge results.

namespace pelmora {

namespace {

bool HasWrongAnswer(const CAnswerInfo& record) {
    return record.m_nWrong != CAnswerInfo::kNoWrongAnswer;
}

} // namespace

int32_t Analysis::SlowMark(size_t p) const {
    return static_cast<int32_t>(static_cast<uint32_t>(words[p]) & 0x7FFFFFFFu);
}

double ZScore(const CAnswerInfo& record, const Analysis& analysis) {
    const double t = record.m_dwTime / 1000.0;
    return (t - analysis.mean) / analysis.sd;
}

Analysis AnalyzeTimes(const AnswerRecords& records) {
    Analysis a;
    int32_t zeros = 0;
    double sum = 0.0;
    double squares = 0.0;
    for (size_t p = 0; p < records.size(); ++p) {
        const double t = records[p].m_dwTime / 1000.0;
        if (t == 0.0)
            ++zeros;
        sum = sum + t;
        const double square = t * t;
        squares = square + squares;
        a.words[p] = records[p].m_nWrong;
    }
    const int32_t n = kProblemCount - zeros;
    const double nq = static_cast<double>(n) * squares;
    const double ss = sum * sum;
    const double radicand = (nq - ss) / static_cast<double>(n * (n - 1));
    a.sd = std::sqrt(radicand);
    a.mean = sum / static_cast<double>(n);
    for (size_t p = 0; p < records.size(); ++p) {
        if (records[p].m_dwTime == 0)
            continue;
        const double z = ZScore(records[p], a);
        // Only a correct answer is marked: a wrong one, negative or not, stays a wrong one.
        if (z > 2.0 && !HasWrongAnswer(records[p])) {
            const double scaled = z * 100.0;
            if (std::isfinite(scaled)) {
                const auto k = static_cast<int64_t>(scaled);
                a.words[p] = static_cast<int32_t>(static_cast<uint32_t>(a.words[p]) |
                                                  static_cast<uint32_t>(k));
            }
        }
    }
    a.average = FormatFixed(a.mean);
    a.stdDev = FormatFixed(a.sd);
    return a;
}

std::string FormatFixed(double value) {
    return FormatFixed(value, 6);
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value))
        return "nan";
    // to_chars, not snprintf: the windows' process has the user's numeric locale set, and a
    // text here must read the same everywhere.
    char text[512];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, end.ptr);
}

ReviewLists FillLists(const AnswerRecords& records, const Analysis& analysis, int32_t operation,
                      char decimalPoint) {
    ReviewLists lists;
    for (size_t p = 0; p < records.size(); ++p) {
        const ProblemDescription d = DescribeProblem(static_cast<int32_t>(p), operation);
        const std::string first = NumberText(d.first);
        if (HasWrongAnswer(records[p])) {
            lists.wrong.push_back(
                FormatMessage(LoadString(IDS_WRONG_LINE),
                              {first, d.operatorText, d.expected, records[p].m_nWrong}));
            lists.wrongProblems.push_back(static_cast<int32_t>(p));
        } else if (const int32_t mark = analysis.SlowMark(p)) {
            // The mark is z * 100, truncated: its text is exact in integers, in any locale.
            const int32_t magnitude = mark < 0 ? -mark : mark;
            char sigma[32];
            std::snprintf(sigma, sizeof sigma, "%s%d%c%02d0", mark < 0 ? "-" : "", magnitude / 100,
                          decimalPoint, magnitude % 100);
            lists.slow.push_back(
                FormatMessage(LoadString(IDS_SLOW_LINE),
                              {first, d.operatorText, d.expected, std::string(sigma)}));
            lists.slowProblems.push_back(static_cast<int32_t>(p));
        }
    }
    return lists;
}

void SortAsListShows(std::vector<std::string>& lines) {
    // Byte order of UTF-8 is code point order, which is how the list compares its texts.
    std::stable_sort(lines.begin(), lines.end());
}

} // namespace pelmora
