#pragma once
// The colours of the fact map and its legend: a fact's pace against the pupil's own median, from
// green (fast) through yellow to red (slow), grey for a fact not asked yet.
#include <QColor>

namespace pelmora {

inline const QColor kNotAskedColour(0xd8, 0xd8, 0xd8);

// Half as fast as the pupil's median or better is green, one and a half times as slow or worse
// is red, on a log scale so that both sides weigh the same. ratio: the fact's median over the
// pupil's.
QColor PaceColour(double ratio);
// The ratio at a place along the scale, from 0 (the green end) to 1 (the red end): for drawing
// the scale itself.
double PaceRatioAt(double place);

// A fact's colour: grey when not asked, white when never answered rightly or when the pupil has
// no median to be measured against, else its pace. Medians in seconds, NaN for none.
QColor FactColour(bool asked, double median, double pupilMedian);

} // namespace pelmora
