/*
 * Exercises the top-ten list on real files in temporary folders: naming, byte layout, placing of
 * scores, damaged input and file errors. Most tests store prepared bytes through the HallOfFame
 * helper, call Update, then compare the returned entries with what the file holds afterwards. The
 * two are checked separately because they differ when a write fails. Lower scores rank first, and
 * a score of 0 shows the list without placing anything.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "platform/File.h"
#include "results/ResultsLog.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {
namespace {

using test::Cat;
using test::Hex;
using test::ReadAll;
using test::TempDir;

// Each name derives from its score, 10 giving "s10", so an entry can be recognised in a byte
// comparison. The order given is kept; callers pass scores lowest first.
std::vector<TopTenEntry> Entries(std::initializer_list<int32_t> scores) {
    std::vector<TopTenEntry> list;
    // append, not "s" + ...: GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict)
    for (const int32_t s : scores)
        list.push_back({s, std::string("s").append(std::to_string(s))});
    return list;
}

std::vector<int32_t> Scores(const std::vector<TopTenEntry>& list) {
    std::vector<int32_t> out;
    for (const auto& e : list)
        out.push_back(e.score);
    return out;
}

// Reads back what the file now holds.
std::vector<int32_t> StoredScores(const std::string& path) {
    return Scores(ReadTopTenFile(path).entries);
}

// Needs the results folder to exist before the first Update, because updating does not create it.
// Each instance has its own TempDir, so cases cannot see each other's lists.
struct HallOfFame {
    HallOfFame() {
        std::filesystem::create_directory(tmp.Path("results"));
        // Letter and mask must match those in Update, or Store would prepare one file while Update
        // worked on another.
        path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    }
    void Store(const std::vector<uint8_t>& bytes) { test::WriteAll(path, bytes); }
    TopTenResult Update(int32_t score, const std::string& name = "new") {
        return UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, name, score);
    }
    TempDir tmp;
    std::string path;
};

// The mask is lower-case hex padded to at least three digits: 1 gives 001, while 0xFC05 keeps all
// four.
TEST(TopTen, FileNamesFollowLetterAndMask) {
    EXPECT_EQ(HallOfFamePath("/p/results", 'M', 0x3FF), "/p/results/Mtables3ff.dat");
    EXPECT_EQ(HallOfFamePath("/p/results", 'A', 1), "/p/results/Atables001.dat");
    EXPECT_EQ(HallOfFamePath("results", 'D', 0xFC05), "results/Dtablesfc05.dat");
}

TEST(TopTen, WorkedFileOfOneEntry) {
    HallOfFame h;
    const auto result = h.Update(95042, "Anna");
    EXPECT_EQ(result.newIndex, std::optional<size_t>(0));
    EXPECT_EQ(result.error, std::nullopt);
    const auto bytes = ReadAll(h.path);
    // An ASSERT, since the range starting at byte 37 below needs a file at least that long. The 52
    // bytes are 37 ahead of the version, 2 of version, 4 of count, 4 of score, 1 of name length
    // and 4 of name.
    ASSERT_EQ(bytes.size(), 52u);
    // Numbers are little-endian: version 1, count 1, then 42 73 01 00, which is 0x00017342 or
    // 95042, then name length 4.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 37, bytes.end()),
              Cat({Hex("01 00 01 00 00 00 42 73 01 00 04"), test::Ascii("Anna")}));
    // Scores are thousandths of a second, and the fraction keeps three digits: 95042 shows as
    // 95.042 and 7000 as 7.000.
    EXPECT_EQ(TopTenLine(result.entries[0]), "Anna = 95.042");
    EXPECT_EQ(TopTenLine({7000, "a"}), "a = 7.000");
    EXPECT_EQ(TopTenLine({12045, "b"}), "b = 12.045");
    // A crafted list may hold scores below zero: one sign, before the seconds.
    EXPECT_EQ(TopTenLine({-1500, "c"}), "c = -1.500");
    // Here -5 / 1000 is 0, which has no sign, so the minus has to come from the score itself.
    EXPECT_EQ(TopTenLine({-5, "d"}), "d = -0.005");
    // The magnitude 2147483648 does not fit in int32_t, so negating the score in its own type
    // would overflow.
    EXPECT_EQ(TopTenLine({INT32_MIN, "e"}), "e = -2147483.648");
    EXPECT_EQ(TopTenLine({INT32_MAX, "f"}), "f = 2147483.647");
}

TEST(TopTen, PlacingScores) {
    const auto ten = Entries({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    const struct {
        const char* what;
        std::vector<TopTenEntry> stored;
        int32_t score;
        std::vector<int32_t> expected;
        // Zero-based place of the new score; empty when it was not placed.
        std::optional<size_t> index;
        bool written;
    } cases[] = {
        {"tie ranks the new one first",
         Entries({30000, 40000, 50000}),
         40000,
         {30000, 40000, 40000, 50000},
         1,
         true},
        {"ninth of ten", ten, 85, {10, 20, 30, 40, 50, 60, 70, 80, 85, 90}, 8, true},
        {"first of ten", ten, 5, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, true},
        // Placed tenth, the list is full: reading stops and the old tenth drops out.
        {"between ninth and tenth", ten, 95, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95}, 9, true},
        {"equal to the tenth", ten, 100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 9, true},
        {"worse than ten",
         ten,
         101,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         std::nullopt,
         false},
        {"tenth after nine",
         Entries({1, 2, 3, 4, 5, 6, 7, 8, 9}),
         50,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 50},
         9,
         true},
        {"display only", Entries({1, 2}), 0, {1, 2}, std::nullopt, false},
        {"same names allowed", Entries({1000}), 2000, {1000, 2000}, 1, true},
    };
    for (const auto& c : cases) {
        HallOfFame h;
        // Every case starts from a freshly encoded file, so no row depends on the one before it.
        h.Store(EncodeTopTen(c.stored));
        // Kept for the rows that must not write: they compare raw bytes, which also catches a
        // rewrite that leaves the same scores.
        const auto before = ReadAll(h.path);
        const auto result = h.Update(c.score);
        EXPECT_EQ(Scores(result.entries), c.expected) << c.what;
        EXPECT_EQ(result.newIndex, c.index) << c.what;
        // EXPECT carries on after a failure, so the index is checked again before it is used. The
        // name tells the new entry from a stored one with an equal score.
        if (c.index && *c.index < result.entries.size()) {
            EXPECT_EQ(result.entries[*c.index].name, "new") << c.what;
        }
        EXPECT_EQ(result.error, std::nullopt) << c.what;
        if (c.written)
            EXPECT_EQ(StoredScores(h.path), c.expected) << c.what;
        else
            EXPECT_EQ(ReadAll(h.path), before) << c.what << ": file untouched";
    }
}

// A stored list whose count, version or tail was tampered with.
std::vector<uint8_t> Tampered(const std::vector<TopTenEntry>& list, std::optional<int32_t> count,
                              std::optional<uint16_t> version = {}, size_t cut = 0) {
    auto bytes = EncodeTopTen(list);
    // The count sits at bytes 39 to 42, low byte first. Going through uint32_t makes the shifts
    // well defined for negatives: -3 becomes FD FF FF FF.
    if (count)
        for (int k = 0; k < 4; ++k)
            bytes[39 + static_cast<size_t>(k)] =
                static_cast<uint8_t>(static_cast<uint32_t>(*count) >> (8 * k));
    if (version) {
        // The version takes bytes 37 and 38, low byte first, so 7 is stored as 07 00.
        bytes[37] = static_cast<uint8_t>(*version);
        bytes[38] = static_cast<uint8_t>(*version >> 8);
    }
    // Must not exceed the encoded size, as the unsigned subtraction would wrap. An entry like {40,
    // "s40"} takes 8 bytes: cutting 3 removes just its name, cutting 6 leaves half its score.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Damage never surfaces as an error: entries read whole before the damage are kept, the rest is
// dropped, and the new score is placed among what remains. An unknown version is read all the
// same, while a wrong signature or a count of zero or less gives an empty list.
TEST(TopTen, DamagedAndOddFiles) {
    const auto twelve = Entries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        int32_t score;
        std::vector<int32_t> expected;
        std::vector<int32_t> stored; // the file afterwards
    } cases[] = {
        {"count above ten",
         Tampered(twelve, 12),
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"count above ten, placed",
         Tampered(twelve, 12),
         4,
         {1, 2, 3, 4, 4, 5, 6, 7, 8, 9},
         {1, 2, 3, 4, 4, 5, 6, 7, 8, 9}},
        {"wrong signature", Hex("03 61 62 63 01 00 01 00 00 00"), 777, {777}, {777}},
        {"cut inside the fourth entry",
         Tampered(Entries({10, 20, 30, 40}), {}, {}, 3),
         50,
         {10, 20, 30, 50},
         {10, 20, 30, 50}},
        {"cut inside a score", Tampered(Entries({10, 20}), {}, {}, 6), 15, {10, 15}, {10, 15}},
        {"version 7", Tampered(Entries({10}), {}, 7), 5, {5, 10}, {5, 10}},
        {"count 0", Tampered(Entries({10}), 0), 5, {5}, {5}},
        {"count negative", Tampered(Entries({10}), -3), 50, {50}, {50}},
        {"absurd name length",
         Cat({Tampered({}, 1), Hex("0A 00 00 00 FF FF FF FF FF FF 7F")}),
         5,
         {5},
         {5}},
    };
    for (const auto& c : cases) {
        HallOfFame h;
        h.Store(c.file);
        const auto result = h.Update(c.score);
        EXPECT_EQ(Scores(result.entries), c.expected) << c.what;
        EXPECT_EQ(result.error, std::nullopt) << c.what;
        // A score of 0 places nothing, so the file is compared only for rows that place a score.
        if (c.score != 0) {
            EXPECT_EQ(StoredScores(h.path), c.stored) << c.what;
        }
    }
    // The version word is rewritten as 1, and the file is replaced by exactly the new list.
    HallOfFame h;
    // A count of 2 over three entries: the third and the trailing text lie beyond the count, so
    // neither may survive the rewrite.
    h.Store(Cat({Tampered(Entries({10, 20, 30}), 2, 7), test::Ascii("old tail")}));
    h.Update(5, "x");
    EXPECT_EQ(ReadAll(h.path), EncodeTopTen({{5, "x"}, {10, "s10"}, {20, "s20"}}));
}

TEST(TopTen, NewFilesAndMissingFolders) {
    HallOfFame h;
    // With no file yet, even a display-only call creates one, of zero bytes. The next update must
    // then accept that empty file as an empty list.
    auto result = h.Update(0);
    EXPECT_TRUE(result.entries.empty());
    EXPECT_EQ(result.newIndex, std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(h.path));
    EXPECT_EQ(std::filesystem::file_size(h.path), 0u);
    result = h.Update(95042);
    EXPECT_EQ(Scores(result.entries), std::vector<int32_t>{95042});

    // No results folder here: the update has to fail and must not create the folder on the way.
    TempDir bare;
    result = UpdateTopTen(ResultsFolder(bare.Dir()), 'M', 0x3FF, "new", 1000);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Text(),
              bare.Dir() + "results/Mtables3ff.dat contains an invalid path.");
    EXPECT_TRUE(result.entries.empty());
    EXPECT_FALSE(std::filesystem::exists(bare.Path("results")));
}

TEST(TopTen, FailuresOfTheFile) {
    HallOfFame h;
    // Disk full on the rewrite: reported, the list as built still shown, the old file kept.
    h.Store(EncodeTopTen(Entries({10, 20})));
    // The hook's result is taken as an errno value: ENOSPC fails the writing of the temporary
    // file, and 0 lets the other steps run.
    SetReplaceFaultHook(
        [](ReplaceStep step, size_t&) { return step == ReplaceStep::WriteTemporary ? ENOSPC : 0; });
    auto result = h.Update(15);
    // Cleared before the checks, because a failing ASSERT leaves the test at once and the hook
    // would stay set for later updates.
    SetReplaceFaultHook({});
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Text(), "Disk full while accessing " + h.path + ".");
    EXPECT_EQ(Scores(result.entries), (std::vector<int32_t>{10, 15, 20}));
    EXPECT_EQ(StoredScores(h.path), (std::vector<int32_t>{10, 20}));

    // Held by another copy beyond the wait: sharing violation, empty list, the file unchanged.
    const ScopedLockWait shortWait(std::chrono::milliseconds(50)); // the wait is not under test
    // A flock belongs to the open file description, so this separate descriptor conflicts with the
    // update's own even inside one process.
    const int fd = ::open(h.path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    result = h.Update(15);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->Text(), "A sharing violation occurred while accessing " + h.path + ".");
    EXPECT_TRUE(result.entries.empty());
    ::close(fd);
    // Read only after the close above, which releases the lock.
    EXPECT_EQ(StoredScores(h.path), (std::vector<int32_t>{10, 20}));
}

// A list that may be read but not written (a teacher's 0644 list, a read-only class folder) is
// access denied, but read and shown with the new score placed, marked unsaved.
TEST(TopTen, AFileThatMayNotBeWrittenIsAccessDeniedButShown) {
    HallOfFame h;
    h.Store(EncodeTopTen(Entries({10, 20})));
    using std::filesystem::perms;
    // Execute without read lets another user pass through the temporary folder to the file without
    // listing it.
    std::filesystem::permissions(h.tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::permissions(h.path, perms::owner_read | perms::others_read);
    // The checks return text instead of using EXPECT; an empty string means that all of them held,
    // and the text is compared outside.
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const TopTenResult result = h.Update(15);
        if (!result.error)
            return "no error";
        if (result.error->Text() != "Access to " + h.path + " was denied.")
            return result.error->Text();
        if (Scores(result.entries) != std::vector<int32_t>{10, 15, 20} ||
            result.newIndex != std::optional<size_t>(1))
            return "the list was not shown with the new score placed";
        return result.unsaved ? "" : "not marked unsaved";
    });
    // Where the rights cannot be dropped the test is skipped, since its result would say nothing
    // about access.
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(StoredScores(h.path), (std::vector<int32_t>{10, 20}));
}

} // namespace
} // namespace pelmora
