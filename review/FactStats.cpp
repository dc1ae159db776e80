#include "review/FactStats.h"

namespace pelmora {

namespace {

// The times of the correct answers among the latest, in ms, oldest first.
std::vector<uint32_t> CorrectTimes(const FactStats& fact) {
    std::vector<uint32_t> ms;
    ms.reserve(fact.latest.size());
    for (const FactAnswer& a : fact.latest)
        if (!a.wrong)
            ms.push_back(a.ms);
    return ms;
}

double Seconds(double ms) {
    return ms / 1000.0;
}

} // namespace

double FactStats::Median() const {
    std::vector<uint32_t> ms = CorrectTimes(*this);
    return Seconds(MedianOf(ms));
}

FactStats::Trend FactStats::GetTrend() const {
    std::vector<uint32_t> ms = CorrectTimes(*this);
    if (ms.size() < 4)
        return {std::nan(""), std::nan("")};
    std::vector<uint32_t> recent(ms.end() - 3, ms.end());
    ms.resize(ms.size() - 3);
    return {Seconds(MedianOf(recent)), Seconds(MedianOf(ms))};
}

int FactStats::TrendDirection() const {
    const Trend t = GetTrend();
    return TrendOf(t.recent, t.earlier);
}

} // namespace pelmora
