#include "tools/CsvOutput.h"

#include <charconv>
#include <cmath>

#include "results/LogName.h"
#include "results/Problems.h"
#include "review/Analysis.h"
#include "tools/Escape.h"

namespace pelmora {

namespace {

// Row fields are made with to_chars: a CSV run formats ten million numbers, and snprintf's
// format parsing took most of its time. "%.3f" and to_chars' fixed form round alike.
void AppendInt(std::string& out, long long n) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, n).ptr);
}

} // namespace

void AppendCsvRows(const std::string& path, const ResultsLogRead& log, std::string& out) {
    const Analysis a = AnalyzeTimes(log.records);
    const std::string file = CsvTextField(path);
    const char letter = Operation(log.operation).letter;
    // The date and name that the drill put in the file name, for scripts that group by them.
    std::string tail = ",";
    if (const std::optional<LogName> name = ParseLogName(path))
        tail += StampText(name->stamp) + ',' + CsvTextField(name->name);
    else
        tail += ',';
    tail += '\n';
    for (size_t p = 0; p < log.records.size(); ++p) {
        const CAnswerInfo& r = log.records[p];
        if (r.m_dwTime == 0)
            continue;
        const ProblemDescription d = DescribeProblem(static_cast<int32_t>(p), log.operation);
        out += file;
        out += ',';
        out += letter;
        out += ',';
        AppendInt(out, d.first);
        out += ' ';
        out += d.operatorText;
        out += ',';
        AppendInt(out, d.expected);
        out += ',';
        AppendInt(out, r.m_dwTime - 1);
        out += ',';
        if (r.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            AppendInt(out, r.m_nWrong);
        out += ',';
        AppendInt(out, r.m_nOrder);
        out += ',';
        if (const double z = ZScore(r, a); std::isfinite(z)) {
            char text[32];
            out.append(text,
                       std::to_chars(text, text + sizeof text, z, std::chars_format::fixed, 3).ptr);
        }
        out += tail;
    }
}

} // namespace pelmora
