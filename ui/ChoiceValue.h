#pragma once
// A drop-down's value as a screen reader hears it. Qt 6.4 gives a combo box neither the text nor
// the selection that Orca reads a combo box's value from, so Orca says "Pupil: combo box" and no
// pupil; the value is therefore also the box's description, which Orca says after the role, and
// says again when it changes while the box has the focus.
#include <QString>

class QComboBox;

namespace pelmora {

// Keeps `box`'s accessible description its current text, followed by `about` if given.
void HearValue(QComboBox* box, const QString& about = {});
// Once more after a change made with the box's signals blocked.
void RefreshHeardValue(QComboBox* box);

} // namespace pelmora
