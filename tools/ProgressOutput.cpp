#include "tools/ProgressOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Utf8.h"

namespace pelmora {

std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest) {
    std::string out = std::string(Operation(operation).sign) + "  ";
    char cell[32];
    for (int b = 1; b <= 10; ++b) {
        std::snprintf(cell, sizeof cell, "%5d ", b);
        out += cell;
    }
    out.pop_back();
    out += '\n';
    for (int a = 1; a <= 10; ++a) {
        std::snprintf(cell, sizeof cell, "%2d ", a);
        out += cell;
        for (int b = 1; b <= 10; ++b) {
            const FactStats& f = facts[(a - 1) * 10 + (b - 1)];
            std::string text = f.asked ? SecondsText(f.Median()) : ".";
            std::snprintf(cell, sizeof cell, "%5s%c", text.c_str(), f.wrong ? '*' : ' ');
            out += cell;
        }
        // No blanks at the line's end.
        out.erase(out.find_last_not_of(' ') + 1);
        out += '\n';
    }
    std::vector<int32_t> order;
    for (int32_t p = 0; p < kProblemCount; ++p)
        if (!std::isnan(facts[p].Median()))
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t x, int32_t y) { return facts[x].Median() > facts[y].Median(); });
    if (order.size() > slowest)
        order.resize(slowest);
    if (!order.empty())
        out += "Slowest:\n";
    for (const int32_t p : order) {
        const FactStats& f = facts[p];
        const FactStats::Trend t = f.GetTrend();
        std::string fact = FactText(p, operation);
        // At least one blank after a long one.
        const size_t width = CodePointCount(fact);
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
