/*
 * Turns a problem's number into its texts and answer, with subtraction and division built
 * backwards from the sum and the product, so that their answers are whole and from 1 to 10.
 */
#include "results/Problems.h"

namespace pelmora {

ProblemDescription DescribeProblem(int32_t p, int32_t op) {
    const int32_t a = p / 10 + 1;
    const int32_t b = p % 10 + 1;
    const std::string sign = std::string(Operation(op).sign) + " ";
    // Problem 67 has a = 7 and b = 8: division shows 56, "÷ 7" and expects 8. An operation outside
    // 0..3 multiplies, matching the sign from Operation.
    switch (op) {
    case 0:
        return {a, sign + NumberText(b), a + b};
    case 2:
        return {a + b, sign + NumberText(a), b};
    case 3:
        return {a * b, sign + NumberText(a), b};
    default:
        return {a, sign + NumberText(b), a * b};
    }
}

// Mask 5 (bits 0 and 2) gives 0 to 9, then 20 to 29.
std::vector<int32_t> ProblemsOfMask(uint16_t mask) {
    std::vector<int32_t> problems;
    for (int32_t table = 0; table < kTableCount; ++table)
        if (mask & (1u << table))
            for (int32_t k = 0; k < 10; ++k)
                problems.push_back(table * 10 + k);
    return problems;
}

std::string NumberText(int32_t n) {
    return std::to_string(n);
}

std::string WideProblemText(const ProblemDescription& d) {
    return NumberText(d.first) + " " + d.operatorText + "=";
}

std::string FactText(const ProblemDescription& d) {
    return NumberText(d.first) + " " + d.operatorText + " = " + NumberText(d.expected);
}

} // namespace pelmora
