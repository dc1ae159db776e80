/*
 * Looks a code point up by binary search in a constant table of ranges, whose order is checked
 * when the program is built.
 */
#include "platform/Unicode.h"

#include <algorithm>
#include <iterator>

namespace pelmora {

namespace {

struct Range {
    char32_t first, last;
};

// Sorted, apart, inclusive. Default_Ignorable_Code_Point and Cf of Unicode 15, with the controls,
// the separators and the surrogates.
constexpr Range kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},
    {0x3164, 0x3164},   {0xD800, 0xDFFF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Ranges that merely touch are refused as well as those that overlap, so neighbours must be merged
// into one entry.
constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kHidden); ++i)
        if (kHidden[i].first <= kHidden[i - 1].last + 1 || kHidden[i].first > kHidden[i].last)
            return false;
    return true;
}
static_assert(Sorted(), "the ranges must be sorted and apart for the search");

} // namespace

bool IsHiddenOrControl(char32_t cp) {
    // Finds the first range that starts beyond cp; only the one before it can hold cp. U+200D and
    // U+2010 both land on 200B..200F: the first is inside, the second past its end.
    const auto* after = std::upper_bound(std::begin(kHidden), std::end(kHidden), cp,
                                         [](char32_t c, const Range& r) { return c < r.first; });
    return after != std::begin(kHidden) && cp <= std::prev(after)->last;
}

} // namespace pelmora
