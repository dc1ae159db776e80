/*
 * Decodes and encodes single UTF-8 characters, and measures whole texts on top of the decoder.
 * Both measuring functions walk the text one character at a time and step over a malformed byte
 * singly, so they get to the end of any input. The width also depends on two range tables, one for
 * characters of two columns and one for characters of none; what is in neither takes one.
 */
#include "platform/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace pelmora {

Utf8Char DecodeUtf8(std::string_view text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    // The byte at this position is read unchecked, so at must be less than text.size().
    const uint8_t lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0; // below it, the form is overlong
    // C0 and C1 could only begin overlong forms and F5 and above only code points past U+10FFFF,
    // so no branch takes them. Nor does one take 80..BF, the continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // Checked before the loop reads on, so that a sequence cut short by the end of the text is not
    // read past it.
    if (length > text.size() - at)
        return {};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return {};
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        codePoint = codePoint << 6 | (byte(at + k) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives
    // the surrogate U+D800; F4 90 80 80 gives 0x110000.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

// The code point is taken as given, without a check for surrogates or the upper limit, so the
// caller must pass a valid one. U+0660 comes out as D9 A0: 0x660 >> 6 is 0x19, and the low six
// bits are 0x20.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

namespace {

struct Range {
    char32_t first, last;
};

// East Asian Width W and F (Unicode 15), merged into ranges.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CD5},
    {0x1B000, 0x1B2FB}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x3FFFD},
};

// Combining marks (Mn, Me) of the scripts a pupil's name is likely written in, and the Hangul
// medial and final jamo, which join the syllable before them.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0902},
    {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x302A, 0x302D}, {0x3099, 0x309A},
    {0xFE20, 0xFE2F},
};

// Works only on a table kept in ascending order without overlaps; a new entry has to go in at its
// place.
template <size_t N> bool In(const Range (&ranges)[N], char32_t c) {
    // Sorted and apart: the first range that ends at or after c is the only one it can be in.
    const auto* it = std::lower_bound(std::begin(ranges), std::end(ranges), c,
                                      [](const Range& r, char32_t v) { return r.last < v; });
    return it != std::end(ranges) && it->first <= c;
}

} // namespace

size_t DisplayWidth(std::string_view text) {
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        // Below U+0300 every character is one column: ASCII, nearly every byte of a table of
        // figures, is counted without being decoded.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++width;
            ++i;
            continue;
        }
        // The zero-width table is asked before the wide one because they overlap: U+3099, a
        // combining mark, also lies in the wide range 3041..33FF and would otherwise count as two
        // columns.
        const Utf8Char c = DecodeUtf8(text, i);
        // A malformed byte moves on by one, so a three-byte character that lost its last byte
        // takes two columns, one for each byte left.
        i += c.length == 0 ? 1 : c.length;
        if (c.length == 0)
            width += 1;
        else if (In(kZeroWidth, c.codePoint))
            continue;
        else
            width += In(kWide, c.codePoint) ? 2 : 1;
    }
    return width;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    // The loop header counts characters while the body moves i by bytes.
    for (size_t i = 0; i < text.size(); ++count) {
        const size_t length = DecodeUtf8(text, i).length;
        i += length == 0 ? 1 : length;
    }
    return count;
}

} // namespace pelmora
