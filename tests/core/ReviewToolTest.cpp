#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"
#include "tools/Review.h"

namespace pelmora {
namespace {

using test::TempDir;

struct ReviewRun {
    explicit ReviewRun(std::vector<std::string> args) { status = RunReview(args, out, err); }
    int status;
    std::string out, err;
};

std::string WriteLog(const TempDir& tmp, const std::string& name, int32_t op) {
    AnswerRecords r{};
    for (size_t p = 20; p < 30; ++p) {
        r[p].m_dwTime = p == 26 ? 10000 : 1000;
        r[p].m_nOrder = static_cast<int32_t>(30 - p);
    }
    r[21].m_nWrong = 5;
    const std::string path = tmp.Path(name);
    test::WriteAll(path, EncodeResultsLog(r, op));
    return path;
}

TEST(ReviewTool, ReportsALogAsTheBrowserLists) {
    TempDir tmp;
    const std::string log = WriteLog(tmp, "log", 3);
    const ReviewRun run({log});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "These were wrong...\n"
                       "6 ÷ 3 = 2     not 5\n"
                       "These were slow...\n"
                       "21 ÷ 3 = 7    2.840 sigma\n"
                       "Average Speed (seconds) per Problem: 1.900000\n"
                       "Standard Deviation (seconds) 2.846050\n");
}

TEST(ReviewTool, SeveralFilesAndFailures) {
    TempDir tmp;
    const std::string a = WriteLog(tmp, "a", 1);
    const std::string text = tmp.Path("notes.txt");
    test::WriteAll(text, {'\x03', 'a', 'b', 'c'});
    const ReviewRun run({a, text, tmp.Path("missing"), a});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find(a + "\nThese were wrong...\n3 x 2 = 6     not 5\n"), 0u);
    EXPECT_EQ(run.err, text + ": no results log\n" + tmp.Path("missing") + ": " +
                           tmp.Path("missing") + " was not found.\n");
    EXPECT_NE(run.out.rfind(a + "\n"), 0u) << "the second block of a";
}

TEST(ReviewTool, CsvRowsPerAskedProblem) {
    TempDir tmp;
    const std::string log = WriteLog(tmp, "20020305 090703 D pupil, two", 3);
    const ReviewRun run({"--csv", log});
    EXPECT_EQ(run.status, 0);
    const std::string quoted = "\"" + log + "\"";
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "file,operation,problem,expected,response_ms,wrong_answer,order,z_score");
    EXPECT_NE(run.out.find(quoted + ",D,6 ÷ 3,2,999,5,9,-0.316\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(quoted + ",D,21 ÷ 3,7,9999,,4,2.846\n"), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 11);
}

TEST(ReviewTool, HallOfFameListingChangesNothing) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.Path("results"));
    UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Anna", 95042);
    UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Ben", 7000);
    const std::string file = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    const auto before = test::ReadAll(file);
    const ReviewRun run({"--hall-of-fame", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Ben = 7.000\nAnna = 95.042\n");
    EXPECT_EQ(test::ReadAll(file), before);
    const ReviewRun missing({"--hall-of-fame", tmp.Path("results/Atables001.dat")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(tmp.Path("results/Atables001.dat")));
}

TEST(ReviewTool, Arguments) {
    EXPECT_EQ(ReviewRun({}).status, 2);
    EXPECT_EQ(ReviewRun({"--bogus", "x"}).status, 2);
    EXPECT_EQ(ReviewRun({"--csv"}).status, 2);
    const ReviewRun help({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--hall-of-fame"), std::string::npos);
}

} // namespace
} // namespace pelmora
