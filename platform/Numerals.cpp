/*
 * Swaps ASCII digits for those of another script by adding each digit's value to that script's
 * zero.
 */
#include "platform/Numerals.h"

#include "platform/Utf8.h"

namespace pelmora {

namespace {

char32_t ZeroOf(Numerals numerals) {
    switch (numerals) {
    case Numerals::ArabicIndic:
        return U'\u0660';
    case Numerals::Persian:
        return U'\u06F0';
    case Numerals::Western:
        break;
    }
    return U'0';
}

} // namespace

std::string InNumerals(std::string_view text, Numerals numerals) {
    const char32_t zero = ZeroOf(numerals);
    if (zero == U'0')
        return std::string(text);
    std::string out;
    // A replaced digit grows from one byte to two, so the text at most doubles.
    out.reserve(text.size() * 2);
    for (const char c : text) {
        // The bytes of a longer UTF-8 character are all 0x80 or above, so none passes for a digit.
        // For Persian, '7' becomes U+06F7.
        if (c >= '0' && c <= '9')
            AppendUtf8(out, zero + static_cast<char32_t>(c - '0'));
        else
            out += c;
    }
    return out;
}

std::string_view DecimalSeparatorOf(Numerals numerals) {
    return numerals == Numerals::Western ? std::string_view() : std::string_view("\u066B");
}

} // namespace pelmora
