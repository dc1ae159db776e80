#pragma once
// The texts of progress that the window shows and pelmora-review prints alike.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pelmora {

struct FactStats;
struct Progress;

// The problem as the drill asks it, with its answer: "7 x 8 = 56", "12 - 4 = 8".
std::string FactText(int32_t p, int32_t operation);
// Seconds with one decimal, "-" for NaN.
std::string SecondsText(double seconds);

// What a fact's tooltip tells: the fact, its counts, median, best, trend, and its latest
// answers with their dates, newest last, those of a practice round marked "(practice)".
std::string FactHistoryText(const Progress& progress, const FactStats& fact, int32_t p,
                            int32_t operation, size_t answers = 10);

} // namespace pelmora
