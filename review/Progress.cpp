#include "review/Progress.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

std::optional<uint32_t> Progress::Pupil(const std::string& name) const {
    const auto it = std::lower_bound(pupils.begin(), pupils.end(), name);
    if (it == pupils.end() || *it != name)
        return std::nullopt;
    return static_cast<uint32_t>(it - pupils.begin());
}

const FactMap* Progress::Facts(uint32_t pupil, int32_t operation) const {
    const FactsKey key{pupil, operation};
    const auto it =
        std::lower_bound(facts.begin(), facts.end(), key,
                         [](const auto& entry, const FactsKey& k) { return entry.first < k; });
    return it == facts.end() || it->first != key ? nullptr : &it->second;
}

int64_t Progress::LastStamp(const FactStats& fact) const {
    // The kept answers are the newest by date, in date order.
    return fact.latest.empty() ? 0 : drills[fact.latest.back().drill].stamp;
}

double Progress::PupilMedian(uint32_t pupil, int32_t operation) const {
    std::vector<double> medians;
    if (const FactMap* map = Facts(pupil, operation)) {
        // In one pass over the pupil's drills, not one per fact.
        for (const FactStats& fact : map->All())
            if (const double m = fact.Median(); !std::isnan(m))
                medians.push_back(m);
    }
    return MedianOf(medians);
}

size_t Progress::DrillCount(uint32_t pupil, int32_t operation) const {
    return static_cast<size_t>(std::count_if(drills.begin(), drills.end(), [&](const auto& d) {
        return d.IsDrill() && d.pupil == pupil && d.operation == operation;
    }));
}

} // namespace pelmora
