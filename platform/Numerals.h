#pragma once
// The digits a number is shown in. A school that writes Arabic-Indic or Persian digits may have
// the problems, the correction and the hall of fame's times shown in them; what is typed, read
// and written (the answer, the logs, the hall of fame files, pelmora-review) keeps its own digits.
#include <string>
#include <string_view>

namespace pelmora {

enum class Numerals {
    Western,     // 0-9, as the files and the typed answers have them
    ArabicIndic, // U+0660..U+0669
    Persian,     // Extended Arabic-Indic, U+06F0..U+06F9
};

// The words that name them in [Settings], in the order of Numerals.
inline constexpr std::string_view kNumeralsNames[] = {"western", "arabic-indic", "persian"};

// The text with each of the digits 0-9 in the chosen numerals; everything else, and any byte
// that is no ASCII digit, as it is (UTF-8 in and out).
std::string InNumerals(std::string_view text, Numerals numerals);

// The decimal separator that goes with the numerals: U+066B for both Arabic forms, since a full
// stop beside their zero (a dot, U+0660) reads as another zero; empty for Western, which keeps
// the language's own.
std::string_view DecimalSeparatorOf(Numerals numerals);

} // namespace pelmora
