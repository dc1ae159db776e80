#include "tools/CsvOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "results/LogName.h"
#include "results/Operations.h"
#include "results/Problems.h"
#include "review/Analysis.h"
#include "tools/Escape.h"

namespace pelmora {

namespace {

// What a row says of its problem, ",M,7 x 3,21,", for every problem of every operation: made
// once from DescribeProblem, where a CSV run would make it ten million times.
using ProblemFields = std::array<std::array<std::string, kProblemCount>, kOperationCount>;

ProblemFields MakeProblemFields() {
    ProblemFields fields;
    for (int32_t op = 0; op < kOperationCount; ++op)
        for (int32_t p = 0; p < kProblemCount; ++p) {
            const ProblemDescription d = DescribeProblem(p, op);
            std::string& f = fields[static_cast<size_t>(op)][static_cast<size_t>(p)];
            f = std::string(",") + Operation(op).letter + ',' + std::to_string(d.first) + ' ' +
                d.operatorText + ',' + std::to_string(d.expected) + ',';
        }
    return fields;
}

const ProblemFields& ProblemFieldsOf() {
    static const ProblemFields fields = MakeProblemFields();
    return fields;
}

// The longest a row's own numbers can be besides the problem's fields and its z-score: the time,
// the wrong answer and the order with their commas ("4294967294,-2147483648,-2147483648,").
constexpr size_t kNumbersMax = 36;
// What a row's room is first made for, for its problem's fields (",D,100 ÷ 10,10," at most).
constexpr size_t kProblemTypical = 16;

// Rows are written through a cursor into room made ahead in the string, where appending field by
// field (a call and a length check each) took a third of a CSV run's time. The string is cut to
// what was written when the rows are done.
class RowSpace {
public:
    RowSpace(std::string& out, size_t expected) : m_out(out), m_used(out.size()) {
        m_out.resize(m_used + expected);
    }
    RowSpace(const RowSpace&) = delete;
    RowSpace& operator=(const RowSpace&) = delete;
    ~RowSpace() { m_out.resize(m_used); }

    // The cursor, with room for at least n bytes after it.
    char* Room(size_t n) {
        if (m_out.size() - m_used < n)
            m_out.resize(std::max(m_out.size() * 2, m_used + n));
        return m_out.data() + m_used;
    }
    char* End() { return m_out.data() + m_out.size(); }
    void Written(const char* end) { m_used = static_cast<size_t>(end - m_out.data()); }

private:
    std::string& m_out;
    size_t m_used;
};

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutInt(char* at, long long n) {
    return std::to_chars(at, at + 12, n).ptr;
}

// "%.3f" and to_chars' fixed form round alike. A finite z-score is at most a few hundred
// digits; the room for them is made only when the usual room is too small.
char* PutZScore(RowSpace& space, char* at, double z, size_t after) {
    const auto room = [&] { return space.End() - static_cast<std::ptrdiff_t>(after); };
    auto [end, error] = std::to_chars(at, room(), z, std::chars_format::fixed, 3);
    if (error == std::errc())
        return end;
    space.Written(at);
    at = space.Room(after + 512);
    return std::to_chars(at, room(), z, std::chars_format::fixed, 3).ptr;
}

// The date and name that the drill put in the file name, for scripts that group by them.
std::string RowTail(const std::string& path) {
    std::string tail = ",";
    if (const std::optional<LogName> name = ParseLogName(path))
        tail += StampText(name->stamp) + ',' + CsvTextField(name->name);
    else
        tail += ',';
    tail += '\n';
    return tail;
}

} // namespace

void AppendCsvRows(const std::string& path, const ResultsLogRead& log, std::string& out) {
    const Analysis a = AnalyzeTimes(log.records);
    const std::string file = CsvTextField(path);
    const std::string tail = RowTail(path);
    // Outside 0..3 the problems and the letter are multiplication's, as DescribeProblem has them.
    const auto& problems = ProblemFieldsOf()[static_cast<size_t>(
        log.operation >= 0 && log.operation < kOperationCount ? log.operation : kMultiplication)];
    const size_t rowRoom = file.size() + kNumbersMax + tail.size();
    const auto asked = static_cast<size_t>(std::count_if(
        log.records.begin(), log.records.end(), [](const CAnswerInfo& r) { return r.m_dwTime; }));
    RowSpace space(out, asked * (rowRoom + kProblemTypical));
    for (size_t p = 0; p < log.records.size(); ++p) {
        const CAnswerInfo& r = log.records[p];
        if (r.m_dwTime == 0)
            continue;
        char* at = space.Room(rowRoom + problems[p].size());
        at = Put(at, file);
        at = Put(at, problems[p]);
        at = PutInt(at, r.m_dwTime - 1);
        *at++ = ',';
        if (r.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            at = PutInt(at, r.m_nWrong);
        *at++ = ',';
        at = PutInt(at, r.m_nOrder);
        *at++ = ',';
        if (const double z = ZScore(r, a); std::isfinite(z))
            at = PutZScore(space, at, z, tail.size());
        space.Written(Put(at, tail));
    }
}

} // namespace pelmora
