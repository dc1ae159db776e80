#include "tools/ProgressOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/Utf8.h"
#include "review/Analysis.h"
#include "review/Mastery.h"
#include "tools/Escape.h"

namespace pelmora {

namespace {

constexpr const char* kProgressCsvHeader =
    "date,name,operation,tables,asked,wrong,mean_seconds,score_ms\n";

// Padded by the columns a terminal gives the text, not bytes, so that names with accents, in
// Chinese, and the division sign line up.
std::string Padded(std::string text, size_t width) {
    const size_t w = DisplayWidth(text);
    return w < width ? text.append(width - w, ' ') : text;
}

std::string Fixed3(double value) {
    if (!std::isfinite(value))
        return FormatFixed(value);
    return FormatFixed(value, 3);
}

// The text right-aligned in width bytes, as "%5s" gives it.
std::string& AppendRight(std::string& out, const std::string& text, size_t width) {
    if (text.size() < width)
        out.append(width - text.size(), ' ');
    return out += text;
}

// Hands what has been made to the stream every 64 KiB.
void Spill(std::string& out, std::ostream& stream) {
    if (out.size() < 65536)
        return;
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
}

// f over a copy of some times, which it may reorder.
template <typename F> auto OverCopy(const uint32_t* first, const uint32_t* last, F f) {
    std::array<uint32_t, FactStats::kKeptAnswers> copy;
    if (last - first > static_cast<std::ptrdiff_t>(copy.size())) {
        std::vector<uint32_t> many(first, last);
        return f(many.data(), many.data() + many.size());
    }
    uint32_t* const end = std::copy(first, last, copy.data());
    return f(copy.data(), end);
}

// The times of every fact's correct answers among its latest, oldest first, fact after fact,
// gathered in two passes over the map: the grid's medians and trends are taken over them, and
// making each fact's answers on the heap was most of a grid's time.
class CorrectKept {
public:
    explicit CorrectKept(const FactMap& map) {
        map.ForEachKept([&](size_t p, uint32_t, bool wrong) { m_start[p + 1] += !wrong; });
        for (size_t p = 0; p < kProblemCount; ++p)
            m_start[p + 1] += m_start[p];
        m_times.resize(m_start.back());
        std::array<uint32_t, kProblemCount> next;
        std::copy(m_start.begin(), m_start.end() - 1, next.begin());
        map.ForEachKept([&](size_t p, uint32_t ms, bool wrong) {
            if (!wrong)
                m_times[next[p]++] = ms;
        });
    }
    double Median(size_t p) const { return OverCopy(First(p), First(p + 1), MedianSecondsOver); }
    FactStats::Trend Trend(size_t p) const { return OverCopy(First(p), First(p + 1), TrendOver); }

private:
    const uint32_t* First(size_t p) const { return m_times.data() + m_start[p]; }

    std::array<uint32_t, kProblemCount + 1> m_start{};
    std::vector<uint32_t> m_times;
};

constexpr size_t kSlowestShown = 10;

using Medians = std::array<double, kProblemCount>;

// The grid's heading and its ten rows, with each table's fluent facts when given.
void AppendGridRows(const std::array<FactMap::Counts, kProblemCount>& counts,
                    const Medians& medians, int32_t operation, const FluentCounts* fluent,
                    std::string& out) {
    out += std::string(Operation(operation).sign) + "  ";
    for (int b = 1; b <= 10; ++b)
        AppendRight(out, std::to_string(b), 5).push_back(' ');
    out.pop_back();
    if (fluent)
        out += "  fluent";
    out += '\n';
    for (size_t a = 0; a < 10; ++a) {
        AppendRight(out, std::to_string(a + 1), 2).push_back(' ');
        for (size_t p = a * 10; p < a * 10 + 10; ++p)
            AppendRight(out, counts[p].asked ? SecondsText(medians[p]) : ".", 5)
                .push_back(counts[p].wrong ? '*' : ' ');
        if (fluent)
            AppendRight(out += ' ', std::to_string(fluent->perTable[a]), 6);
        // No blanks at the line's end.
        out.erase(out.find_last_not_of(' ') + 1);
        out += '\n';
    }
}

// The facts with a median, the slowest first (of equal ones, the first problem first), at most
// that many.
std::vector<int32_t> Slowest(const Medians& medians, size_t slowest) {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < kProblemCount; ++p)
        if (!std::isnan(medians[p]))
            order.push_back(p);
    const auto shown = order.begin() + static_cast<std::ptrdiff_t>(std::min(slowest, order.size()));
    std::partial_sort(order.begin(), shown, order.end(), [&](int32_t x, int32_t y) {
        return medians[x] > medians[y] || (medians[x] == medians[y] && x < y);
    });
    order.erase(shown, order.end());
    return order;
}

// What a map's grid shows, made once: each fact's counters, its right answers' times and
// their median.
struct GridFigures {
    explicit GridFigures(const FactMap& map) : counts(map.AllCounts()), kept(map) {
        for (size_t p = 0; p < counts.size(); ++p)
            medians[p] = counts[p].asked ? kept.Median(p) : std::nan("");
    }
    std::array<FactMap::Counts, kProblemCount> counts;
    CorrectKept kept;
    Medians medians;
};

// The 10 x 10 grid and the slowest facts of FactGridText.
void AppendGrid(const GridFigures& g, int32_t operation, size_t slowest, const FluentCounts* fluent,
                std::string& out) {
    AppendGridRows(g.counts, g.medians, operation, fluent, out);
    const std::vector<int32_t> order = Slowest(g.medians, slowest);
    if (!order.empty())
        out += "Slowest:\n";
    for (const int32_t p : order) {
        const FactMap::Counts& f = g.counts[p];
        const FactStats::Trend t = g.kept.Trend(static_cast<size_t>(p));
        std::string fact = FactText(p, operation);
        // At least one blank after a long one.
        const size_t width = DisplayWidth(fact);
        fact.append(width < 15 ? 15 - width : 1, ' ');
        out += "  " + fact + SecondsText(g.medians[p]) + " s, asked " + std::to_string(f.asked) +
               ", wrong " + std::to_string(f.wrong) + ", best " + SecondsText(f.bestMs / 1000.0) +
               " s";
        if (!std::isnan(t.recent)) {
            static constexpr const char* kWords[] = {" (faster)", "", " (slower)"};
            out += ", last three " + SecondsText(t.recent) + " s against " +
                   SecondsText(t.earlier) + " s before" + kWords[TrendOf(t.recent, t.earlier) + 1];
        }
        out += '\n';
    }
}

} // namespace

void AppendProgress(const Progress& p, bool csv, std::string& out, std::ostream& stream) {
    if (csv) {
        out += kProgressCsvHeader;
        for (const DrillSummary& d : p.drills) {
            if (!d.IsDrill())
                continue; // a practice round is no drill
            out += StampText(d.stamp) + ',' + CsvTextField(p.pupils[d.pupil]) + ',' +
                   Operation(d.operation).letter + ',' + CsvTextField(TablesText(d.tables)) + ',' +
                   std::to_string(d.asked) + ',' + std::to_string(d.wrong) + ',' +
                   FormatFixed(d.mean) + ',' + std::to_string(d.Score()) + '\n';
            Spill(out, stream);
        }
        return;
    }
    std::vector<std::string> names(p.pupils.size());
    size_t nameWidth = 4, tablesWidth = 6;
    for (size_t i = 0; i < p.pupils.size(); ++i)
        names[i] = EscapeControls(p.pupils[i]);
    for (const DrillSummary& d : p.drills) {
        if (!d.IsDrill())
            continue;
        nameWidth = std::max(nameWidth, DisplayWidth(names[d.pupil]));
        tablesWidth = std::max(tablesWidth, TablesText(d.tables).size());
    }
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%6s%6s%8s%10s\n", "asked", "wrong", "mean s",
                  "score s");
    out += Padded("date", 21) + Padded("name", nameWidth + 2) + "op  " +
           Padded("tables", tablesWidth) + numbers;
    for (const DrillSummary& d : p.drills) {
        if (!d.IsDrill())
            continue;
        std::snprintf(numbers, sizeof numbers, "%6d%6d%8s%10s\n", d.asked, d.wrong,
                      Fixed3(d.mean).c_str(), Fixed3(d.Score() / 1000.0).c_str());
        out += StampText(d.stamp) + "  " + Padded(names[d.pupil], nameWidth + 2) +
               Operation(d.operation).letter + "   " + Padded(TablesText(d.tables), tablesWidth) +
               numbers;
        Spill(out, stream);
    }
}

std::vector<FactBlock> FactBlocks(const Progress& p) {
    // A block for each (pupil, operation) with facts, in their order, found for each drill and
    // round by a table of every pupil's operations: a map of them beside the blocks took more
    // memory than the blocks over 20,000 pupils.
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> blockOf(p.pupils.size() * kOperationCount, kNone);
    std::vector<FactBlock> blocks;
    blocks.reserve(p.facts.size());
    for (const auto& [key, facts] : p.facts) {
        const size_t at = size_t{key.first} * kOperationCount + static_cast<size_t>(key.second);
        if (at >= blockOf.size())
            continue;
        blockOf[at] = static_cast<uint32_t>(blocks.size());
        FactBlock& block = blocks.emplace_back();
        block.pupil = key.first;
        block.operation = key.second;
        block.facts = &facts;
    }
    // Each one's drills and rounds in one pass over them, not one pass per pupil: over 20,000
    // pupils that was nearly all the time. In date order, so the first and last are its range.
    for (const DrillSummary& d : p.drills) {
        const uint32_t at = blockOf[size_t{d.pupil} * kOperationCount + d.operation];
        if (at == kNone)
            continue;
        FactBlock& span = blocks[at];
        if (span.drills + span.rounds == 0)
            span.first = d.stamp;
        ++(d.IsDrill() ? span.drills : span.rounds);
        span.last = d.stamp;
    }
    std::erase_if(blocks, [](const FactBlock& b) { return b.drills + b.rounds == 0; });
    return blocks;
}

void AppendFactBlock(const Progress& p, const FactBlock& block, bool first, double fluentSeconds,
                     std::string& out) {
    if (!first)
        out += '\n';
    out += EscapeControls(p.pupils[block.pupil]) + ", " +
           std::string(Operation(block.operation).noun) + ": " + std::to_string(block.drills) +
           (block.drills == 1 ? " drill, " : " drills, ");
    if (block.rounds)
        out += std::to_string(block.rounds) +
               (block.rounds == 1 ? " practice round, " : " practice rounds, ");
    out +=
        StampText(block.first).substr(0, 10) + " to " + StampText(block.last).substr(0, 10) + '\n';
    // The figures made once, for the count of tables answered and the grid alike.
    const GridFigures figures(*block.facts);
    size_t answered = 0;
    for (size_t table = 0; table < kTableCount; ++table)
        answered +=
            std::any_of(figures.counts.begin() + static_cast<std::ptrdiff_t>(table * 10),
                        figures.counts.begin() + static_cast<std::ptrdiff_t>(table * 10 + 10),
                        [](const FactMap::Counts& c) { return c.asked > 0; });
    const FluentCounts fluent = CountFluent(block.facts, fluentSeconds);
    out += "fluent: " + std::to_string(fluent.fluent) + " of " + std::to_string(answered * 10) +
           " within " + BarText(fluentSeconds) + " s\n";
    out += "Median seconds of the right answers; * answered wrongly at least once; . not "
           "asked\n";
    AppendGrid(figures, block.operation, kSlowestShown, &fluent, out);
}

std::string BarText(double seconds) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed).ptr;
    return {text, end};
}

std::string FactGridText(const FactMap& map, int32_t operation, size_t slowest,
                         const FluentCounts* fluent) {
    std::string out;
    AppendGrid(GridFigures(map), operation, slowest, fluent, out);
    return out;
}

std::string TablesText(uint16_t tables) {
    std::string text;
    for (int t = 1; t <= 10;) {
        if (!(tables & (1u << (t - 1)))) {
            ++t;
            continue;
        }
        int last = t;
        while (last < 10 && (tables & (1u << last)))
            ++last;
        if (!text.empty())
            text += ',';
        text += std::to_string(t);
        if (last > t) {
            text += last == t + 1 ? ',' : '-';
            text += std::to_string(last);
        }
        t = last + 1;
    }
    return text;
}

} // namespace pelmora
