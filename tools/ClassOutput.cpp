#include "tools/ClassOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Utf8.h"
#include "review/Analysis.h"
#include "tools/Escape.h"
#include "tools/ProgressOutput.h"

namespace pelmora {

namespace {

std::string Padded(std::string text, size_t width, bool right = false) {
    const size_t w = DisplayWidth(text);
    if (w >= width)
        return text;
    return right ? std::string(width - w, ' ') + text : text.append(width - w, ' ');
}

std::string Fixed(double value, int decimals) {
    if (std::isnan(value))
        return "-";
    return FormatFixed(value, decimals);
}

// The CSV's number: "%f" as --progress --csv writes it, empty for none.
std::string CsvNumber(double value) {
    return std::isnan(value) ? std::string() : Fixed(value, 6);
}

std::string Date(int64_t stamp) {
    return StampText(stamp).substr(0, 10);
}

constexpr const char* kTrendWords[] = {"faster", "steady", "slower"};

std::string TrendWord(const ClassRow& row) {
    return std::isnan(row.earlierMean) ? "-" : kTrendWords[row.Trend() + 1];
}

// A table's cell: "." not asked, else the median ("-" without a right answer) with "*N" for N
// wrong answers, so that the figure says what a colour would, and " fN" for N fluent facts.
std::string TableCell(const ClassTable& t) {
    if (t.asked == 0)
        return ".";
    std::string cell = Fixed(t.median, 1);
    if (t.wrong)
        cell += '*' + std::to_string(t.wrong);
    if (t.fluent)
        cell += " f" + std::to_string(t.fluent);
    return cell;
}

// The facts a pupil's fluent count is out of: the ten of each table answered.
uint32_t FactsOfTablesAnswered(const ClassRow& row) {
    uint32_t facts = 0;
    for (const ClassTable& t : row.tables)
        facts += t.asked ? 10 : 0;
    return facts;
}

// A pupil who only practised has no drill to date or to count wrong answers over.
std::string LastDrill(const ClassRow& row) {
    return row.drills ? Date(row.lastStamp) : Padded("-", 10);
}

std::string WrongShareText(const ClassRow& row) {
    return row.drills ? Fixed(row.WrongShare() * 100, 1) + '%' : "-";
}

// Empty for a pupil without a drill, as a missing figure is.
std::string CsvDate(const ClassRow& row, int64_t stamp) {
    return row.drills ? Date(stamp) : std::string();
}

std::string DateRange(const ClassSummary& summary) {
    if (summary.firstStamp == 0)
        return "no drills";
    return Date(summary.firstStamp) + " to " + Date(summary.lastStamp);
}

} // namespace

std::string ClassText(const Progress& progress, const ClassSummary& summary) {
    const OperationInfo& op = Operation(summary.operation);
    std::string out = std::string(op.title) + ", " + std::to_string(summary.rows.size()) +
                      (summary.rows.size() == 1 ? " pupil, " : " pupils, ") + DateRange(summary) +
                      '\n';
    out += "mean s: seconds per problem of the last drill, trend against the earlier drills;\n"
           "fluent: facts fluent within " +
           BarText(summary.fluentSeconds) +
           " s of the ten facts of each table answered, practice included;\n"
           "tables: median seconds of the right answers, *N N wrong answers, fN N fluent, . not "
           "asked\n";
    std::vector<std::string> names;
    size_t nameWidth = 4;
    for (const ClassRow& row : summary.rows) {
        names.push_back(EscapeControls(progress.pupils[row.pupil]));
        nameWidth = std::max(nameWidth, DisplayWidth(names.back()));
    }
    std::vector<std::vector<std::string>> cells;
    size_t cellWidth = 4;
    for (const ClassRow& row : summary.rows) {
        auto& line = cells.emplace_back();
        for (const ClassTable& t : row.tables) {
            line.push_back(TableCell(t));
            cellWidth = std::max(cellWidth, line.back().size());
        }
    }
    out += Padded("name", nameWidth) + "  drills  last        mean s  trend    wrong  fluent";
    for (int t = 1; t <= kTableCount; ++t)
        out += "  " + Padded(std::to_string(t), cellWidth, true);
    out += '\n';
    for (size_t i = 0; i < summary.rows.size(); ++i) {
        const ClassRow& row = summary.rows[i];
        std::string line =
            Padded(names[i], nameWidth) + "  " + Padded(std::to_string(row.drills), 6, true) +
            "  " + LastDrill(row) + "  " + Padded(Fixed(row.lastMean, 3), 6, true) + "  " +
            Padded(TrendWord(row), 6) + "  " + Padded(WrongShareText(row), 6, true) + "  " +
            Padded(std::to_string(row.fluent) + '/' + std::to_string(FactsOfTablesAnswered(row)), 6,
                   true);
        for (const std::string& cell : cells[i])
            line += "  " + Padded(cell, cellWidth, true);
        out += line + '\n';
    }
    return out;
}

std::string ClassCsv(const Progress& progress, const ClassSummary& summary) {
    std::string out;
    const char letter = OperationLetter(summary.operation);
    for (const ClassRow& row : summary.rows) {
        out += CsvTextField(progress.pupils[row.pupil]) + ',' + letter + ',' +
               std::to_string(row.drills) + ',' + CsvDate(row, row.firstStamp) + ',' +
               CsvDate(row, row.lastStamp) + ',' + CsvNumber(row.lastMean) + ',' +
               CsvNumber(row.earlierMean) + ',' +
               (std::isnan(row.earlierMean) ? std::string() : std::to_string(row.Trend())) + ',' +
               std::to_string(row.asked) + ',' + std::to_string(row.wrong);
        for (const ClassTable& t : row.tables)
            out += ',' + (t.asked ? CsvNumber(t.median) : std::string()) + ',' +
                   std::to_string(t.wrong);
        out += ',' + std::to_string(row.fluent) + ',' + std::to_string(FactsOfTablesAnswered(row));
        for (const ClassTable& t : row.tables)
            out += ',' + std::to_string(t.fluent);
        out += '\n';
    }
    return out;
}

namespace {

// The operations asked for, in their order: every one when none is named.
std::vector<int32_t> AskedOperations(const std::vector<int32_t>& operations) {
    std::vector<int32_t> asked;
    for (int32_t op = 0; op < kOperationCount; ++op)
        if (operations.empty() ||
            std::find(operations.begin(), operations.end(), op) != operations.end())
            asked.push_back(op);
    return asked;
}

// "no drills of Anna", with " under addition, subtraction or division" when operations were
// named.
std::string NoDrillsOf(const std::string& name, const std::vector<int32_t>& asked, bool named) {
    std::string why = "no drills of " + EscapeControls(name);
    if (!named)
        return why;
    why += " under ";
    for (size_t i = 0; i < asked.size(); ++i)
        why += (i ? i + 1 == asked.size() ? " or " : ", " : "") +
               std::string(Operation(asked[i]).noun);
    return why;
}

} // namespace

std::vector<std::string> AppendClass(const Progress& progress, const ProgressFilter& filter,
                                     bool csv, std::string& out, double fluentSeconds) {
    const std::vector<std::string>& names = filter.names;
    const std::vector<int32_t>& operations = filter.operations;
    const std::vector<int32_t> asked = AskedOperations(operations);
    std::vector<std::string> missing;
    // Each operation's class is made, shown and let go before the next: only who drilled stays.
    std::vector<bool> drilled(progress.pupils.size());
    size_t shown = 0;
    if (csv)
        out += kClassCsvHeader;
    for (const int32_t op : asked) {
        const ClassSummary summary = SummarizeClass(progress, op, fluentSeconds);
        if (summary.rows.empty()) {
            if (!operations.empty() && names.empty())
                missing.push_back("nobody drilled " + std::string(Operation(op).noun));
            continue;
        }
        for (const ClassRow& row : summary.rows)
            drilled[row.pupil] = true;
        if (!csv && shown)
            out += '\n';
        out += csv ? ClassCsv(progress, summary) : ClassText(progress, summary);
        ++shown;
    }
    for (const std::string& name : names) {
        const std::optional<uint32_t> pupil = progress.Pupil(name);
        if (!pupil || !drilled[*pupil])
            missing.push_back(NoDrillsOf(name, asked, !operations.empty()));
    }
    if (shown == 0 && names.empty() && operations.empty())
        missing.push_back("no drills to show");
    return missing;
}

} // namespace pelmora
