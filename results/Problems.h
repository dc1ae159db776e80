#pragma once
// The hundred problems of the ten tables under the four operations. Problem p is table
// a = p / 10 + 1 with multiplier b = p % 10 + 1; the drill and the review share these texts.
#include <cstdint>
#include <string>
#include <vector>

#include "results/Operations.h"

namespace pelmora {

struct ProblemDescription {
    int32_t first = 0;        // the number shown first
    std::string operatorText; // "x 8", "÷ 4", ...
    int32_t expected = 0;
};

ProblemDescription DescribeProblem(int32_t p, int32_t op);

// The problems of the tables whose bits 0..9 are set, ascending; bits 10..15 select nothing.
std::vector<int32_t> ProblemsOfMask(uint16_t mask);

// "%0d" of a number: plain decimal.
std::string NumberText(int32_t n);
// The wide layout's problem area: "7 x 3=".
std::string WideProblemText(const ProblemDescription& d);
// The whole fact with its answer, as the correction after a mistake shows it: "7 x 8 = 56".
std::string FactText(const ProblemDescription& d);

} // namespace pelmora
