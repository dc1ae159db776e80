#pragma once
#include <QFont>

namespace pelmora {

// Arial whose character cell (ascent plus descent) is the given number of pixels: what the
// original platform makes of a positive font height.
QFont ArialWithCellHeight(int pixels);

} // namespace pelmora
