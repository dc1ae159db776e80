#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/File.h"
#include "platform/MessageFormat.h"
#include "platform/Scheduling.h"
#include "platform/SystemCounters.h"
#include "platform/Utf8.h"
#include "res/Strings.h"

namespace pelmora {
namespace {

// An X server stamps an event with its clock's milliseconds, truncated to 32 bits; the event
// happened within that millisecond and no later than it was handled.
TEST(Clock, AStampIsTheMiddleOfItsMillisecondOrTheHandlingIfSooner) {
    constexpr int64_t kWrap = int64_t{1} << 32; // milliseconds
    struct Case {
        const char* what;
        uint32_t stampMs;
        int64_t handledUs;
        std::optional<int64_t> pressedUs;
    };
    const Case cases[] = {
        {"handled 3.2 ms later", 5000, 5'003'200, 5'000'500},
        {"handled in the first half of its millisecond", 5000, 5'000'300, 5'000'300},
        {"handled in the second half", 5000, 5'000'800, 5'000'500},
        {"handled at its start", 5000, 5'000'000, 5'000'000},
        {"the oldest stamp taken", 5000, (5000 + int64_t{kMaxStampAgeMs}) * 1000 + 999, 5'000'500},
        {"older: another clock's", 5000, (5001 + int64_t{kMaxStampAgeMs}) * 1000, std::nullopt},
        {"from the future: another clock's", 5001, 5'000'999, std::nullopt},
        {"the counter wrapped since the stamp", 0xFFFFFFFEu, (kWrap + 3) * 1000 + 250,
         (kWrap - 2) * 1000 + 500},
        {"the counter wrapped before the stamp", 2, (kWrap + 3) * 1000 + 250,
         (kWrap + 2) * 1000 + 500},
        {"a stamp from before the clock began", 0xFFFFFFFFu, 999, std::nullopt},
        {"a clock a day ahead of the server's", 5000, (5000 + 86'400'000) * int64_t{1000},
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StampToMicroseconds(c.stampMs, c.handledUs), c.pressedUs) << c.what;
}

// A sync's round trip and the server's time as it answered: a short round trip says more than
// the stamp; a long one (the program waited to be scheduled) says less.
TEST(Clock, AServerStampNarrowsARoundTrip) {
    struct Case {
        const char* what;
        int64_t earliestUs, latestUs;
        std::optional<uint32_t> stampMs;
        int64_t atUs;
    };
    const Case cases[] = {
        {"no stamp: the middle", 9'000'100, 9'000'300, std::nullopt, 9'000'200},
        {"a short trip within the stamp", 9'000'100, 9'000'300, 9000, 9'000'200},
        {"a trip across the stamp's start", 8'999'900, 9'000'300, 9000, 9'000'150},
        {"a long trip: the stamp's millisecond", 9'000'100, 9'021'000, 9004, 9'004'500},
        {"the stamp before the trip: the trip", 9'002'100, 9'002'300, 9000, 9'002'200},
        {"the stamp of another clock", 9'000'100, 9'021'000, 9'000'000, 9'010'550},
        {"the counter wrapped since the stamp", (int64_t{1} << 32) * 1000 - 900,
         (int64_t{1} << 32) * 1000 + 9000, 0xFFFFFFFFu, (int64_t{1} << 32) * 1000 - 450},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StampedWithin(c.earliestUs, c.latestUs, c.stampMs), c.atUs) << c.what;
}

// The server's stamp of a paint's arrival pins it to a millisecond, whenever the program got to
// ask; without a stamp that can be the paint's, the sync's round trip says it as before.
TEST(Clock, APaintsArrivalStampPinsWhenItsPixelsWereTaken) {
    constexpr int64_t kWrapUs = (int64_t{1} << 32) * 1000;
    struct Case {
        const char* what;
        PaintHandover handover;
        int64_t atUs;
    };
    const Case cases[] = {
        {"quiet: after the hand-over, within the stamp",
         {9'000'100, 9'000'400, 9'000'500, 9000, 9000},
         9'000'450},
        {"the stamp's millisecond ends before the answer",
         {9'000'600, 9'000'800, 9'001'200, 9001, 9000},
         9'000'900},
        {"the program waited after its paint: the stamp, not the late sync",
         {9'000'100, 9'006'300, 9'006'400, 9006, 9000},
         9'000'550},
        {"it waited for the answer: the stamp and the answer's millisecond",
         {9'000'100, 9'000'200, 9'009'000, 9000, 9000},
         9'000'600},
        {"a stamp before the paint began is another paint's: the round trip",
         {9'002'100, 9'002'200, 9'002'400, 9002, 9000},
         9'002'300},
        {"no arrival stamp: the round trip within the answer's millisecond",
         {9'000'100, 9'000'200, 9'009'000, 9000, std::nullopt},
         9'000'600},
        {"an answer stamped before the arrival says nothing more",
         {9'000'100, 9'000'200, 9'003'000, 9000, 9002},
         9'002'500},
        {"an arrival stamp from seconds before the paint: the round trip",
         {9'000'100, 9'000'200, 9'000'400, 9000, 123},
         9'000'300},
        {"the counter wrapped between the stamp and the answer",
         {kWrapUs - 800, kWrapUs - 700, kWrapUs + 5000, 4, 0xFFFFFFFFu},
         kWrapUs - 350},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelsTakenUs(c.handover), c.atUs) << c.what;
}

// The X server's list as a reply carries it: each entry padded to a multiple of four bytes.
std::vector<uint8_t> CounterList(const std::vector<std::pair<uint32_t, std::string>>& counters) {
    std::vector<uint8_t> list;
    for (const auto& [id, name] : counters) {
        const auto length = static_cast<uint16_t>(name.size());
        uint8_t head[14] = {};
        std::memcpy(head, &id, 4);
        std::memcpy(head + 12, &length, 2);
        list.insert(list.end(), head, head + 14);
        list.insert(list.end(), name.begin(), name.end());
        list.resize((list.size() + 3) & ~size_t{3});
    }
    return list;
}

TEST(SystemCounters, ACounterIsFoundByNameBehindPaddedEntries) {
    const std::vector<uint8_t> list = CounterList(
        {{61, "SERVERTIME"}, {62, "IDLETIME"}, {1297, "DEVICEIDLETIME 2"}, {1300, "X"}});
    EXPECT_EQ(FindSystemCounter(list, 4, "SERVERTIME"), 61u);
    EXPECT_EQ(FindSystemCounter(list, 4, "DEVICEIDLETIME 2"), 1297u);
    EXPECT_EQ(FindSystemCounter(list, 4, "X"), 1300u);
    EXPECT_EQ(FindSystemCounter(list, 4, "SERVER"), std::nullopt);
    EXPECT_EQ(FindSystemCounter(list, 2, "X"), std::nullopt); // past the count
    EXPECT_EQ(FindSystemCounter({}, 0, "SERVERTIME"), std::nullopt);
}

TEST(SystemCounters, AListThatEndsEarlyIsReadNoFurther) {
    const std::vector<uint8_t> list = CounterList({{62, "IDLETIME"}, {61, "SERVERTIME"}});
    // More entries announced than there are bytes, a name cut short, a head cut short.
    EXPECT_EQ(FindSystemCounter(list, 9, "OTHER"), std::nullopt);
    for (const size_t size : {size_t{40}, size_t{30}, size_t{20}, size_t{5}})
        EXPECT_EQ(FindSystemCounter(std::span(list).first(size), 2, "SERVERTIME"), std::nullopt)
            << size;
    EXPECT_EQ(FindSystemCounter(list, 2, "SERVERTIME"), 61u);
    // A name as long as the 16-bit length allows, beyond the list's end.
    std::vector<uint8_t> huge = CounterList({{7, "A"}});
    huge[12] = huge[13] = 0xFF;
    EXPECT_EQ(FindSystemCounter(huge, 1, "A"), std::nullopt);
}

TEST(Clock, MicrosecondsRoundToTheNearestMillisecond) {
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0},    {499, 0}, {500, 1},       {1499, 1},      {1500, 2},
        {-700, 0}, {-1, 0},  {612'345, 612}, {612'500, 613}, {int64_t{1} << 42, 4'398'046'511}};
    for (const auto& [us, ms] : cases)
        EXPECT_EQ(RoundedMilliseconds(us), ms) << us;
}

TEST(Clock, FakeTicksAreItsMicrosecondsTruncatedTo32Bits) {
    FakeClock clock(0xFFFFFFFFu);
    EXPECT_EQ(clock.Microseconds(), int64_t{0xFFFFFFFFu} * 1000);
    clock.AdvanceMicroseconds(999);
    EXPECT_EQ(clock.TickCount(), 0xFFFFFFFFu);
    clock.AdvanceMicroseconds(1);
    EXPECT_EQ(clock.TickCount(), 0u);
    clock.Advance(7);
    EXPECT_EQ(clock.TickCount(), 7u);
    SteadyClock steady;
    const int64_t before = steady.Microseconds();
    const uint32_t ticks = steady.TickCount();
    EXPECT_LE(uint32_t(ticks - uint32_t(before / 1000)), 1000u) << "one clock, in two units";
}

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

// Every reader of UTF-8 (the code page, the drill's name check, pelmora-review) takes the same
// bytes for the same characters, so the edges of the encoding are pinned here once.
TEST(Utf8, DecodesWellFormedCharactersOnly) {
    const struct {
        const char* what;
        std::string bytes;
        char32_t codePoint; // when length is not 0
        size_t length;
    } cases[] = {
        {"ASCII", "a", U'a', 1},
        {"a control character is a character", std::string(1, '\0'), 0, 1},
        {"two bytes", "\xc3\xb7", U'\u00f7', 2},
        {"the last of two bytes", "\xdf\xbf", 0x7FF, 2},
        {"three bytes", "\xe2\x80\xae", 0x202E, 3},
        {"four bytes", "\xf0\x9f\x98\x80", 0x1F600, 4},
        {"the last code point", "\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
        {"a stray continuation byte", "\x80", 0, 0},
        {"overlong '/' in two bytes", "\xc0\xaf", 0, 0},
        {"overlong '/' in three bytes", "\xe0\x80\xaf", 0, 0},
        {"overlong in four bytes", "\xf0\x80\x80\xaf", 0, 0},
        {"a surrogate", "\xed\xa0\x80", 0, 0},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", 0, 0},
        {"a lead byte that leads nothing", "\xf5\x80\x80\x80", 0, 0},
        {"cut short", "\xe2\x80", 0, 0},
        {"a blank where a continuation belongs", "\xc3 ", 0, 0},
        {"0xff", "\xff", 0, 0},
    };
    for (const auto& c : cases) {
        const Utf8Char decoded = DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(decoded.length, c.length) << c.what;
        if (c.length != 0) {
            EXPECT_EQ(decoded.codePoint, c.codePoint) << c.what;
            std::string encoded;
            AppendUtf8(encoded, decoded.codePoint);
            EXPECT_EQ(encoded, c.bytes) << c.what;
        }
    }
    // Decoding starts where it is told and never reads past the text.
    EXPECT_EQ(DecodeUtf8(std::string_view("a\xc3\xb7", 2), 1).length, 0u);
    EXPECT_EQ(DecodeUtf8("a\xc3\xb7", 1).length, 2u);
}

TEST(Utf8, CountsCodePointsAndStrayBytes) {
    EXPECT_EQ(CodePointCount(""), 0u);
    EXPECT_EQ(CodePointCount("56 \xc3\xb7 7 = 8"), 10u);
    EXPECT_EQ(CodePointCount("\xc5\x81ukasz"), 6u);
    EXPECT_EQ(CodePointCount("\xf0\x9f\x98\x80!"), 2u);
    EXPECT_EQ(CodePointCount("\xe2\x80"), 2u) << "each byte of a cut sequence counts";
}

// The columns a terminal gives a text: what pelmora-review aligns its tables by.
TEST(Utf8, DisplayWidthCountsTerminalColumns) {
    const struct {
        const char* text;
        size_t width;
    } cases[] = {
        {"", 0},
        {"Anna", 4},
        {"\xc5\x81ukasz", 6},                    // Łukasz
        {"56 \xc3\xb7 7", 6},                    // the division sign
        {"\xe7\x8e\x8b\xe8\x8a\xb3", 4},         // 王芳, two wide characters
        {"\xef\xbc\xa1", 2},                     // Ａ, fullwidth
        {"\xea\xb0\x80", 2},                     // 가, a Hangul syllable
        {"\xd9\x85\xd8\xb1\xd9\x8a\xd9\x85", 4}, // مريم
        {"e\xcc\x81", 1},                        // e and a combining acute
        {"\xd9\x85\xd9\x8e", 1},                 // an Arabic letter and its vowel sign
        {"\xf0\x9f\x98\x80", 2},                 // an emoji
        {"\xe2\x80", 2},                         // each byte of a cut sequence
        {"\xe2\x80x 1", 5},                      // and the plain characters after it
        {"a\tb", 3},                             // a control character is one column too
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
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

// The calling thread's scheduling attributes as the kernel reports them (struct sched_attr's
// first version).
struct Attributes {
    uint32_t size = 48, policy = 0;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    uint64_t runtimeNs = 0, deadlineNs = 0, periodNs = 0;
};
Attributes ThreadAttributes() {
    Attributes a;
    EXPECT_EQ(syscall(SYS_sched_getattr, 0, &a, sizeof a, 0), 0) << std::strerror(errno);
    return a;
}

// Each case on a thread of its own, so that the test process keeps its own attributes.
template <typename F> void OnThread(F body) {
    std::thread(body).join();
}

TEST(Scheduling, AnOrdinaryThreadAndTheThreadsItStartsGetTheSliceAndKeepTheirNiceValue) {
    OnThread([] {
        // Raising one's own nice value needs no privilege; the slice must not undo it.
        ASSERT_EQ(setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5), 0);
        ASSERT_TRUE(AskShortSlice(std::chrono::microseconds(300)));
        const Attributes own = ThreadAttributes();
        EXPECT_EQ(own.policy, uint32_t{SCHED_OTHER});
        EXPECT_EQ(own.nice, 5);
        if (own.runtimeNs == 0)
            GTEST_SKIP() << "this kernel keeps an ordinary thread's slice to itself (before 6.12)";
        EXPECT_EQ(own.runtimeNs, 300'000u);
        Attributes started;
        std::thread([&started] { started = ThreadAttributes(); }).join();
        EXPECT_EQ(started.runtimeNs, 300'000u);
        EXPECT_EQ(started.nice, 5);
    });
}

TEST(Scheduling, AThreadOfAnotherPolicyKeepsIt) {
    for (const int policy : {SCHED_BATCH, SCHED_IDLE}) {
        OnThread([policy] {
            const sched_param none{};
            ASSERT_EQ(sched_setscheduler(0, policy, &none), 0) << std::strerror(errno);
            EXPECT_FALSE(AskShortSlice(std::chrono::microseconds(300))) << policy;
            const Attributes after = ThreadAttributes();
            EXPECT_EQ(after.policy, uint32_t(policy));
            EXPECT_NE(after.runtimeNs, 300'000u) << policy;
        });
    }
}

} // namespace
} // namespace pelmora
