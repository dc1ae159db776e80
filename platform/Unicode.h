#pragma once
// Characters that a name must not hold and that a listing must not print as they are: the
// controls, the line and paragraph separators, and every character that is not seen or that
// turns text around (Unicode's Default_Ignorable_Code_Point and format characters, general
// category Cf: zero-width characters, bidirectional controls, tags, Arabic number signs,
// Egyptian format controls, ...), and surrogates, which stand for no character on their own.
#include <cstdint>

namespace pelmora {

bool IsHiddenOrControl(char32_t cp);

} // namespace pelmora
