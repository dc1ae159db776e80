#include <cerrno>
#include <gtest/gtest.h>

#include "platform/Cp1252.h"
#include "platform/File.h"
#include "platform/MessageFormat.h"
#include "res/Strings.h"

namespace pelmora {
namespace {

TEST(MessageFormat, NumberedInserts) {
    EXPECT_EQ(FormatMessage(LoadString(IDS_STATUS_FORMAT), {9, 0, 0}),
              "There are 9 problems left.  You made 0 mistakes.\r\nYou have taken 0 seconds.");
    EXPECT_EQ(
        FormatMessage(LoadString(IDS_WRONG_LINE), {std::string("3"), std::string("x 7"), 21, 24}),
        "3 x 7 = 21     not 24");
    EXPECT_EQ(FormatMessage(LoadString(IDS_SLOW_LINE),
                            {std::string("3"), std::string("x 7"), 21, std::string("2.840")}),
              "3 x 7 = 21    2.840 sigma");
    EXPECT_EQ(FormatMessage("%2 before %1, %% kept, %3 missing", {std::string("a"), -7}),
              "-7 before a, % kept,  missing");
    EXPECT_EQ(FormatMessage("100%", {}), "100%");
    EXPECT_EQ(FormatMessage("%1", {std::string("%2")}), "%2") << "inserts are not rescanned";
}

TEST(Cp1252, BothDirections) {
    EXPECT_EQ(Cp1252ToUtf8("\xF7\x80\x81\xE9 ok"), "÷€\u0081é ok");
    EXPECT_EQ(Utf8ToCp1252("÷€\u0081é ok"), std::optional<std::string>("\xF7\x80\x81\xE9 ok"));
    EXPECT_EQ(Utf8ToCp1252("Łukasz"), std::nullopt);
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), std::nullopt);
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), std::optional<std::string>(byte)) << b;
    }
}

TEST(Cp1252, Utf16RoundTripAndRepairs) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a÷Ł\U0001F600")), "a÷Ł\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800')), "\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
}

TEST(FileErrorCause, FromErrno) {
    const struct {
        int err;
        int cause;
    } cases[] = {
        {0, 0},      {ENOENT, 2},  {ENOTDIR, 3},       {ENAMETOOLONG, 3}, {EINVAL, 3},
        {EMFILE, 4}, {ENFILE, 4},  {EACCES, 5},        {EPERM, 5},        {EROFS, 5},
        {EEXIST, 5}, {EISDIR, 5},  {kErrLockHeld, 11}, {ENOSPC, 13},      {EDQUOT, 13},
        {EIO, 10},   {EBADMSG, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorCause(c.err), c.cause) << c.err;
}

} // namespace
} // namespace pelmora
