#include "drill/AnswerParse.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Utf8.h"

namespace pelmora {

namespace {

// The zero of every set of decimal digits Unicode has (general category Nd, as of Unicode
// 16.0): each set is ten code points in a row, zero to nine, and the sets never change.
constexpr std::array<char32_t, 76> kDigitZeros{
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x10D40,
    0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x116D0,
    0x116DA, 0x11730, 0x118E0, 0x11950, 0x11BF0, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16130,
    0x16A60, 0x16AC0, 0x16B50, 0x16D70, 0x1CCF0, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6,
    0x1E140, 0x1E2F0, 0x1E4F0, 0x1E5F1, 0x1E950, 0x1FBF0,
};
static_assert(std::is_sorted(kDigitZeros.begin(), kDigitZeros.end()));

// The value of a decimal digit of any script, or nothing for any other character.
std::optional<int> DigitValue(char32_t cp) {
    const auto after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), cp);
    if (after == kDigitZeros.begin())
        return std::nullopt;
    const char32_t zero = *(after - 1);
    if (cp - zero > 9)
        return std::nullopt;
    return int(cp - zero);
}

std::string_view WithoutBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

ParsedAnswer ParseAnswer(std::string_view text) {
    using Kind = ParsedAnswer::Kind;
    if (text.empty())
        return {Kind::Empty, 0};
    const std::string_view body = WithoutBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        negative = body[i++] == '-';
    if (i == body.size())
        return {Kind::NotInteger, 0};
    const size_t digitsBegin = i;
    int64_t value = 0;
    bool tooLarge = false;
    while (i < body.size()) {
        const Utf8Char c = DecodeUtf8(body, i);
        const std::optional<int> digit = c.length ? DigitValue(c.codePoint) : std::nullopt;
        if (!digit)
            return {Kind::NotInteger, 0};
        if (!tooLarge)
            value = value * 10 + *digit;
        if (value > INT64_C(0x80000000))
            tooLarge = true;
        i += c.length;
    }
    // Zero counts only when its text starts with a zero digit: "-0" is no integer.
    if (value == 0 && digitsBegin != 0)
        return {Kind::NotInteger, 0};
    if (tooLarge)
        return {Kind::OutOfRange, 0};
    if (negative)
        value = -value;
    if (value < kMinAnswer || value > kMaxAnswer)
        return {Kind::OutOfRange, 0};
    return {Kind::Value, static_cast<int32_t>(value)};
}

} // namespace pelmora
