#include "tools/ProgressOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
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

constexpr size_t kSlowestShown = 10;

// The 10 x 10 grid and the slowest facts of FactGridText, from the facts made.
void AppendGrid(const std::array<FactStats, kProblemCount>& facts, int32_t operation,
                size_t slowest, const FluentCounts* fluent, std::string& out) {
    out += std::string(Operation(operation).sign) + "  ";
    for (int b = 1; b <= 10; ++b)
        AppendRight(out, std::to_string(b), 5).push_back(' ');
    out.pop_back();
    if (fluent)
        out += "  fluent";
    out += '\n';
    for (int a = 1; a <= 10; ++a) {
        AppendRight(out, std::to_string(a), 2).push_back(' ');
        for (int b = 1; b <= 10; ++b) {
            const FactStats& f = facts[(a - 1) * 10 + (b - 1)];
            AppendRight(out, f.asked ? SecondsText(f.Median()) : ".", 5)
                .push_back(f.wrong ? '*' : ' ');
        }
        if (fluent)
            AppendRight(out += ' ', std::to_string(fluent->perTable[a - 1]), 6);
        // No blanks at the line's end.
        out.erase(out.find_last_not_of(' ') + 1);
        out += '\n';
    }
    // Each median once, not at every comparison of the sort.
    std::array<double, kProblemCount> medians;
    std::vector<int32_t> order;
    for (int32_t p = 0; p < kProblemCount; ++p)
        if (!std::isnan(medians[p] = facts[p].Median()))
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t x, int32_t y) { return medians[x] > medians[y]; });
    if (order.size() > slowest)
        order.resize(slowest);
    if (!order.empty())
        out += "Slowest:\n";
    for (const int32_t p : order) {
        const FactStats& f = facts[p];
        const FactStats::Trend t = f.GetTrend();
        std::string fact = FactText(p, operation);
        // At least one blank after a long one.
        const size_t width = DisplayWidth(fact);
        fact.append(width < 15 ? 15 - width : 1, ' ');
        out += "  " + fact + SecondsText(f.Median()) + " s, asked " + std::to_string(f.asked) +
               ", wrong " + std::to_string(f.wrong) + ", best " + SecondsText(f.bestMs / 1000.0) +
               " s";
        if (!std::isnan(t.recent)) {
            static constexpr const char* kWords[] = {" (faster)", "", " (slower)"};
            out += ", last three " + SecondsText(t.recent) + " s against " +
                   SecondsText(t.earlier) + " s before" + kWords[f.TrendDirection() + 1];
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

std::vector<FactBlock> FactBlocks(const Progress& p, double fluentSeconds) {
    // Each (pupil, operation)'s drills and rounds in one pass over them, not one pass per pupil:
    // over 20,000 pupils that was nearly all the time. In date order, so the first and last are
    // its range.
    std::map<std::pair<uint32_t, int32_t>, FactBlock> spans;
    for (const DrillSummary& d : p.drills) {
        FactBlock& span = spans[{d.pupil, d.operation}];
        if (span.drills + span.rounds == 0)
            span.first = d.stamp;
        ++(d.IsDrill() ? span.drills : span.rounds);
        span.last = d.stamp;
    }
    std::vector<FactBlock> blocks;
    for (const auto& [key, facts] : p.facts) {
        const auto found = spans.find(key);
        if (found == spans.end())
            continue;
        FactBlock& block = blocks.emplace_back(found->second);
        block.pupil = key.first;
        block.operation = key.second;
        block.facts = &facts;
        block.fluentSeconds = fluentSeconds;
    }
    return blocks;
}

void AppendFactBlock(const Progress& p, const FactBlock& block, bool first, std::string& out) {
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
    // The facts made once, for the count of tables answered and the grid alike.
    const std::array<FactStats, kProblemCount> facts = block.facts->All();
    size_t answered = 0;
    for (size_t table = 0; table < kTableCount; ++table)
        answered += std::any_of(facts.begin() + static_cast<std::ptrdiff_t>(table * 10),
                                facts.begin() + static_cast<std::ptrdiff_t>(table * 10 + 10),
                                [](const FactStats& f) { return f.asked > 0; });
    const FluentCounts fluent = CountFluent(block.facts, block.fluentSeconds);
    out += "fluent: " + std::to_string(fluent.fluent) + " of " + std::to_string(answered * 10) +
           " within " + BarText(block.fluentSeconds) + " s\n";
    out += "Median seconds of the right answers; * answered wrongly at least once; . not "
           "asked\n";
    AppendGrid(facts, block.operation, kSlowestShown, &fluent, out);
}

std::string BarText(double seconds) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed).ptr;
    return {text, end};
}

std::string FactGridText(const FactMap& map, int32_t operation, size_t slowest,
                         const FluentCounts* fluent) {
    std::string out;
    AppendGrid(map.All(), operation, slowest, fluent, out);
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
