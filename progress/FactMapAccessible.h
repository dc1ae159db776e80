#pragma once
// The fact map as a screen reader sees it: a list of its hundred facts, row by row, each item
// named by what its cell shows (FactMapView::CellDescription); the current fact has the focus.

namespace pelmora {

// Makes every FactMapView answer through this bridge; once is enough, more do no harm.
void InstallFactMapAccessibility();

} // namespace pelmora
