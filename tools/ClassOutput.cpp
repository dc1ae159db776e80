#include "tools/ClassOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "tools/Escape.h"

namespace pelmora {

namespace {

struct Range {
    char32_t first, last;
};

// Unicode's East Asian Wide and Fullwidth ranges, the emoji shown wide among them.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and characters that take no column of their own.
constexpr Range kZero[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670},   {0x06D6, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x094F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F},   {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

bool In(const Range* begin, const Range* end, char32_t cp) {
    const Range* r =
        std::upper_bound(begin, end, cp, [](char32_t c, const Range& x) { return c < x.first; });
    return r != begin && cp <= std::prev(r)->last;
}

std::string Padded(std::string text, size_t width, bool right = false) {
    const size_t w = DisplayWidth(text);
    if (w >= width)
        return text;
    return right ? std::string(width - w, ' ') + text : text.append(width - w, ' ');
}

std::string Fixed(double value, int decimals) {
    if (std::isnan(value))
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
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
// wrong answers, so that the figure says what a colour would.
std::string TableCell(const ClassTable& t) {
    if (t.asked == 0)
        return ".";
    std::string cell = Fixed(t.median, 1);
    if (t.wrong)
        cell += '*' + std::to_string(t.wrong);
    return cell;
}

} // namespace

size_t DisplayWidth(std::string_view utf8) {
    size_t width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<size_t>(length);
        if (In(std::begin(kZero), std::end(kZero), cp))
            continue;
        width += In(std::begin(kWide), std::end(kWide), cp) ? 2 : 1;
    }
    return width;
}

std::string ClassText(const Progress& progress, const ClassSummary& summary) {
    const OperationInfo& op = Operation(summary.operation);
    std::string out = std::string(op.title) + ", " + std::to_string(summary.rows.size()) +
                      (summary.rows.size() == 1 ? " pupil, " : " pupils, ") +
                      Date(summary.firstStamp) + " to " + Date(summary.lastStamp) + '\n';
    out += "mean s: seconds per problem of the last drill, trend against the earlier drills;\n"
           "tables: median seconds of the right answers, *N N wrong answers, . not asked\n";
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
    out += Padded("name", nameWidth) + "  drills  last        mean s  trend    wrong";
    for (int t = 1; t <= kTableCount; ++t)
        out += "  " + Padded(std::to_string(t), cellWidth, true);
    out += '\n';
    for (size_t i = 0; i < summary.rows.size(); ++i) {
        const ClassRow& row = summary.rows[i];
        std::string line = Padded(names[i], nameWidth) + "  " +
                           Padded(std::to_string(row.drills), 6, true) + "  " +
                           Date(row.lastStamp) + "  " + Padded(Fixed(row.lastMean, 3), 6, true) +
                           "  " + Padded(TrendWord(row), 6) + "  " +
                           Padded(Fixed(row.WrongShare() * 100, 1) + '%', 6, true);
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
               std::to_string(row.drills) + ',' + Date(row.firstStamp) + ',' + Date(row.lastStamp) +
               ',' + CsvNumber(row.lastMean) + ',' + CsvNumber(row.earlierMean) + ',' +
               (std::isnan(row.earlierMean) ? std::string() : std::to_string(row.Trend())) + ',' +
               std::to_string(row.asked) + ',' + std::to_string(row.wrong);
        for (const ClassTable& t : row.tables)
            out += ',' + (t.asked ? CsvNumber(t.median) : std::string()) + ',' +
                   std::to_string(t.wrong);
        out += '\n';
    }
    return out;
}

std::vector<std::string> AppendClass(const Progress& progress, const ProgressFilter& filter,
                                     bool csv, std::string& out) {
    const std::vector<std::string>& names = filter.names;
    const std::vector<int32_t>& operations = filter.operations;
    std::vector<std::string> missing;
    std::vector<int32_t> asked;
    for (int32_t op = 0; op < kOperationCount; ++op)
        if (operations.empty() ||
            std::find(operations.begin(), operations.end(), op) != operations.end())
            asked.push_back(op);
    std::vector<ClassSummary> classes;
    for (const int32_t op : asked) {
        ClassSummary summary = SummarizeClass(progress, op);
        if (!summary.rows.empty())
            classes.push_back(std::move(summary));
        else if (!operations.empty() && names.empty())
            missing.push_back("nobody drilled " + std::string(Operation(op).noun));
    }
    for (const std::string& name : names) {
        const std::optional<uint32_t> pupil = progress.Pupil(name);
        const bool drilled =
            pupil && std::any_of(classes.begin(), classes.end(), [&](const ClassSummary& c) {
                return std::any_of(c.rows.begin(), c.rows.end(),
                                   [&](const ClassRow& r) { return r.pupil == *pupil; });
            });
        if (drilled)
            continue;
        std::string why = "no drills of " + EscapeControls(name);
        if (!operations.empty()) {
            why += " under ";
            for (size_t i = 0; i < asked.size(); ++i)
                why += (i ? i + 1 == asked.size() ? " or " : ", " : "") +
                       std::string(Operation(asked[i]).noun);
        }
        missing.push_back(std::move(why));
    }
    if (classes.empty() && names.empty() && operations.empty())
        missing.push_back("no drills to show");
    if (csv)
        out += kClassCsvHeader;
    for (size_t i = 0; i < classes.size(); ++i) {
        if (csv) {
            out += ClassCsv(progress, classes[i]);
        } else {
            if (i)
                out += '\n';
            out += ClassText(progress, classes[i]);
        }
    }
    return missing;
}

} // namespace pelmora
