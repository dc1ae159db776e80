#pragma once
// Reading the answer box as the window's data exchange does.
#include <cstdint>
#include <string_view>

namespace pelmora {

constexpr int32_t kMinAnswer = -1000;
constexpr int32_t kMaxAnswer = 1000;

struct ParsedAnswer {
    enum class Kind { Empty, NotInteger, OutOfRange, Value };
    Kind kind = Kind::Empty;
    int32_t value = 0;
    bool operator==(const ParsedAnswer&) const = default;
};

// Blanks and tabs around the number are ignored; a sign and digits must make up the rest. The
// digits may be those of any script (Unicode's decimal digits: Arabic-Indic, Devanagari,
// full-width, ...), as a pupil's keyboard or input method gives them. A value of zero counts only
// when its text starts with a zero digit, so "-0" is no integer.
ParsedAnswer ParseAnswer(std::string_view text);

} // namespace pelmora
