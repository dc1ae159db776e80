#pragma once
// UTF-8, the form every text takes in memory. One decoder for every reader of it: the code page
// converter, the drill's name check, pelmora-review's escaping and its column widths.
#include <cstddef>
#include <string>
#include <string_view>

namespace pelmora {

// One character of UTF-8 text: its code point and the bytes it takes.
struct Utf8Char {
    char32_t codePoint = 0;
    size_t length = 0; // 0: the bytes there are no well-formed character
};

// The character that starts at text[at]. A stray continuation byte, a sequence cut short, an
// overlong form, a surrogate or a code point beyond U+10FFFF is none: length 0.
Utf8Char DecodeUtf8(std::string_view text, size_t at);

// Appends the code point in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// How many code points the text holds, each byte that is no well-formed character counting as
// one: what a terminal's column count goes by.
size_t CodePointCount(std::string_view text);

// The columns the text takes in a terminal: two for each East Asian wide or fullwidth
// character (a name in Chinese), none for a combining mark, one for anything else, a byte that
// is no well-formed character included.
size_t DisplayWidth(std::string_view text);

} // namespace pelmora
