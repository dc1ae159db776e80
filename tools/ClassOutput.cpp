#include "tools/ClassOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "platform/Utf8.h"
#include "review/Analysis.h"
#include "review/ReadingThreads.h"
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

namespace {

// Hands what has been made to the stream, when there is one, every 64 KiB.
void Spill(std::string& out, std::ostream* stream, size_t least = 65536) {
    if (!stream || out.size() < least)
        return;
    stream->write(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
}

// A class's text made batch by batch: each row's fields are kept unpadded as they come, made
// on a few threads, and padded once every row's widths are known. A class of 20,000 pupils made as
// one string that doubled as it grew took 13 MB; its fields take 2.
class ClassTextMaker {
    // Fewer rows than this a thread are not worth starting one for.
    static constexpr size_t kRowsPerThread = 256;
    // A block of rows' fields, with the widest name and cell among them.
    struct Fields {
        std::string text;
        size_t rows = 0;
        size_t nameWidth = 0, cellWidth = 0;
    };

public:
    explicit ClassTextMaker(const Progress& progress) : m_progress(progress) {}

    // The rows' fields, made on a few threads: a block of them from each.
    void Add(const std::vector<ClassRow>& rows) {
        std::array<Fields, kMostReadingThreads> made;
        ForRangesInParallel(rows.size(), kRowsPerThread,
                            [&](size_t range, size_t first, size_t last) {
                                Fields& fields = made[range];
                                fields.text.reserve((last - first) * 128);
                                for (size_t i = first; i < last; ++i)
                                    AddRow(rows[i], fields);
                            });
        for (Fields& fields : made) {
            if (fields.rows == 0)
                continue; // a range not made, or made of no rows
            m_nameWidth = std::max(m_nameWidth, fields.nameWidth);
            m_cellWidth = std::max(m_cellWidth, fields.cellWidth);
            m_rows += fields.rows;
            // Copied to just its size by the calling thread: what the threads made goes back
            // to them, where it stayed held beside the copies in their own heaps.
            m_blocks.emplace_back(fields.text);
        }
    }
    // The title, the lines that read the cells, the column heads and the rows, into out and
    // from there to the stream when there is one; the rows' fields go as they are written.
    void Write(const ClassSummary& summary, std::string& out, std::ostream* stream) {
        Head(summary, out);
        for (std::string& block : m_blocks) {
            for (size_t at = 0; at < block.size();)
                at = WriteRow(block, at, out);
            Spill(out, stream);
            std::string().swap(block);
        }
        m_blocks.clear();
        Spill(out, stream, 1);
    }

private:
    // A row's fields, each ended by a NUL: the name (escaped, so it holds none), the figures
    // up to the tables' cells as they are shown, and the ten cells.
    void AddRow(const ClassRow& row, Fields& fields) const {
        std::string& out = fields.text;
        const std::string name = EscapeControls(m_progress.pupils[row.pupil]);
        fields.nameWidth = std::max(fields.nameWidth, DisplayWidth(name));
        out += name;
        out += '\0';
        out += "  " + Padded(std::to_string(row.drills), 6, true) + "  " + LastDrill(row) + "  " +
               Padded(Fixed(row.lastMean, 3), 6, true) + "  " + Padded(TrendWord(row), 6) + "  " +
               Padded(WrongShareText(row), 6, true) + "  " +
               Padded(std::to_string(row.fluent) + '/' + std::to_string(FactsOfTablesAnswered(row)),
                      6, true);
        out += '\0';
        for (const ClassTable& t : row.tables) {
            const std::string cell = TableCell(t);
            fields.cellWidth = std::max(fields.cellWidth, cell.size());
            out += cell;
            out += '\0';
        }
        ++fields.rows;
    }

    void Head(const ClassSummary& summary, std::string& out) const {
        const OperationInfo& op = Operation(summary.operation);
        out += std::string(op.title) + ", " + std::to_string(m_rows) +
               (m_rows == 1 ? " pupil, " : " pupils, ") + DateRange(summary) + '\n';
        out +=
            "mean s: seconds per problem of the last drill, trend against the earlier drills;\n"
            "fluent: facts fluent within " +
            BarText(summary.fluentSeconds) +
            " s of the ten facts of each table answered, practice included;\n"
            "tables: median seconds of the right answers, *N N wrong answers, fN N fluent, . not "
            "asked\n";
        out += Padded("name", m_nameWidth) + "  drills  last        mean s  trend    wrong  fluent";
        for (int t = 1; t <= kTableCount; ++t)
            out += "  " + Padded(std::to_string(t), m_cellWidth, true);
        out += '\n';
    }

    // The row whose fields start at the block's place, padded; returns where the next starts.
    size_t WriteRow(const std::string& block, size_t at, std::string& out) const {
        const auto field = [&] {
            const size_t end = block.find('\0', at);
            const std::string_view text(block.data() + at, end - at);
            at = end + 1;
            return text;
        };
        const std::string_view name = field();
        out += name;
        out.append(m_nameWidth - std::min(m_nameWidth, DisplayWidth(name)), ' ');
        out += field();
        for (int t = 0; t < kTableCount; ++t) {
            const std::string_view cell = field();
            out += "  ";
            out.append(m_cellWidth - std::min(m_cellWidth, cell.size()), ' ');
            out += cell;
        }
        out += '\n';
        return at;
    }

    const Progress& m_progress;
    std::vector<std::string> m_blocks;
    size_t m_rows = 0;
    size_t m_nameWidth = 4, m_cellWidth = 4;
};

} // namespace

std::string ClassText(const Progress& progress, const ClassSummary& summary) {
    ClassTextMaker text(progress);
    text.Add(summary.rows);
    std::string out;
    text.Write(summary, out, nullptr);
    return out;
}

namespace {

void AppendCsvRow(const Progress& progress, char letter, const ClassRow& row, std::string& out) {
    out += CsvTextField(progress.pupils[row.pupil]) + ',' + letter + ',' +
           std::to_string(row.drills) + ',' + CsvDate(row, row.firstStamp) + ',' +
           CsvDate(row, row.lastStamp) + ',' + CsvNumber(row.lastMean) + ',' +
           CsvNumber(row.earlierMean) + ',' +
           (std::isnan(row.earlierMean) ? std::string() : std::to_string(row.Trend())) + ',' +
           std::to_string(row.asked) + ',' + std::to_string(row.wrong);
    for (const ClassTable& t : row.tables)
        out +=
            ',' + (t.asked ? CsvNumber(t.median) : std::string()) + ',' + std::to_string(t.wrong);
    out += ',' + std::to_string(row.fluent) + ',' + std::to_string(FactsOfTablesAnswered(row));
    for (const ClassTable& t : row.tables)
        out += ',' + std::to_string(t.fluent);
    out += '\n';
}

} // namespace

std::string ClassCsv(const Progress& progress, const ClassSummary& summary) {
    std::string out;
    for (const ClassRow& row : summary.rows)
        AppendCsvRow(progress, OperationLetter(summary.operation), row, out);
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

// One operation's class into out, and from there to the stream when there is one, a batch of
// rows at a time: the rows of 20,000 pupils are never held at once. Returns how many rows it
// has; drilled marks their pupils. A text after another is parted from it by a blank line.
size_t OneClass(const Progress& progress, int32_t op, bool csv, double fluentSeconds, bool first,
                std::vector<bool>& drilled, std::string& out, std::ostream* stream) {
    size_t rows = 0;
    if (csv) {
        const char letter = OperationLetter(op);
        SummarizeClassInBatches(progress, op, fluentSeconds, [&](std::vector<ClassRow>& batch) {
            for (const ClassRow& row : batch) {
                drilled[row.pupil] = true;
                AppendCsvRow(progress, letter, row, out);
                Spill(out, stream);
            }
            rows += batch.size();
        });
        if (rows)
            Spill(out, stream, 1);
        return rows;
    }
    ClassTextMaker text(progress);
    const ClassSummary summary =
        SummarizeClassInBatches(progress, op, fluentSeconds, [&](std::vector<ClassRow>& batch) {
            for (const ClassRow& row : batch)
                drilled[row.pupil] = true;
            text.Add(batch);
            rows += batch.size();
        });
    if (rows) {
        if (!first)
            out += '\n';
        text.Write(summary, out, stream);
    }
    return rows;
}

} // namespace

std::vector<std::string> AppendClass(const Progress& progress, const ProgressFilter& filter,
                                     bool csv, std::string& out, double fluentSeconds,
                                     std::ostream* stream) {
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
        if (OneClass(progress, op, csv, fluentSeconds, shown == 0, drilled, out, stream) == 0) {
            if (!operations.empty() && names.empty())
                missing.push_back("nobody drilled " + std::string(Operation(op).noun));
            continue;
        }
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
