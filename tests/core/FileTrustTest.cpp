// What the program writes to when a folder makes it choose: never through a second name, never
// over a file that is not one of ours, never leaving a temporary file where it cannot be removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "results/Operations.h"
#include "results/ResultsLog.h"
#include "tests/support/Noon.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

using test::Noon;

AnswerRecords Answers(uint32_t ms) {
    AnswerRecords records{};
    for (int32_t p = 0; p < 10; ++p) {
        records[p].m_dwTime = ms + 1;
        records[p].m_nOrder = 10 - p;
    }
    return records;
}

std::vector<uint8_t> Text(const std::string& s) {
    return {s.begin(), s.end()};
}

size_t Leftovers(const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().starts_with(kTemporaryPrefix);
    return n;
}

// A teacher's folder that pupils may not write in, holding a list that anyone may write: the
// folder refuses the rename, so only a rewrite in place could save a score.
struct TeachersFolder {
    TeachersFolder() {
        fs::create_directory(folder);
        fame = HallOfFamePath(folder, 'M', kAllTables);
        other = tmp.Path("another user's file");
    }
    void Close() {
        ::chmod(tmp.Path("").c_str(), 0755);
        ::chmod(folder.c_str(), 0555);
    }
    ~TeachersFolder() { ::chmod(folder.c_str(), 0755); }
    TempDir tmp;
    std::string folder = tmp.Path("results");
    std::string fame, other;
};

TEST(FileTrust, AListWithASecondNameIsNeverWrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file can be linked in only by root";
    TeachersFolder t;
    const auto list = EncodeTopTen({{5000, "old"}});
    test::WriteAll(t.other, list);
    ::chmod(t.other.c_str(), 0666);
    ASSERT_EQ(::link(t.other.c_str(), t.fame.c_str()), 0);
    t.Close();
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const TopTenResult result = UpdateTopTen(t.folder, 'M', kAllTables, "new", 1000);
        if (result.error != ErrorReport{ErrorReport::Kind::File, 5, t.fame})
            return "the list: " + (result.error ? result.error->Text() : "saved");
        if (!result.unsaved || result.newIndex != std::optional<size_t>(0))
            return "the new score was not shown as unsaved";
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(test::ReadAll(t.other), list) << "written through the link";
    EXPECT_EQ(Leftovers(t.folder), 0u);
}

// A file under a list's or a log's name that does not read as one is no file of ours: where it
// could only be overwritten in place, it is left alone and the refusal reported.
TEST(FileTrust, AForeignFileIsNeverOverwrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder must refuse the pupil but not its owner";
    TeachersFolder t;
    const auto foreign = Text("a letter to the parents\n");
    const std::string log = ResultsLogPath(t.folder, Noon(), 1, "pupil");
    for (const std::string& path : {t.fame, log}) {
        test::WriteAll(path, foreign);
        ::chmod(path.c_str(), 0666);
    }
    t.Close();
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const auto placed = UpdateTopTen(t.folder, 'M', kAllTables, "new", 1000).error;
        if (placed != ErrorReport{ErrorReport::Kind::File, 5, t.fame})
            return "the list: " + (placed ? placed->Text() : "saved");
        const auto written = WriteResultsLog(t.folder, 1, "pupil", Answers(900), Noon());
        if (written != ErrorReport{ErrorReport::Kind::File, 5, log})
            return "the log: " + (written ? written->Text() : "saved");
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(test::ReadAll(t.fame), foreign);
    EXPECT_EQ(test::ReadAll(log), foreign);
}

// In an append-only folder (chattr +a) a temporary file could be made but never renamed or
// removed; none is made, and the list and the log are still saved.
TEST(FileTrust, AnAppendOnlyFolderGetsNoTemporaryFile) {
    TempDir tmp;
    const std::string folder = tmp.Path("results");
    fs::create_directory(folder);
    const std::string fame = HallOfFamePath(folder, 'M', kAllTables);
    test::WriteAll(fame, EncodeTopTen({{5000, "old"}}));
    if (std::system(("chattr +a '" + folder + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +a is not possible here (needs root and a file system with it)";
    const auto placed = UpdateTopTen(folder, 'M', kAllTables, "new", 1000);
    const auto written = WriteResultsLog(folder, 1, "pupil", Answers(900), Noon());
    const size_t left = Leftovers(folder);
    (void)std::system(("chattr -a '" + folder + "'").c_str());
    EXPECT_EQ(placed.error, std::nullopt);
    EXPECT_EQ(written, std::nullopt);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(ReadTopTenFile(fame).entries,
              (std::vector<TopTenEntry>{{1000, "new"}, {5000, "old"}}));
    EXPECT_EQ(ReadResultsLog(ResultsLogPath(folder, Noon(), 1, "pupil")).status,
              ResultsLogRead::Status::Log);
}

} // namespace
} // namespace pelmora
