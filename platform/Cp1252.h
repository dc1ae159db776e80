#pragma once
// Windows-1252 on disk, UTF-8 in memory, UTF-16 for the wide string form.
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// Every byte decodes; the five bytes that the code page leaves undefined map to the C1
// controls of the same value, as the original platform's converter does.
std::string Cp1252ToUtf8(std::string_view bytes);

// nullopt when any character lies outside the code page.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Malformed UTF-8 and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace pelmora
