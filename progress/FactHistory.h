#pragma once
// A fact's history as the progress window shows it beside the map and in the map's tooltip:
// the fact, how often it was asked and answered wrong, its median and best, its trend and its
// latest answers, in the window's language and numbers (review/ProgressText.h's FactHistoryText has
// the same in pelmora-review's words).
#include <QString>
#include <cstdint>

#include "review/Progress.h"

namespace pelmora {

// "7 x 8 = 56\nasked 4 times, 1 wrong\nmedian 5.0 s, best 5.0 s\n..." for problem p; an answer
// of a practice round is marked so.
QString WindowFactHistory(const Progress& progress, const FactStats& fact, int32_t p,
                          int32_t operation);
// "7 x 8 = 56\nnot asked yet", for a map with no facts.
QString NotAskedFactHistory(int32_t p, int32_t operation);

} // namespace pelmora
