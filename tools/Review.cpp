#include "tools/Review.h"

#include <cmath>
#include <cstdio>

#include "drill/Problems.h"
#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"
#include "review/Analysis.h"

namespace pelmora {

namespace {

constexpr const char* kUsage = "usage: pelmora-review LOG...\n"
                               "       pelmora-review --csv LOG...\n"
                               "       pelmora-review --hall-of-fame FILE...\n";

constexpr const char* kHelp =
    "Reads Pelmora's files without changing them.\n"
    "\n"
    "  pelmora-review LOG...\n"
    "      For each results log: the wrong answers, the answers more than two standard\n"
    "      deviations slower than the mean, the mean and the standard deviation, as the\n"
    "      saved-results browser shows them. With several logs, each block starts with its path.\n"
    "  pelmora-review --csv LOG...\n"
    "      One CSV row per problem asked: file, operation, problem, expected, response_ms,\n"
    "      wrong_answer (empty when right), order (problems left when it was drawn), z_score.\n"
    "  pelmora-review --hall-of-fame FILE...\n"
    "      The entries of a hall of fame file, one \"name = seconds\" line each, in rank order.\n"
    "\n"
    "A file that cannot be read is named on standard error and makes the exit status 1.\n"
    "Bad arguments give the exit status 2.\n";

std::string Why(const ResultsLogRead& read) {
    using Status = ResultsLogRead::Status;
    switch (read.status) {
    case Status::CannotOpen:
    case Status::Damaged:
        return read.error ? read.error->Text() : "cannot be read";
    case Status::NotALog:
        return "no results log";
    case Status::NoRecords:
    case Status::Log:
        break;
    }
    return {};
}

// Quotes a CSV field when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (const char c : s) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + '"';
}

void AppendReport(const ResultsLogRead& log, std::string& out) {
    ReviewLists lists;
    std::string average, stdDev;
    if (log.status == ResultsLogRead::Status::Log) {
        const Analysis a = AnalyzeTimes(log.records);
        lists = FillLists(log.records, a, log.operation);
        SortAsListShows(lists.wrong);
        SortAsListShows(lists.slow);
        average = a.average;
        stdDev = a.stdDev;
    }
    out += "These were wrong...\n";
    for (const auto& line : lists.wrong)
        out += line + '\n';
    out += "These were slow...\n";
    for (const auto& line : lists.slow)
        out += line + '\n';
    out += "Average Speed (seconds) per Problem: " + average + '\n';
    out += "Standard Deviation (seconds) " + stdDev + '\n';
}

void AppendCsv(const std::string& path, const ResultsLogRead& log, std::string& out) {
    if (log.status != ResultsLogRead::Status::Log)
        return;
    const Analysis a = AnalyzeTimes(log.records);
    const std::string file = CsvField(path);
    const char letter = OperationLetter(log.operation);
    for (size_t p = 0; p < log.records.size(); ++p) {
        const CAnswerInfo& r = log.records[p];
        if (r.m_dwTime == 0)
            continue;
        const ProblemDescription d = DescribeProblem(static_cast<int32_t>(p), log.operation);
        char row[256];
        const double z = ZScore(r, a);
        char zText[32] = "";
        if (std::isfinite(z))
            std::snprintf(zText, sizeof zText, "%.3f", z);
        char wrong[16] = "";
        if (r.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            std::snprintf(wrong, sizeof wrong, "%d", r.m_nWrong);
        std::snprintf(row, sizeof row, ",%c,%d %s,%d,%u,%s,%d,%s\n", letter, d.first,
                      d.operatorText.c_str(), d.expected, r.m_dwTime - 1, wrong, r.m_nOrder, zText);
        out += file;
        out += row;
    }
}

} // namespace

int RunReview(const std::vector<std::string>& args, std::string& out, std::string& err) {
    enum class Mode { Report, Csv, HallOfFame } mode = Mode::Report;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--help") {
            out += kUsage;
            out += '\n';
            out += kHelp;
            return 0;
        }
        if (options && a == "--csv" && files.empty() && mode == Mode::Report) {
            mode = Mode::Csv;
        } else if (options && a == "--hall-of-fame" && files.empty() && mode == Mode::Report) {
            mode = Mode::HallOfFame;
        } else if (options && a == "--") {
            options = false;
        } else if (options && a.size() > 1 && a[0] == '-') {
            err += "pelmora-review: unknown option " + a + "\n" + kUsage;
            return 2;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        err += kUsage;
        return 2;
    }
    int status = 0;
    if (mode == Mode::Csv)
        out += "file,operation,problem,expected,response_ms,wrong_answer,order,z_score\n";
    for (const std::string& path : files) {
        if (mode == Mode::HallOfFame) {
            const TopTenResult list = ReadTopTenFile(path);
            if (list.error) {
                err += path + ": " + list.error->Text() + '\n';
                status = 1;
                continue;
            }
            if (files.size() > 1)
                out += path + '\n';
            for (const TopTenEntry& e : list.entries)
                out += TopTenLine(e) + '\n';
            continue;
        }
        const ResultsLogRead log = ReadResultsLog(path);
        if (const std::string why = Why(log); !why.empty()) {
            err += path + ": " + why + '\n';
            status = 1;
            continue;
        }
        if (mode == Mode::Csv) {
            AppendCsv(path, log, out);
        } else {
            if (files.size() > 1)
                out += path + '\n';
            AppendReport(log, out);
        }
    }
    return status;
}

} // namespace pelmora
