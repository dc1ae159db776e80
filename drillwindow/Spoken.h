#pragma once
// A problem as a screen reader says it: in words a speech synthesiser reads right in every
// language ("7 times 8"), where the screen's "7 x 8=" is read as a letter and a sign.
#include <QString>
#include <cstdint>

#include "results/Problems.h"

namespace pelmora {

// "7 times 8", "32 divided by 4", in the language shown.
QString SpokenProblem(const ProblemDescription& problem, int32_t operation);
// After a mistake: "The right answer is: 7 times 8 equals 56".
QString SpokenCorrection(const ProblemDescription& problem, int32_t operation);

} // namespace pelmora
