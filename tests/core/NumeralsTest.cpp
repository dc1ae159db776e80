// The digits a problem is shown in: only 0-9 change, into the chosen script's own, one for one
// and in the same order; everything else of the text stays as it is.
#include <gtest/gtest.h>

#include "platform/Numerals.h"

namespace pelmora {
namespace {

// One digit becomes one character but not one byte: "4" turns into U+0664, two bytes in UTF-8, so
// the shown text can be longer than the input.
TEST(Numerals, OnlyTheDigitsZeroToNineChange) {
    // The literals with raw bytes are split after \xff because a hex escape takes in every hex
    // digit that follows, and would swallow the "1".
    const struct {
        const char* what;
        const char* text;
        Numerals numerals;
        const char* shown;
    } cases[] = {
        {"western is the text itself", "10 x 10=", Numerals::Western, "10 x 10="},
        {"western keeps any other digits", "٤ ۴ 4", Numerals::Western, "٤ ۴ 4"},
        {"every Arabic-Indic digit", "0123456789", Numerals::ArabicIndic, "٠١٢٣٤٥٦٧٨٩"},
        {"every Persian digit", "0123456789", Numerals::Persian, "۰۱۲۳۴۵۶۷۸۹"},
        {"a wide problem, its signs kept", "4 x 8=", Numerals::ArabicIndic, "٤ x ٨="},
        {"a division's sign kept", "100 ÷ 10=", Numerals::Persian, "۱۰۰ ÷ ۱۰="},
        {"the card's operator", "- 10", Numerals::ArabicIndic, "- ١٠"},
        {"a correction", "7 x 8 = 56", Numerals::Persian, "۷ x ۸ = ۵۶"},
        {"a time, its separator kept", "95.042", Numerals::ArabicIndic, "٩٥.٠٤٢"},
        {"a negative number", "-1000", Numerals::Persian, "-۱۰۰۰"},
        {"empty", "", Numerals::ArabicIndic, ""},
        {"letters and other scripts kept", "Łukasz 日本 +", Numerals::ArabicIndic, "Łukasz 日本 +"},
        {"digits already in the script kept", "٣ 3", Numerals::ArabicIndic, "٣ ٣"},
        {"Persian digits of an Arabic-Indic text kept", "۴ 4", Numerals::ArabicIndic, "۴ ٤"},
        {"bytes that are no character kept",
         "\xff"
         "1\xc3",
         Numerals::Persian,
         "\xff"
         "۱\xc3"},
        {"an unknown value as western", "12", Numerals(7), "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InNumerals(c.text, c.numerals), c.shown) << c.what;
}

// InNumerals leaves the point in "95.042" as it is, so the script's own separator has to be asked
// for here. Both scripts share U+066B, and an empty answer leaves the choice to the language.
TEST(Numerals, TheDecimalSeparatorIsArabicWithArabicDigits) {
    EXPECT_EQ(DecimalSeparatorOf(Numerals::Western), "") << "the language's own";
    EXPECT_EQ(DecimalSeparatorOf(Numerals::ArabicIndic), "\u066B");
    EXPECT_EQ(DecimalSeparatorOf(Numerals::Persian), "\u066B");
}

// The names are looked up by the enum's value, so a new value needs its name at the same position.
TEST(Numerals, EachIsNamedInTheOrderOfTheEnum) {
    EXPECT_EQ(kNumeralsNames[int(Numerals::Western)], "western");
    EXPECT_EQ(kNumeralsNames[int(Numerals::ArabicIndic)], "arabic-indic");
    EXPECT_EQ(kNumeralsNames[int(Numerals::Persian)], "persian");
    // Fails when a name is added or dropped, so that the checks above are brought into line.
    EXPECT_EQ(std::size(kNumeralsNames), 3u);
}

} // namespace
} // namespace pelmora
