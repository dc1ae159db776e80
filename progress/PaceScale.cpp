/*
 * Places a pace ratio on a logarithmic scale and turns that place into a hue, with the inverse for
 * drawing the scale.
 */
#include "progress/PaceScale.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

// The ratio at either end of the scale: 1 / kEdge and kEdge.
constexpr double kEdge = 1.5;

const QColor kNoRightAnswerColour(0xff, 0xff, 0xff);

} // namespace

QColor PaceColour(double ratio) {
    // A ratio of 1 gives 0.5, hue 60; 1.5 gives 1, hue 0.
    const double t = std::clamp(0.5 + std::log(ratio) / (2 * std::log(kEdge)), 0.0, 1.0);
    return QColor::fromHsv(static_cast<int>(std::lround(120 * (1 - t))), 110, 250);
}

double PaceRatioAt(double place) {
    return std::exp((place - 0.5) * 2 * std::log(kEdge));
}

QColor FactColour(bool asked, double median, double pupilMedian) {
    if (!asked)
        return kNotAskedColour;
    // The negated test also catches a NaN pupil median.
    if (std::isnan(median) || !(pupilMedian > 0))
        return kNoRightAnswerColour;
    return PaceColour(median / pupilMedian);
}

} // namespace pelmora
