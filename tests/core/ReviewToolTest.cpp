/*
 * Runs the review tool inside the test process and compares its status, standard output and
 * standard error with exact texts. ReviewRun hands arguments to RunReview and keeps the two
 * streams apart, while WriteLog and ProgressFolder plant logs with round times, so the printed
 * averages can be worked out by hand. The status is 0 on success, 1 when a file could not be used
 * or the output not written, and 2 for wrong arguments. The remaining tests cover the folder rules
 * shared with the progress window, the escaping of names, and filters and columns. One test, built
 * only when the program's path is defined, starts the real program behind a pipe.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "platform/Utf8.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"
#include "tools/Escape.h"
#include "tools/FdOutput.h"
#include "tools/HallOfFameOutput.h"
#include "tools/ProgressOutput.h"
#include "tools/Review.h"

namespace pelmora {
namespace {

using test::TempDir;

// The heading a CSV run prints even when no file gives a row.
constexpr const char* kCsvHeaderForTest =
    "file,operation,problem,expected,response_ms,wrong_answer,order,z_score,date,name\n";

// One run of the tool with its results kept. The arguments do not include the program's name.
struct ReviewRun {
    explicit ReviewRun(std::vector<std::string> args) {
        std::ostringstream o, e;
        status = RunReview(args, o, e);
        out = o.str();
        err = e.str();
    }
    int status;
    std::string out, err;
};

// Plants a log of table 3: problem 20 is 3 x 1 and problem 29 is 3 x 10. Nine answers take 1000
// and one, problem 26, takes 10000, so there is one slow answer; problem 21 has the wrong answer
// 5. The orders run from 10 down to 1. The file may have any name, since the operation is stored
// in the contents.
std::string WriteLog(const TempDir& tmp, const std::string& name, int32_t operation) {
    AnswerRecords r{};
    for (size_t p = 20; p < 30; ++p) {
        r[p].m_dwTime = p == 26 ? 10000 : 1000;
        r[p].m_nOrder = static_cast<int32_t>(30 - p);
    }
    r[21].m_nWrong = 5;
    const std::string path = tmp.Path(name);
    test::WriteAll(path, EncodeResultsLog(r, operation));
    return path;
}

TEST(ReviewTool, ReportsALogAsTheBrowserLists) {
    TempDir tmp;
    const std::string log = WriteLog(tmp, "log", 3);
    const ReviewRun run({log});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The average is (9 x 1.0 + 10.0) / 10 = 1.9 seconds. The squared distances add up to 9 x 0.81
    // + 65.61 = 72.9, and divided by 10 - 1 that gives 8.1, whose root is 2.846050. Dividing by 10
    // would give 2.7.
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
    // The first byte is the length of the text after it, so this is a well-formed string that
    // merely is not the signature.
    test::WriteAll(text, {'\x03', 'a', 'b', 'c'});
    const ReviewRun run({a, text, tmp.Path("missing"), a});
    // One bad file makes the status 1, but the files after it are still reported.
    EXPECT_EQ(run.status, 1);
    // With several files each block is headed by its path; the run with a single log above has no
    // such line.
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
    // The path ends in the pupil's name and so contains the comma too, which is why the file
    // column is quoted as well.
    const std::string quoted = "\"" + log + "\"";
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "file,operation,problem,expected,response_ms,wrong_answer,order,z_score,date,name");
    // The date and the name come from the file name; the name is quoted for its comma.
    const std::string tail = ",2002-03-05 09:07:03,\"pupil, two\"\n";
    // Problem 21 was asked as number 30 - 21 = 9. The stored time 1000 is printed as 999
    // milliseconds, and the score is (1.0 - 1.9) / 2.846 = -0.316.
    EXPECT_NE(run.out.find(quoted + ",D,6 ÷ 3,2,999,5,9,-0.316" + tail), std::string::npos)
        << run.out;
    // Problem 26 has no wrong answer, so that column stays empty and does not show a 0. Its score
    // is (10.0 - 1.9) / 2.846 = 2.846.
    EXPECT_NE(run.out.find(quoted + ",D,21 ÷ 3,7,9999,,4,2.846" + tail), std::string::npos)
        << run.out;
    // One heading and ten rows: the 90 problems that were not asked give no row.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 11);
}

TEST(ReviewTool, HallOfFameListingChangesNothing) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.Path("results"));
    // The slower time is entered first, so the listing shows that the order follows the times and
    // not the entries.
    UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Anna", 95042);
    UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Ben", 7000);
    const std::string file = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    const auto before = test::ReadAll(file);
    const ReviewRun run({"--hall-of-fame", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Ben = 7.000\nAnna = 95.042\n");
    EXPECT_EQ(test::ReadAll(file), before);
    // Asking for a list that does not exist must fail without creating it.
    const ReviewRun missing({"--hall-of-fame", tmp.Path("results/Atables001.dat")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(tmp.Path("results/Atables001.dat")));
}

TEST(ReviewTool, Arguments) {
    // Status 2 is kept for a command line that makes no sense, whatever the files named on it.
    EXPECT_EQ(ReviewRun({"--bogus", "x"}).status, 2);
    const ReviewRun help({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--hall-of-fame"), std::string::npos);
    const ReviewRun both({"--csv", "x", "--hall-of-fame"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err.substr(0, both.err.find('\n')),
              "pelmora-review: --csv and --hall-of-fame cannot be combined");
    // The option takes no value, so one given with an equals sign is an error and is not dropped.
    EXPECT_EQ(ReviewRun({"--csv=yes", "x"}).status, 2);
    // The refused option is repeated in the message, with its escape character shown as a code so
    // that the terminal does not act on it.
    const ReviewRun hostile({"--\x1b[2J", "x"});
    EXPECT_EQ(hostile.err.substr(0, hostile.err.find('\n')),
              "pelmora-review: unknown option --\\x1b[2J");
}

// The folder comes from the same choice as the drill's (settings/Location.h).
TEST(ReviewTool, WithoutAPathTheResultsFolderIsRead) {
    TempDir tmp;
    const std::string folder = tmp.Path("class 4b");
    std::filesystem::create_directory(folder);
    const std::string log = folder + "/20261218 101500 M Anna";
    // The log is first written beside the folder and then copied in; the first copy lies in the
    // parent, where a run on the folder does not look.
    test::WriteAll(log, test::ReadAll(WriteLog(tmp, "log", 1)));
    test::WriteAll(folder + "/Mtables002.dat", EncodeTopTen({{7000, "Ben"}}));
    ::setenv("PELMORA_RESULTS", (folder + "/").c_str(), 1);
    // These runs are finished before the variable is changed, and the assertions wait until it is
    // unset, so a failing one cannot leave it set for later tests.
    const ReviewRun where({"--where"});
    const ReviewRun report({});
    const ReviewRun csv({"--csv"});
    const ReviewRun fame({"--hall-of-fame"});
    ::setenv("PELMORA_RESULTS", tmp.Path("none").c_str(), 1);
    const ReviewRun missing({});
    ::unsetenv("PELMORA_RESULTS");

    EXPECT_EQ(where.status, 0);
    // The variable was given with a slash at its end, but the folder is shown without one.
    EXPECT_EQ(where.out, folder + "\n");
    EXPECT_EQ(report.status, 0) << report.err;
    // Without a path the output must match that of a run that names the folder.
    EXPECT_EQ(report.out, ReviewRun({folder}).out);
    EXPECT_EQ(report.out.substr(0, report.out.find('\n')), log);
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 10);
    EXPECT_EQ(fame.out, folder + "/Mtables002.dat\nBen = 7.000\n");
    EXPECT_EQ(missing.status, 1);
    // A results folder that is missing is an error that names it, not an empty report.
    EXPECT_NE(missing.err.find(tmp.Path("none")), std::string::npos) << missing.err;
}

TEST(ReviewTool, OptionsStandAnywhereBeforeTheDoubleDash) {
    TempDir tmp;
    const std::string log = WriteLog(tmp, "log", 1);
    // A log whose file name looks like an option, to be reached only behind the double dash.
    const std::string dashed = WriteLog(tmp, "--csv", 1);
    const ReviewRun after({log, "--csv"});
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, ReviewRun({"--csv", log}).out);
    // After "--" an option's name is a path; "-" alone is always one.
    const auto cwd = std::filesystem::current_path();
    // The name has to be given without a folder in front to look like an option, so the test moves
    // into the folder. It moves back right after the run, before the temporary folder goes away.
    std::filesystem::current_path(tmp.Dir());
    // The first --csv is the option, the second one the file.
    const ReviewRun literal({"--csv", "--", "--csv", "-"});
    std::filesystem::current_path(cwd);
    EXPECT_EQ(literal.status, 1);
    // The file column starts with a minus, so it gets an apostrophe against being taken for a
    // formula. The name carries neither date nor pupil, so the last two columns are empty.
    EXPECT_NE(literal.out.find("\n'--csv,M,3 x 1,3,999,,10,-0.316,,\n"), std::string::npos)
        << literal.out;
    // A single dash is looked for as a file and does not mean standard input.
    EXPECT_EQ(literal.err, "-: - was not found.\n");
}

TEST(ReviewTool, FolderStandsForItsLogsInNameOrder) {
    TempDir tmp;
    // The later log is written first, so the order of creation cannot pass for the order of names.
    const std::string b = WriteLog(tmp, "20261218 101500 M Ben", 1);
    const std::string a = WriteLog(tmp, "20261217 090000 M Anna", 1);
    test::WriteAll(tmp.Path("notes.txt"), std::vector<uint8_t>(100, 'x'));
    // Starts like the signature but ends after two bytes, and is not named as a log, so it is
    // passed over without a word.
    test::WriteAll(tmp.Path("tiny"), {0x24, '8'});
    std::filesystem::create_directory(tmp.Path("sub"));
    // A log one folder deeper and one under a hidden name, as an unfinished file would have;
    // neither may appear in the output.
    WriteLog(tmp, "sub/20000101 000000 M Sub", 1);
    WriteLog(tmp, ".20261218 101500 M Ben.tmp", 1);
    test::WriteAll(tmp.Path("Mtables002.dat"), EncodeTopTen({{7000, "Ben"}}));

    // With and without a slash at the end the same paths must be printed, so no double slash may
    // slip in.
    for (const std::string& folder : {tmp.Dir(), tmp.Path("")}) {
        const ReviewRun run({folder});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const size_t first = run.out.find(a + "\nThese were wrong...\n");
        const size_t second = run.out.find(b + "\nThese were wrong...\n");
        EXPECT_EQ(first, 0u) << run.out;
        EXPECT_NE(second, std::string::npos) << run.out;
        // Seven lines for each log: its path and the six lines of the report.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2 * 7);
    }
    const ReviewRun csv({"--csv", tmp.Dir()});
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 2 * 10);
    // The same folder gives only its lists when the hall of fame is asked for.
    const ReviewRun fame({tmp.Dir(), "--hall-of-fame"});
    EXPECT_EQ(fame.status, 0) << fame.err;
    EXPECT_EQ(fame.out, tmp.Path("Mtables002.dat") + "\nBen = 7.000\n");
}

// What a folder stands for, by the one rule of results/FolderEntries.h: an entry named as the
// kind of file asked for is read whatever it is, so a link or a folder under a log's name is
// named with the reason; the same under another name is passed over.
TEST(ReviewTool, AFolderNamesWhatIsNamedAsItsKindButCannotBeRead) {
    namespace fs = std::filesystem;
    TempDir tmp;
    const std::string log = WriteLog(tmp, "20261217 090000 M Anna", 1);
    const std::string fame = tmp.Path("Mtables3ff.dat");
    test::WriteAll(fame, EncodeTopTen({{7000, "Ben"}}));
    const std::string logLink = tmp.Path("20261218 090000 M Anna"),
                      logFolder = tmp.Path("20261219 090000 M Anna"),
                      fameLink = tmp.Path("Stables3ff.dat");
    fs::create_symlink(log, logLink);
    fs::create_directory(logFolder);
    fs::create_symlink(fame, fameLink);
    // Links whose names fit neither kind, one of them leading nowhere: both are ignored in
    // silence.
    fs::create_symlink(log, tmp.Path("anna.lnk"));
    fs::create_symlink(tmp.Path("nowhere"), tmp.Path("dangling"));
    // The path occurs twice, once as the tool's own prefix and once inside the message from the
    // file layer.
    const auto denied = [](const std::string& path) {
        return path + ": Access to " + path + " was denied.\n";
    };
    // In name order, the link of the 18th before the folder of the 19th.
    const std::string logKind = denied(logLink) + denied(logFolder);
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{tmp.Dir()}, logKind},
        {{"--csv", tmp.Dir()}, logKind},
        {{"--progress", tmp.Dir()}, logKind},
        {{"--facts", tmp.Dir()}, logKind},
        {{"--progress", "--name", "Ben", tmp.Dir()}, ""}, // Anna's are not even read
        {{"--hall-of-fame", tmp.Dir()}, denied(fameLink)},
    };
    for (const auto& c : cases) {
        const ReviewRun run(c.args);
        EXPECT_EQ(run.err, c.err) << c.args.front();
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.args.front();
    }
    // The refused link does not keep the real list from being shown.
    EXPECT_EQ(ReviewRun({"--hall-of-fame", tmp.Dir()}).out, fame + "\nBen = 7.000\n");
}

// The window reads a folder through ReadProgress, pelmora-review --progress through its own
// loop: both name the same files for the same reasons.
TEST(ReviewTool, TheProgressWindowAndTheToolNameTheSameFiles) {
    namespace fs = std::filesystem;
    TempDir tmp;
    const std::string log = WriteLog(tmp, "20261217 090000 M Anna", 1);
    // A complete log under a name without a date. Its contents show what it is, so it is
    // complained about, while the hidden copy next to it is left out silently.
    WriteLog(tmp, "renamed", 1);
    WriteLog(tmp, ".20261218 090000 M Anna", 1);
    test::WriteAll(tmp.Path("20261218 090000 M Cut"), {0x24, '8', 'A'});
    const std::vector<uint8_t> whole = test::ReadAll(log);
    // 200 of 1443 bytes: the header is whole and the records break off, a different reason from
    // the three-byte file, which has no signature.
    test::WriteAll(tmp.Path("20261218 100000 M Short"), {whole.begin(), whole.begin() + 200});
    test::WriteAll(tmp.Path("Mtables3ff.dat"), EncodeTopTen({{7000, "Ben"}}));
    test::WriteAll(tmp.Path("notes.txt"), {'h', 'i'});
    fs::create_symlink(log, tmp.Path("20261219 090000 M Anna"));
    fs::create_directory(tmp.Path("sub"));
    const Progress window = ReadProgress({tmp.Dir(), tmp.Path("missing"), tmp.Path("notes.txt")});
    // Puts the window's failures into the form the tool prints, so that the paths, the reasons and
    // their order are compared in one go.
    std::string named;
    for (const Progress::Failure& failure : window.failures)
        named += failure.path + ": " + failure.why + "\n";
    const ReviewRun tool({"--progress", tmp.Dir(), tmp.Path("missing"), tmp.Path("notes.txt")});
    EXPECT_EQ(tool.err, named);
    // The six are the renamed log, the two cut ones, the link, the missing path and notes.txt. The
    // last is named only because it was given by itself; as an entry of the folder it is passed
    // over.
    EXPECT_EQ(window.failures.size(), 6u) << named;
    EXPECT_EQ(window.drills.size(), 1u);
}

TEST(ReviewTool, AFolderThatCannotBeListedIsNamedAlike) {
    namespace fs = std::filesystem;
    TempDir tmp;
    const std::string folder = tmp.Path("closed");
    fs::create_directory(folder);
    WriteLog(tmp, "closed/20261217 090000 M Anna", 1);
    fs::permissions(tmp.Path(""), fs::perms::owner_all | fs::perms::others_exec);
    // Others may enter the folder but not list it, so it is the listing that fails, not the way
    // there.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const std::string expected = folder + ": Access to " + folder + " was denied.\n";
        const Progress window = ReadProgress({folder});
        // The size is checked first, because the comparison after it reads the first failure.
        if (window.failures.size() != 1 ||
            window.failures[0].path + ": " + window.failures[0].why + "\n" != expected)
            return "the window: " + (window.failures.empty() ? "nothing" : window.failures[0].why);
        for (const char* mode : {"--csv", "--progress", "--hall-of-fame"}) {
            const ReviewRun tool({mode, folder});
            if (tool.err != expected || tool.status != 1)
                return std::string(mode) + ": " + tool.err;
        }
        return "";
    });
    fs::permissions(folder, fs::perms::owner_all);
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

// Which names a hall of fame folder's links are read under: exactly those the drill gives.
TEST(ReviewTool, HallOfFameNamesAreTheDrillsOwn) {
    // For each operation, masks that need one, two, three and four hex digits, and the empty mask.
    for (const OperationInfo& operation : kOperations)
        for (const uint16_t mask : {0x001, 0x040, 0x3FF, 0xFFFF, 0x000}) {
            const std::string path = HallOfFamePath("results", operation.letter, mask);
            EXPECT_TRUE(IsHallOfFameName(path.substr(path.rfind('/') + 1))) << path;
        }
    // Near misses: capital hex digits, a letter that is no operation, a needless leading zero, a
    // number one above what 16 bits hold, a sign, and a missing or additional ending.
    for (const char* other :
         {"Mtables3FF.dat", "Xtables3ff.dat", "Mtables03ff.dat", "Mtables3ff.dat.tmp",
          "Mtables.dat", "Mtables10000.dat", "Mtables+3f.dat", "mtables3ff.dat", "Mtables3ff"})
        EXPECT_FALSE(IsHallOfFameName(other)) << other;
}

TEST(ReviewTool, OutputStreamsFileByFile) {
    TempDir tmp;
    const std::string a = WriteLog(tmp, "a", 1);
    std::ostringstream both;
    // Both streams go into one text, so the place of the complaint between the two blocks can be
    // seen. A tool that held all its output back to the end would print the blocks together.
    EXPECT_EQ(RunReview({a, tmp.Path("missing"), a}, both, both), 1);
    const std::string text = both.str();
    const size_t error = text.find(tmp.Path("missing") + ": ");
    ASSERT_NE(error, std::string::npos);
    EXPECT_EQ(text.find(a + "\n"), 0u);
    EXPECT_NE(text.find(a + "\n", error), std::string::npos) << "the second block follows";
}

// Every mode's output is checked to the end: a full disk, a write cut short or a closed pipe
// is never a success.
class FullAfter : public std::streambuf {
public:
    // A stream buffer that accepts room characters and then fails, giving no errno.
    explicit FullAfter(size_t room) : m_room(room) {}

protected:
    // No buffer area is ever set, so each character comes through here and the count is exact.
    // Returning eof makes the stream go bad.
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof()) || m_room == 0)
            return traits_type::eof();
        --m_room;
        return ch;
    }

private:
    // Characters that may still be written; at 0 each further one is refused.
    size_t m_room;
};

TEST(ReviewTool, OutputThatCannotBeWrittenFails) {
    TempDir tmp;
    WriteLog(tmp, "20261001 090000 M Anna.log", 1);
    WriteLog(tmp, "20261008 090000 M Anna.log", 1);
    const std::vector<std::vector<std::string>> runs = {
        {tmp.Path("")},
        {"--csv", tmp.Path("")},
        {"--progress", tmp.Path("")},
        {"--progress", "--csv", tmp.Path("")},
        {"--facts", tmp.Path("")},
        {"--help"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        std::ostringstream whole, err;
        // A run with nothing in its way comes first: it shows that the arguments are good and
        // gives the length at which the second part cuts.
        ASSERT_EQ(RunReview(args, whole, err), 0);
        ASSERT_GT(whole.str().size(), 40u);
        {
            // The disk is full from the start.
            const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            // /dev/full refuses each write with ENOSPC, and the buffer on a descriptor can pass on
            // that cause, which is why the message names it.
            FdOutputBuffer buffer(fd);
            std::ostream out(&buffer);
            std::ostringstream complaint;
            EXPECT_EQ(RunReview(args, out, complaint), 1);
            EXPECT_EQ(complaint.str(),
                      "pelmora-review: standard output: No space left on device\n");
            ::close(fd);
        }
        {
            // Cut in the middle: a short write of a stream whose cause is unknown.
            FullAfter cut(whole.str().size() / 2);
            std::ostream out(&cut);
            std::ostringstream complaint;
            EXPECT_EQ(RunReview(args, out, complaint), 1);
            // The stream knows only that it failed, so the message must do without a cause.
            EXPECT_EQ(complaint.str(), "pelmora-review: standard output: could not be written\n");
        }
        {
            // The reader went away (| head -1 with SIGPIPE ignored): no word, but no success.
            int ends[2];
            // With the read end closed, a write fails with EPIPE, but only if SIGPIPE is ignored;
            // by default the signal would end the whole test program.
            ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
            ::close(ends[0]);
            struct sigaction ignore = {}, before = {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGPIPE, &ignore, &before);
            std::ostringstream complaint;
            int status;
            {
                // The inner block ends the life of the buffer while SIGPIPE is still ignored and
                // the descriptor still open, in case it writes something out as it goes.
                FdOutputBuffer buffer(ends[1]);
                std::ostream out(&buffer);
                status = RunReview(args, out, complaint);
            }
            ::sigaction(SIGPIPE, &before, nullptr);
            ::close(ends[1]);
            EXPECT_NE(status, 0);
            // A reader that has seen enough is nothing to complain about, so only the status
            // tells.
            EXPECT_EQ(complaint.str(), "");
        }
    }
}

TEST(ReviewTool, DamagedLogsAreNamed) {
    TempDir tmp;
    const auto whole = EncodeResultsLog(AnswerRecords{}, 1);
    const std::string cut = tmp.Path("cut");
    // 500 bytes hold the header and some of the records, so the file is known as a log and ends
    // too early.
    test::WriteAll(cut, {whole.begin(), whole.begin() + 500});
    // The length byte and the signature make 37 bytes, and the two zero bytes after them are
    // version 0, a log without records.
    std::vector<uint8_t> v0(whole.begin(), whole.begin() + 37);
    v0.insert(v0.end(), {0, 0});
    const std::string empty = tmp.Path("empty log");
    test::WriteAll(empty, v0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{cut, empty}, {"--csv", cut, empty}}) {
        const ReviewRun run(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, cut + ": An attempt was made to access " + cut + " past its end.\n" +
                               empty + ": holds no answers\n");
        // In CSV the heading is printed even though no file gives a row; the report prints
        // nothing.
        EXPECT_EQ(run.out, args[0] == "--csv" ? std::string(kCsvHeaderForTest) : "");
    }
}

// Files are read several at a time; what each gives must still come out in name order, its
// complaints in their place between the outputs, over more files than one batch holds.
TEST(ReviewTool, AFolderOfManyLogsComesOutInNameOrderWithItsComplaintsInPlace) {
    TempDir tmp;
    const auto whole = EncodeResultsLog(AnswerRecords{}, 1);
    std::vector<std::string> files;
    // A fixed seed, so each run cuts the same files.
    std::mt19937 random(7);
    for (int i = 0; i < 700; ++i) {
        char name[40];
        // The time in the name counts up with i, one second per file, so files is already in name
        // order and can serve as the expected order. 700 files reach 00:11:39.
        std::snprintf(name, sizeof name, "20261001 00%02d%02d M Pupil %d", i / 60, i % 60, i % 30);
        files.push_back(tmp.Path(name));
        // About one file in seven is cut to between 40 and 1439 bytes: past the 39 bytes of
        // signature and version, and short of the full 1443. Each is therefore a damaged log and
        // not a foreign file.
        if (random() % 7 == 0)
            test::WriteAll(files.back(), {whole.begin(), whole.begin() + 40 + random() % 1400});
        else
            WriteLog(tmp, name, static_cast<int32_t>(random() % 4));
    }
    // One stream for output and complaints, so that a complaint in the wrong place changes the
    // text.
    const auto single = [](std::vector<std::string> args) {
        std::ostringstream both;
        RunReview(args, both, both);
        return both.str();
    };
    std::string report, csv = kCsvHeaderForTest, progressErr;
    for (const std::string& file : files) {
        const std::string alone = single({file});
        const bool damaged = alone.starts_with(file + ": ");
        // A run on a single log prints no path, whereas the folder run heads each block with it,
        // so the line is added here. A complaint already begins with its path.
        report += damaged ? alone : file + "\n" + alone;
        // Each run on its own repeats the heading, which is cut off up to the first line end.
        const std::string rows = single({"--csv", file}); // its header, then its rows
        csv += rows.substr(rows.find('\n') + 1);
        if (damaged)
            progressErr += alone;
    }
    // Makes sure that some files were in fact cut; otherwise the comparisons would say nothing
    // about complaints.
    ASSERT_NE(progressErr, "");
    // Compared whole, but not printed whole: the texts are long.
    EXPECT_TRUE(single({tmp.Dir()}) == report);
    EXPECT_TRUE(single({"--csv", tmp.Dir()}) == csv);
    EXPECT_TRUE(ReviewRun({"--progress", tmp.Dir()}).err == progressErr);
}

TEST(ReviewTool, ThreadsThatCannotStartLeaveTheWorkToTheCaller) {
    // Under a process limit (ulimit -u for an ordinary user) no reading thread starts: every mode
    // still reads the folder whole, on the calling thread, rather than ending the program.
    TempDir tmp;
    constexpr int kLogs = 300; // several threads' worth
    for (int i = 0; i < kLogs; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "20260101 %02d%02d00 M Anna", i / 60, i % 60);
        AnswerRecords r{};
        // A single answered problem per log, so CSV gives one row for each log and --progress one
        // line, and the same count serves both modes.
        r[0].m_dwTime = 1000 + 1;
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, 1));
    }
    std::filesystem::permissions(tmp.Path(""), std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        // The limit counts all processes and threads of the user, so with 1 allowed no thread can
        // be added to this one.
        const rlimit none = {1, 1}; // this process is the one its user may have
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            return "no process limit";
        // First shows that the limit takes hold: if a thread still started, the runs below would
        // prove nothing.
        try {
            std::thread([] {}).join();
            return "a thread still starts under the limit";
        } catch (const std::system_error&) {
        }
        for (const char* mode : {"--progress", "--csv"}) {
            const ReviewRun review({mode, tmp.Path("")});
            // At least one line for each of the 300 logs; the heading comes on top of that.
            const auto lines = std::count(review.out.begin(), review.out.end(), '\n');
            if (review.status != 0 || lines < kLogs)
                return std::string(mode) + ": status " + std::to_string(review.status) + ", " +
                       std::to_string(lines) + " lines";
        }
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << "a process limit cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

TEST(ReviewTool, HallOfFameThatIsNotOneFails) {
    TempDir tmp;
    // Two entries, so that cutting off the last three bytes damages only the second one and the
    // first can still be printed.
    const auto list = EncodeTopTen({{7000, "Ben"}, {9000, "Anna"}});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why; // %s: the path
        const char* out;
    };
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/bin/sh\n";
    const std::vector<Case> cases = {
        {"log", EncodeResultsLog(AnswerRecords{}, 1), "no hall of fame file", ""},
        {"passwd", {passwd.begin(), passwd.end()}, "no hall of fame file", ""},
        {"empty", {}, "no hall of fame file", ""},
        {"cut",
         {list.begin(), list.end() - 3},
         "An attempt was made to access %s past its end.",
         "Ben = 7.000\n"},
    };
    for (const Case& c : cases) {
        const std::string path = tmp.Path(c.name);
        test::WriteAll(path, c.bytes);
        const ReviewRun run({"--hall-of-fame", path});
        std::string why = c.why;
        // Only the message about the early end contains the path, so the replacement is made where
        // the mark is found.
        if (const size_t at = why.find("%s"); at != std::string::npos)
            why.replace(at, 2, path);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, path + ": " + why + "\n") << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
    }
    const std::string none = tmp.Path("none");
    // A proper list with no entries is a success that prints nothing, unlike the file of zero
    // bytes above, which is no list at all.
    test::WriteAll(none, EncodeTopTen({}));
    const ReviewRun empty({"--hall-of-fame", none});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out + empty.err, "");
}

// One rule in every mode: a file that is named as the kind asked for but does not hold one is
// passed over, named on standard error, and makes the status 1, in a folder as when named alone.
// An empty file is what a crash leaves. A file of another name in a folder is passed over
// without a word.
TEST(ReviewTool, AFilePassedOverInAFolderIsNamedInEveryMode) {
    TempDir tmp;
    WriteLog(tmp, "20261217 090000 M Anna", 1);
    test::WriteAll(tmp.Path("Mtables3ff.dat"), EncodeTopTen({{7000, "Ben"}}));
    test::WriteAll(tmp.Path("notes.txt"), std::vector<uint8_t>(100, 'x'));
    const auto list = EncodeTopTen({{7000, "Ben"}, {9000, "Anna"}});
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n";
    // In both tables the names stand in name order, so the expected complaints can be put together
    // in the same loop that writes the files.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } logs[] =
        {
            {"20261218 090000 M Anna", {}, "no results log"},
            {"20261218 090001 M Anna", {passwd.begin(), passwd.end()}, "no results log"},
            {"20261218 090002 M Anna", EncodeResultsLog(AnswerRecords{}, 9), "no results log"},
        },
      lists[] = {
          {"Atables3ff.dat", {}, "no hall of fame file"},
          {"Dtables3ff.dat", {list.begin(), list.end() - 3}, nullptr}, // the archive's error
          {"Stables3ff.dat", {passwd.begin(), passwd.end()}, "no hall of fame file"},
      };
    // Filled completely before the table of modes is used, which refers to these two texts and
    // does not copy them.
    std::string logErr, listErr;
    for (const auto& log : logs) {
        test::WriteAll(tmp.Path(log.name), log.bytes);
        logErr += tmp.Path(log.name) + ": " + log.why + "\n";
    }
    for (const auto& fame : lists) {
        test::WriteAll(tmp.Path(fame.name), fame.bytes);
        const std::string path = tmp.Path(fame.name);
        listErr +=
            path + ": " +
            (fame.why ? fame.why : "An attempt was made to access " + path + " past its end.") +
            "\n";
    }
    const struct {
        std::vector<std::string> args;
        const std::string& err;
    } modes[] = {
        {{tmp.Dir()}, logErr},
        {{"--csv", tmp.Dir()}, logErr},
        {{"--progress", tmp.Dir()}, logErr},
        {{"--progress", "--csv", tmp.Dir()}, logErr},
        {{"--facts", tmp.Dir()}, logErr},
        {{"--class", tmp.Dir()}, logErr},
        {{"--hall-of-fame", tmp.Dir()}, listErr},
    };
    for (const auto& mode : modes) {
        const ReviewRun run(mode.args);
        EXPECT_EQ(run.status, 1) << mode.args.front();
        EXPECT_EQ(run.err, mode.err) << mode.args.front();
        // The good log and the good list from the start of the test must still come out, in spite
        // of the complaints.
        EXPECT_NE(run.out, "") << mode.args.front() << ": the good files are still shown";
    }
}

#ifdef PELMORA_REVIEW_PROGRAM
// pelmora-review ... | head -1 as a shell runs it: SIGPIPE at its default action, and the
// reader gone after the first line while output is still to come. The status is the one the
// help gives, 1, not a death by the signal.
TEST(ReviewTool, AClosedPipeEndsTheProgramWithStatusOne) {
    TempDir tmp;
    // Far more output than a pipe holds, in every mode tried.
    for (int i = 0; i < 2000; ++i) {
        char name[64];
        // For i below 3600 the minute and second alone tell the files apart: the last, 1999, gets
        // 33 minutes and 19 seconds. Month and day vary as well but are not needed for that.
        std::snprintf(name, sizeof name, "2026%02d%02d 09%02d%02d M Anna", 1 + i / 600 % 12,
                      1 + i / 60 % 10, i / 60 % 60, i % 60);
        WriteLog(tmp, name, 1);
    }
    for (const char* mode : {"--report", "--csv", "--progress"}) {
        int ends[2];
        // Both ends close by themselves when the child starts the program, while the copy that
        // dup2 makes for standard output stays open. If the child kept the read end, the pipe
        // would still have a reader and no write would fail.
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            ::dup2(ends[1], STDOUT_FILENO);
            const std::string folder = tmp.Dir();
            const char* program = PELMORA_REVIEW_PROGRAM;
            // Here --report is only a label for the run without an option; the program is started
            // with the folder alone.
            if (std::string_view(mode) == "--report")
                ::execl(program, program, folder.c_str(), nullptr);
            else
                ::execl(program, program, mode, folder.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        char c = 0;
        // Read byte by byte, so that no more than the first line is taken before the pipe is
        // closed.
        while (::read(ends[0], &c, 1) == 1 && c != '\n') {
        }
        EXPECT_EQ(c, '\n') << mode << ": a first line";
        ::close(ends[0]); // as head -1 ends
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An uncaught SIGPIPE would show up here as death by a signal. If the program could not be
        // started, the child ends with 127, which the next check refuses.
        EXPECT_FALSE(WIFSIGNALED(status)) << mode << ": killed by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << mode;
    }
}
#endif

// What a name or a path holds reaches neither the terminal nor a spreadsheet as a command.
TEST(ReviewTool, NamesAndPathsAreEscapedInEveryMode) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.Path("results"));
    const std::string fame = tmp.Path("results/Mtables3ff.dat");
    // The literals are split after a hex escape where the next letter is itself a hex digit:
    // written as one, \x07 followed by A would be read as a single longer escape.
    test::WriteAll(fame, EncodeTopTen({{1000, "\x1b]0;owned\x07"
                                              "Anna"},
                                       {2000, "Ben\nTop = 0.001"},
                                       {3000, "Chloe\rZed"},
                                       {4000, "\xe2\x80\xae"
                                              "anhC"}}));
    const ReviewRun list({"--hall-of-fame", fame});
    EXPECT_EQ(list.out, "\\x1b]0;owned\\x07Anna = 1.000\n"
                        "Ben\\x0aTop = 0.001 = 2.000\n"
                        "Chloe\\x0dZed = 3.000\n"
                        "\\u202eanhC = 4.000\n");

    // The name holds a formula and an escape sequence. The file column starts with the folder, so
    // it needs no apostrophe and only the escape character is replaced.
    const std::string log = WriteLog(tmp, "20261218 101500 M =cmd|' -C calc'!A0\x1b[2J", 1);
    const std::string shown = tmp.Path("20261218 101500 M =cmd|' -C calc'!A0\\x1b[2J");
    const ReviewRun report({log, log});
    EXPECT_EQ(report.out.find(shown + "\nThese were wrong...\n"), 0u) << report.out;
    const ReviewRun csv({"--csv", log});
    EXPECT_NE(csv.out.find("\n" + shown + ",M,3 x 1,"), std::string::npos) << csv.out;
    // Adds a control character of two bytes and a byte that is not UTF-8. The path appears twice
    // in the message and must be escaped in both places.
    const ReviewRun missing({log + "\xc2\x9b\xff"});
    EXPECT_EQ(missing.err, shown + "\\u009b\\xff: " + shown + "\\u009b\\xff was not found.\n");
}

// A log in a folder is read by the bytes of its name, which need not be UTF-8, and shown by
// its path escaped: in the report's header, in a CSV row, and in the drill summaries.
TEST(ReviewTool, AFolderLogWhoseNameIsNotUtf8IsReadAndShownEscaped) {
    TempDir tmp;
    // The byte E9 would begin a sequence of three bytes in UTF-8, but nothing follows it, so it is
    // shown as the plain byte \xe9.
    WriteLog(tmp, "20261218 101500 M Ren\xe9", 1);
    const std::string shown = tmp.Path("20261218 101500 M Ren\\xe9");
    const ReviewRun report({tmp.Dir()});
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.out.find(shown + "\nThese were wrong...\n"), 0u) << report.out;
    const ReviewRun csv({"--csv", tmp.Dir()});
    EXPECT_EQ(csv.err, "");
    EXPECT_NE(csv.out.find("\n" + shown + ",M,3 x 1,"), std::string::npos) << csv.out;
    const ReviewRun progress({"--progress", tmp.Dir()});
    EXPECT_EQ(progress.status, 0) << progress.err;
    EXPECT_NE(progress.out.find("Ren\\xe9"), std::string::npos) << progress.out;
}

TEST(Escape, ControlsAreShownAsCodes) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Anna", "Anna"},
        {"pupil two", "pupil two"},
        {"\xc5\x81ukasz \xc3\xb7", "\xc5\x81ukasz \xc3\xb7"}, // Łukasz ÷: kept
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"a\x7f", "a\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"}, // C1 CSI
        {"\xe2\x80\xae"
         "evil",
         "\\u202eevil"},                                  // right-to-left override
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"}, // isolates
        {"\xe2\x80\xa8", "\\u2028"},                      // line separator
        {"\xff\xc3", "\\xff\\xc3"},                       // not UTF-8, cut sequence
        {"\xc0\xaf", "\\xc0\\xaf"},                       // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},              // a surrogate
        {"C:\\x1b", "C:\\\\x1b"},                         // a backslash cannot forge an escape
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},         // four bytes, kept
        {"Z\xe2\x80\x8b", "Z\\u200b"},                    // zero-width space
        {"Anna\xf3\xa0\x81\x81", "Anna\\U000e0041"},      // a tag: looks like Anna
        {"\xd8\x80"
         "1",
         "\\u06001"},                  // Arabic number sign
        {"a\xef\xb8\x8f", "a\\ufe0f"}, // variation selector
    };
    for (const auto& [raw, shown] : rows)
        EXPECT_EQ(EscapeControls(raw), shown) << shown;
}

// Whatever bytes a name or path holds, what is printed holds no control character, DEL or
// bidirectional control, and distinct texts stay distinct.
TEST(Escape, NothingDangerousGetsThrough) {
    // The pieces mix harmful characters with cut sequences and with plain text. A backslash, x, 1
    // and a can together spell something that looks like an escape, and that must not print the
    // same as a real control character.
    const std::vector<std::string> pieces = {"a",
                                             "\\",
                                             "x",
                                             "\x1b",
                                             "\n",
                                             "\x7f",
                                             "\xc2\x85",
                                             "\xc2\xa0",
                                             "\xe2\x80\xae",
                                             "\xe2\x81\xa7",
                                             "\xd8\x9c",
                                             "\xe2\x80\x8f",
                                             "\xc3",
                                             "\xe2\x80",
                                             "\xf0\x9f\x98\x80",
                                             "\xff",
                                             "\xed\xa0\x80",
                                             "\xe2\x80\x8b",
                                             "\xf3\xa0\x81\x81",
                                             "1"};
    // Searched for as whole sequences in the output, since their bytes taken one by one also occur
    // in ordinary letters.
    const std::vector<std::string> forbidden = {
        "\xc2\x80",     "\xc2\x85",     "\xc2\x9f",        "\xe2\x80\xae", "\xe2\x80\xaa",
        "\xe2\x81\xa6", "\xe2\x81\xa9", "\xd8\x9c",        "\xe2\x80\x8e", "\xe2\x80\x8f",
        "\xe2\x80\xa8", "\xe2\x80\x8b", "\xf3\xa0\x81\x81"};
    std::mt19937 random(11);
    std::set<std::string> inputs, outputs;
    for (int n = 0; n < 20000; ++n) {
        std::string raw;
        // One to six pieces, because the loop also runs for k = 0.
        for (int k = static_cast<int>(random() % 6); k >= 0; --k)
            raw += pieces[random() % pieces.size()];
        const std::string shown = EscapeControls(raw);
        // The cast matters: where char is signed, the bytes of a letter such as Ł are negative and
        // would count as below 0x20.
        for (const char c : shown)
            ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << shown;
        for (const std::string& f : forbidden)
            ASSERT_EQ(shown.find(f), std::string::npos) << shown;
        // A text drawn a second time is skipped, so an output already in the set means that two
        // different inputs print alike.
        if (inputs.insert(raw).second) {
            ASSERT_TRUE(outputs.insert(shown).second) << "two texts print alike: " << shown;
        }
    }
}

TEST(Escape, CsvTextFieldsNeverStartAFormula) {
    // The apostrophe is put in before the quoting, so it ends up inside the quotes. A leading tab
    // has become \x09 by then and needs none, and an equals sign further in is harmless.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"results/log", "results/log"},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "\\x09=1"},
        {"a, b", "\"a, b\""},
        {"=a,\"b\"", "\"'=a,\"\"b\"\"\""},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& [raw, field] : rows)
        EXPECT_EQ(CsvTextField(raw), field) << raw;
}

} // namespace
} // namespace pelmora

namespace pelmora {
namespace {

// Two of Anna's drills a week apart and one of Ben's, named as the drill names them.
struct ProgressFolder {
    // The three logs differ in speed, and only the first has a wrong answer. The second pupil's is
    // the one addition, so filters by name and by operation can be told apart.
    ProgressFolder() {
        Write("20261001 090000 M Anna", 1, 1500, true);
        Write("20261002 100000 A Ben", 0, 2000, false);
        Write("20261008 090000 M Anna", 1, 1000, false);
    }
    // Table 3 with every answer taking ms, and 3 x 2 answered 5 when wrong is set.
    void Write(const std::string& name, int32_t operation, uint32_t ms, bool wrong) {
        // The stored time is one more than the milliseconds meant, so 1500 is stored as 1501.
        AnswerRecords r{};
        for (size_t p = 20; p < 30; ++p)
            r[p].m_dwTime = ms + 1;
        if (wrong)
            r[21].m_nWrong = 5;
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, operation));
    }
    // Belongs to the object, so the folder is there as long as the test keeps its ProgressFolder.
    TempDir tmp;
};

// The mean is taken from the stored times, hence 1.501 seconds for answers of 1500. Without a
// wrong answer the score is the sum without the extra one: 10 x 2000 = 20000 and 10 x 1000 =
// 10000. The drill with one wrong answer scores 30000, twice its 15000.
TEST(ReviewToolProgress, OneLinePerDrillInDateOrder) {
    const ProgressFolder f;
    const ReviewRun run({"--progress", f.tmp.Path("")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "date                 name  op  tables asked wrong  mean s   score s\n"
                       "2026-10-01 09:00:00  Anna  M   3         10     1   1.501    30.000\n"
                       "2026-10-02 10:00:00  Ben   A   3         10     0   2.001    20.000\n"
                       "2026-10-08 09:00:00  Anna  M   3         10     0   1.001    10.000\n");
    const ReviewRun csv({"--csv", "--progress", f.tmp.Path("")});
    EXPECT_EQ(csv.out, "date,name,operation,tables,asked,wrong,mean_seconds,score_ms\n"
                       "2026-10-01 09:00:00,Anna,M,3,10,1,1.501000,30000\n"
                       "2026-10-02 10:00:00,Ben,A,3,10,0,2.001000,20000\n"
                       "2026-10-08 09:00:00,Anna,M,3,10,0,1.001000,10000\n");
}

// Bit 0 stands for table 1, so 1 << 6 is table 7. In the third mask bits 1, 2, 4, 7, 8 and 9 are
// set, which are tables 2, 3, 5, 8, 9 and 10: two neighbours stay a list, three become a range.
TEST(ReviewToolProgress, TablesOfALine) {
    EXPECT_EQ(TablesText(1023), "1-10");
    EXPECT_EQ(TablesText(1u << 6), "7");
    EXPECT_EQ(TablesText(0b1110010110), "2,3,5,8-10");
    EXPECT_EQ(TablesText(0), "");
}

TEST(ReviewToolProgress, FiltersByNameAndOperation) {
    const ProgressFolder f;
    struct Case {
        std::vector<std::string> filter;
        std::vector<std::string> dates; // of the lines kept
    };
    const Case cases[] = {
        {{"--name", "Anna"}, {"2026-10-01", "2026-10-08"}},
        {{"--name=Ben"}, {"2026-10-02"}},
        {{"--name", "anna"}, {}}, // names are matched as the file names spell them
        {{"--name", "Anna", "--name", "Ben"}, {"2026-10-01", "2026-10-02", "2026-10-08"}},
        {{"--operation", "A"}, {"2026-10-02"}},
        {{"--operation", "M", "--name", "Ben"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.filter;
        // The mode goes in front and the folder at the end, so each case needs to give only its
        // filter.
        args.insert(args.begin(), "--progress");
        args.push_back(f.tmp.Path(""));
        const ReviewRun run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> dates;
        // Each line end that has text after it starts a drill's line, whose first ten characters
        // are the date. The heading is passed over because the search begins at its end, and the
        // last line end stops the loop.
        for (size_t at = run.out.find('\n'); at + 1 < run.out.size();
             at = run.out.find('\n', at + 1))
            dates.push_back(run.out.substr(at + 1, 10));
        EXPECT_EQ(dates, c.dates) << c.filter[0] << ' ' << c.filter.back();
    }
    // Status 2 in these four: an unknown operation letter, a filter without a mode that uses it,
    // and two pairs of modes that exclude each other.
    EXPECT_EQ(ReviewRun({"--progress", "--operation", "x", f.tmp.Path("")}).status, 2);
    EXPECT_EQ(ReviewRun({"--name", "Anna", f.tmp.Path("")}).status, 2) << "not for the report";
    EXPECT_EQ(ReviewRun({"--facts", "--csv", f.tmp.Path("")}).status, 2);
    EXPECT_EQ(ReviewRun({"--progress", "--facts", f.tmp.Path("")}).status, 2);
}

TEST(ReviewToolProgress, FactsGridPerPupilAndOperation) {
    const ProgressFolder f;
    const ReviewRun run({"--facts", "--operation", "M", f.tmp.Path("")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("\nx ")),
              "Anna, multiplication: 2 drills, 2026-10-01 to 2026-10-08\n"
              "fluent: 0 of 10 within 3 s\n"
              "Median seconds of the right answers; * answered wrongly at least once; . not "
              "asked");
    // The row of table 3. Its facts were answered in 1.5 and 1.0 seconds, a median of 1.25 that
    // prints as 1.2. For 3 x 2 the slower answer was the wrong one, so only 1.0 counts and the
    // star marks the mistake.
    EXPECT_NE(run.out.find("\n 3   1.2   1.0*  1.2   1.2"), std::string::npos) << run.out;
    // The addition drill is left out by the operation filter, and its pupil with it.
    EXPECT_EQ(run.out.find("Ben"), std::string::npos);
}

TEST(ReviewToolProgress, LogsThatCannotBeDatedOrReadAreNamed) {
    const ProgressFolder f;
    // The contents are a whole log, but without a date in the name the drill has no place in the
    // list.
    test::WriteAll(f.tmp.Path("renamed"), test::ReadAll(f.tmp.Path("20261001 090000 M Anna")));
    test::WriteAll(f.tmp.Path("20261009 090000 M Cleo"), {1, 2});
    test::WriteAll(f.tmp.Path("Mtables004.dat"), {3, 'a', 'b', 'c'});
    const ReviewRun run({"--progress", f.tmp.Path("")});
    EXPECT_EQ(run.status, 1);
    // The heading and the three good drills, in spite of the complaints.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
    EXPECT_NE(run.err.find(f.tmp.Path("20261009 090000 M Cleo") + ": "), std::string::npos);
    EXPECT_NE(run.err.find(f.tmp.Path("renamed") + ": not named as a results log"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Mtables"), std::string::npos) << "another kind of file, passed over";
}

// Logs are read a batch at a time on a few threads: the complaints still come in the order the
// files are given, across batches, and every drill is there.
TEST(ReviewToolProgress, ComplaintsInTheOrderGivenAcrossBatches) {
    TempDir tmp;
    constexpr int kLogs = 2500;
    std::vector<std::string> bad;
    for (int i = 0; i < kLogs; ++i) {
        char name[64];
        // One log a minute: 1440 fill a day, so the day moves on after that and the names rise
        // with i. The order of writing is thus the order expected.
        std::snprintf(name, sizeof name, "202601%02d %02d%02d00 M Anna", 1 + i / 1440, i / 60 % 24,
                      i % 60);
        // Near the start, past the middle and near the end, far enough apart to show complaints
        // put in order across a long run of files.
        if (i == 5 || i == 1500 || i == 2400) {
            test::WriteAll(tmp.Path(name), {1, 2, 3});
            bad.push_back(tmp.Path(name));
        } else {
            test::WriteAll(tmp.Path(name), EncodeResultsLog({}, 1));
        }
    }
    // Given after the folder on the command line, so its complaint must come last.
    bad.push_back(tmp.Path("missing"));
    const ReviewRun run({"--progress", tmp.Path(""), tmp.Path("missing")});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> named;
    std::istringstream lines(run.err);
    // Keeps only the path of each complaint, up to the first colon and space; the reasons are not
    // compared here.
    for (std::string line; std::getline(lines, line);)
        named.push_back(line.substr(0, line.find(": ")));
    EXPECT_EQ(named, bad) << run.err;
    // 2500 - 3 + 1 = 2498 lines. Logs in which nothing was asked still get a line each.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kLogs - 3 + 1) << "and the head";
}

// A name in Chinese takes two columns a character: the columns after it still line up.
TEST(ReviewTool, ProgressColumnsLineUpByDisplayWidth) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.Path("results"));
    // The Chinese name has two characters in six bytes and takes four columns; Ł has two bytes and
    // takes one. Padding by bytes or by characters would each put the letter in the wrong place
    // for one of the names.
    for (const char* name : {"20261001 090000 M Anna", "20261002 090000 M \xe7\x8e\x8b\xe8\x8a\xb3",
                             "20261003 090000 M \xc5\x81ukasz"})
        test::WriteAll(tmp.Path(std::string("results/") + name), EncodeResultsLog({}, 1));
    const ReviewRun run({"--progress", tmp.Path("results")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<size_t> columns; // where the operation letter stands, in terminal columns
    while (std::getline(lines, line)) {
        // Searches for the operation letter with its surrounding spaces, which the heading does
        // not contain.
        const size_t at = line.find("  M   ");
        if (at != std::string::npos)
            columns.push_back(DisplayWidth(line.substr(0, at)));
    }
    // Without this check a changed layout could leave the list empty, and the comparisons below
    // would read past its end.
    ASSERT_EQ(columns.size(), 3u) << run.out;
    EXPECT_EQ(columns[0], columns[1]) << run.out;
    EXPECT_EQ(columns[0], columns[2]) << run.out;
}

// A settings file that is not UTF-8 is refused as the program refuses it: named on standard
// error, its folder setting unused, and the status says so; a path given needs no setting.
TEST(ReviewTool, ASettingsFileThatIsNotUtf8IsRefused) {
    TempDir tmp;
    const std::string user = tmp.Path("config");
    // Sends both the user's and the system's settings to the temporary folder, so the outcome does
    // not depend on what the machine running the test has set.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(user));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString(tmp.Path("xdg")));
    const std::string file = user + "/Korvane Software/Pelmora.conf";
    std::filesystem::create_directories(user + "/Korvane Software");
    // The byte C5 begins a character of two bytes, but the line end follows it, so the file as a
    // whole is not valid UTF-8.
    const std::string bytes = "[Settings]\nResultsFolder=" + tmp.Path("class") + "\xc5\n";
    test::WriteAll(file, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    const ReviewRun where({"--where"});
    EXPECT_EQ(where.status, 1);
    EXPECT_EQ(where.err, "pelmora-review: " + file + " has a bad format.\n");
    // Not even the readable part of the folder name may be used.
    EXPECT_EQ(where.out.find(tmp.Path("class")), std::string::npos) << where.out;
    const std::string log = WriteLog(tmp, "20261218 101500 M Anna", 1);
    const ReviewRun given({log});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.err, "");
    // Refusing the file must leave it byte for byte as it was, so that whoever wrote it can still
    // correct it.
    EXPECT_EQ(test::ReadAll(file), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}
} // namespace
} // namespace pelmora
