/*
 * Converts text between Windows-1252 bytes, UTF-8 and UTF-16, one code point at a time. Both
 * functions that read UTF-8 step through NextCodePoint, so malformed input turns into U+FFFD the
 * same way in each. One table serves both directions of the code page, and no state is kept
 * between calls.
 */
#include "platform/Cp1252.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace pelmora {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at i and advances i; malformed input yields U+FFFD for one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const Utf8Char c = DecodeUtf8(s, i);
    // Stepping one byte past malformed input keeps the callers' loops moving to their end.
    if (c.length == 0) {
        ++i;
        return kReplacement;
    }
    i += c.length;
    return c.codePoint;
}

std::optional<uint8_t> EncodeCp1252(char32_t cp) {
    // U+0080 to U+009F go to the table instead: U+0081 stands there and encodes as 0x81, but
    // U+0080 does not and gives nullopt.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<uint8_t>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return static_cast<uint8_t>(0x80 + k);
    return std::nullopt;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test
        // below.
        const auto b = static_cast<uint8_t>(c);
        AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t{b});
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = EncodeCp1252(NextCodePoint(utf8, i));
        // U+FFFD is not in the code page, so malformed UTF-8 also fails the whole conversion.
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, split into 0x3D and 0x200: the pair D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Only the unpaired unit is used up: D800 0041 gives U+FFFD, then A.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

} // namespace pelmora
