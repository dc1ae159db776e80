#pragma once
// The fact map as a screen reader sees it: a list of its hundred facts, row by row, each item
// named by what its cell shows (FactMapView::CellDescription); the current fact has the focus.

namespace pelmora {

class FactMapView;

// Makes every FactMapView answer through this bridge; once is enough, more do no harm.
void InstallFactMapAccessibility();
// Every fact's item made anew, once the map shows other facts.
void RenewFactMapCells(FactMapView* map);

} // namespace pelmora
