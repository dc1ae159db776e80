/*
 * Checks IsHiddenOrControl against a table of single code points, covering controls, invisible
 * format characters and ordinary visible text. Each row is independent and carries a description
 * that is printed when it fails.
 */
#include <gtest/gtest.h>

#include "platform/Unicode.h"

namespace pelmora {
namespace {

TEST(Unicode, HiddenAndControlCharactersAreKnown) {
    struct Case {
        // A char32_t holds values beyond 0xFFFF and also a lone surrogate such as 0xD800, which a
        // character literal cannot spell.
        char32_t cp;
        bool hidden;
        const char* what;
    };
    // Several rows sit on either side of a border, so a range that is one too long or too short
    // fails: 0x9F is hidden but 0xA0 is not, likewise 0x202E and 0x202F, and 0xFFFB and 0xFFFC.
    // Spaces that take up room count as visible.
    const Case cases[] = {
        {0x0000, true, "NUL"},
        {0x000A, true, "line feed"},
        {0x007F, true, "DEL"},
        {0x0085, true, "next line"},
        {0x009F, true, "last C1 control"},
        {0x00A0, false, "no-break space: it shows as a space"},
        {0x00AD, true, "soft hyphen"},
        {0x0600, true, "Arabic number sign"},
        {0x06DD, true, "Arabic end of ayah"},
        {0x070F, true, "Syriac abbreviation mark"},
        {0x115F, true, "Hangul choseong filler"},
        {0x180E, true, "Mongolian vowel separator"},
        {0x200B, true, "zero-width space"},
        {0x200F, true, "right-to-left mark"},
        {0x2028, true, "line separator"},
        {0x202E, true, "right-to-left override"},
        {0x202F, false, "narrow no-break space"},
        {0x2066, true, "left-to-right isolate"},
        {0xD800, true, "a surrogate"},
        {0xFE0F, true, "variation selector"},
        {0xFEFF, true, "zero-width no-break space"},
        {0xFFFB, true, "interlinear annotation terminator"},
        {0xFFFC, false, "object replacement character"},
        {0x110BD, true, "Kaithi number sign"},
        {0x13430, true, "Egyptian hieroglyph vertical joiner"},
        {0x1BCA0, true, "shorthand format letter overlap"},
        {0x1D173, true, "musical symbol begin beam"},
        {0xE0001, true, "language tag"},
        {0xE0041, true, "tag latin capital letter A"},
        {0xE0100, true, "variation selector 17"},
        {0xE0FFF, true, "last default ignorable"},
        {U'A', false, "A"},
        {U'Ł', false, "Ł"},
        {U'م', false, "Arabic meem"},
        {U'日', false, "CJK"},
        {0x1F600, false, "an emoji"},
        {0x10FFFF, false, "the last code point"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHiddenOrControl(c.cp), c.hidden) << c.what;
}

} // namespace
} // namespace pelmora
