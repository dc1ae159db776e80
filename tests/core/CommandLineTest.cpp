/*
 * Checks how command-line text selects an operation and a layout, and how arguments are joined
 * into such text.
 */
#include <gtest/gtest.h>

#include "drill/CommandLine.h"

namespace pelmora {
namespace {

TEST(CommandLine, OperationLetterAndCardSwitch) {
    // Operation letters are case-sensitive, and an empty text or unknown letter gives 1. "/s"
    // counts in either case, but only right after a single character and ending the text.
    const struct {
        const char* text;
        int32_t operation;
        Layout layout;
    } cases[] = {
        {"", 1, Layout::Wide},     {"S", 2, Layout::Wide},    {"S/s", 2, Layout::Card},
        {"S/S", 2, Layout::Card},  {"s", 1, Layout::Wide},    {"X/s", 1, Layout::Card},
        {"M/s ", 1, Layout::Wide}, {"M /s", 1, Layout::Wide}, {"/s", 1, Layout::Wide},
        {"A", 0, Layout::Wide},    {"D/s", 3, Layout::Card},  {"Mx", 1, Layout::Wide},
        {"A/sx", 0, Layout::Wide},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCommandLine(c.text), (CommandLine{c.operation, c.layout}))
            << '"' << c.text << '"';
    // The program name is skipped; the joining space yields "M /s", which the table above parses
    // as Wide.
    const char* argv[] = {"pelmora", "M", "/s"};
    EXPECT_EQ(JoinArguments(3, argv), "M /s");
    EXPECT_EQ(JoinArguments(1, argv), "");
    EXPECT_EQ(SelectedEntryName(0), "ASelected");
    EXPECT_EQ(SelectedEntryName(3), "DSelected");
}

} // namespace
} // namespace pelmora
