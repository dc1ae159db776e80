// Practice rounds in the aggregate: a results folder stands for its practice folder's logs too,
// whose answers count for the facts while the rounds count as no drill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/ClassSummary.h"
#include "review/Mastery.h"
#include "review/Progress.h"
#include "review/ProgressBuilder.h"
#include "review/ProgressReader.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"
#include "tools/Review.h"

#include <QSettings>
#include <QString>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Problems are numbered from 0, ten to a table: (table - 1) * 10 + (multiplier - 1). So 7 x 8 is 6
// * 10 + 7 = 67 and 7 x 1 is 60. The same count puts table 7 at index 6 of the per-table arrays.
constexpr int32_t k7x8 = 67; // table 7, multiplier 8

// One answer of 7 x 8 (ms as the drill stores it, one more than taken), and 7 x 1 beside it.
AnswerRecords SevenTimesEight(uint32_t ms, bool wrong = false) {
    // The braces zero every record, and a stored time of 0 means the problem was not asked. That
    // is why a time is stored one higher than taken: an answer in 0 ms still differs from no
    // answer. Here 1001 stands for 1 s on 7 x 1.
    AnswerRecords r{};
    r[60].m_dwTime = 1001;
    r[k7x8].m_dwTime = ms + 1;
    // A value other than 0 marks the answer as wrong.
    if (wrong)
        r[k7x8].m_nWrong = 54;
    return r;
}

// Anna's two drills, with two practice rounds between and after them; Ben's round in
// practice only; Cleo's drill of another operation.
struct PracticeFolder {
    // The stamps interleave drills and rounds on purpose: reading one folder after the other would
    // give Anna's answers out of date order. The member tmp is declared last but exists before
    // this body runs, so the paths can be used here.
    PracticeFolder() {
        fs::create_directory(tmp.Path("practice"));
        Drill("20261001 090000 M Anna", SevenTimesEight(6000, true));
        Round("20261002 090000 M Anna", SevenTimesEight(4000));
        Drill("20261003 090000 M Anna", SevenTimesEight(3000));
        Round("20261004 090000 M Anna", SevenTimesEight(2000));
        Round("20261002 100000 M Ben", SevenTimesEight(2500));
        Drill("20261002 110000 A Cleo", SevenTimesEight(1500), 0);
    }
    // The file name carries the date, time, operation letter and pupil, while the operation number
    // goes into the log itself. A caller has to keep the two in step, as M with 1 and A with 0. It
    // is const so that a test can add logs to a const fixture.
    void Drill(const std::string& name, const AnswerRecords& r, int32_t operation = 1) const {
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, operation));
    }
    void Round(const std::string& name, const AnswerRecords& r) const {
        test::WriteAll(tmp.Path("practice/" + name), EncodeResultsLog(r, 1));
    }
    // Splits one list into its two kinds and keeps the order of p.drills, so the tests can check
    // order and kind together. The negation binds before the comparison: an entry is kept when "is
    // no drill" equals the flag asked for.
    std::vector<int64_t> Stamps(const Progress& p, bool practice) const {
        std::vector<int64_t> stamps;
        for (const DrillSummary& d : p.drills)
            if (!d.IsDrill() == practice)
                stamps.push_back(d.stamp);
        return stamps;
    }
    TempDir tmp;
};

TEST(PracticeReading, AFolderStandsForItsPracticeRoundsToo) {
    const PracticeFolder f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    EXPECT_TRUE(p.failures.empty());
    ASSERT_EQ(p.pupils, (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
    // A stamp is the date and time of the name run together, so 20261001 090000 becomes
    // 20261001090000, and comparing stamps as numbers compares dates. Cleo's addition drill falls
    // between Anna's two.
    EXPECT_EQ(f.Stamps(p, false),
              (std::vector<int64_t>{20261001090000, 20261002110000, 20261003090000}));
    EXPECT_EQ(f.Stamps(p, true),
              (std::vector<int64_t>{20261002090000, 20261002100000, 20261004090000}));
    const uint32_t anna = *p.Pupil("Anna"), ben = *p.Pupil("Ben");
    // Anna has four multiplication logs, but two of them are rounds and do not count here.
    EXPECT_EQ(p.DrillCount(anna, 1), 2u);
    EXPECT_EQ(p.DrillCount(ben, 1), 0u);
    // The facts take every answer, in date order across drills and rounds.
    const FactStats fact = (*p.Facts(anna, 1))[k7x8];
    // Four logs with one answer to 7 x 8 apiece; the one wrong answer is from the first drill.
    EXPECT_EQ(fact.asked, 4u);
    EXPECT_EQ(fact.wrong, 1u);
    ASSERT_EQ(fact.latest.size(), 4u);
    std::vector<uint32_t> times;
    for (const FactAnswer& a : fact.latest)
        times.push_back(a.ms);
    // Drill, round, drill, round: this order comes out only when the two folders are merged by
    // date. The times are those taken, without the one added for storing.
    EXPECT_EQ(times, (std::vector<uint32_t>{6000, 4000, 3000, 2000}));
    // The latest answer is from the round of 4 October, a day after Anna's last drill.
    EXPECT_EQ(p.LastStamp(fact), 20261004090000);
    EXPECT_EQ((*p.Facts(ben, 1))[k7x8].asked, 1u) << "a pupil who only practised has facts";
}

// A folder's logs and its practice folder's come in one name order, which is date order; of a
// drill and a round named alike, the drill first. Every name once, whichever folder runs out
// first.
TEST(PracticeReading, TwoFoldersInOneNameOrder) {
    TempDir tmp;
    fs::create_directory(tmp.Path("practice"));
    // One byte is enough content, since this test looks at names and order and decodes no log.
    for (const char* name : {"20261001 090000 M A", "20261003 090000 M A", "20261005 090000 M A"})
        test::WriteAll(tmp.Path(name), {1});
    // 3 October is in both folders, to test the tie, and the rounds go on for two names after the
    // last drill, to test the tail of the longer list.
    for (const char* name : {"20261002 090000 M A", "20261003 090000 M A", "20261004 090000 M A",
                             "20261006 090000 M A", "20261007 090000 M A"})
        test::WriteAll(tmp.Path("practice/" + std::string(name)), {1});
    const FolderEntries drills = ReadFolder(tmp.Path(""), IsResultsLogName);
    const std::optional<FolderEntries> rounds =
        ReadSubfolder(drills, kPracticeFolderName, IsResultsLogName);
    // The subfolder may be absent, so the optional has to be checked before it is used below.
    ASSERT_TRUE(rounds);
    drills.ReadOnce();
    rounds->ReadOnce(); // each read once, from the first name up
    std::vector<std::string> order;
    // The index i belongs to the folder passed as from, not to a position in the merged order.
    // Characters 6 and 7 of a name are the day, so "20261003 090000 M A" gives "03". Returning
    // true asks for the next name.
    ForEachInNameOrder(drills, &*rounds, [&](const FolderEntries& from, size_t i, bool round) {
        order.push_back(std::string(from.Name(i)).substr(6, 2) + (round ? " round" : " drill"));
        return true;
    });
    EXPECT_EQ(order, (std::vector<std::string>{"01 drill", "02 round", "03 drill", "03 round",
                                               "04 round", "05 drill", "06 round", "07 round"}));
    size_t seen = 0;
    const FolderEntries again = ReadFolder(tmp.Path(""), IsResultsLogName);
    // With no second folder the drills are walked alone. The second call returns false, so seen
    // stays at 2 although the folder holds three names.
    ForEachInNameOrder(again, nullptr, [&](const FolderEntries&, size_t, bool) {
        return ++seen < 2; // stops when told
    });
    EXPECT_EQ(seen, 2u);
}

// Only a real subfolder of a folder given is practice; what is given directly is read as it is.
TEST(PracticeReading, WhatCountsAsPractice) {
    const PracticeFolder f;
    {
        // Its three logs, two of Anna's and one of Ben's, now come out as drills: what makes a log
        // a round is being found through the parent folder, not anything in the log.
        const Progress p = ReadProgress({f.tmp.Path("practice")});
        EXPECT_EQ(f.Stamps(p, true), std::vector<int64_t>{}) << "the practice folder given";
        EXPECT_EQ(f.Stamps(p, false).size(), 3u);
    }
    {
        // The same holds for a single file: its place under practice does not make it a round when
        // its own path is given.
        const Progress p = ReadProgress({f.tmp.Path("practice/20261004 090000 M Anna")});
        EXPECT_EQ(f.Stamps(p, false), std::vector<int64_t>{20261004090000}) << "a round given";
    }
    TempDir other;
    // The link leads to a folder with three good rounds, so following it would show up as three
    // practice stamps below. The logs beside it bear different dates, so a wrong result tells
    // which folder was read.
    fs::create_directory_symlink(f.tmp.Path("practice"), other.Path("practice"));
    test::WriteAll(other.Path("20261005 090000 M Anna"), EncodeResultsLog(SevenTimesEight(1), 1));
    fs::create_directory(other.Path("Practice"));
    test::WriteAll(other.Path("Practice/20261006 090000 M Anna"),
                   EncodeResultsLog(SevenTimesEight(1), 1));
    fs::create_directory(other.Path("old"));
    fs::create_directory(other.Path("old/practice"));
    test::WriteAll(other.Path("old/practice/20261007 090000 M Anna"),
                   EncodeResultsLog(SevenTimesEight(1), 1));
    const Progress p = ReadProgress({other.Path("")});
    // Folders that do not count are passed over silently, not reported as failures.
    EXPECT_TRUE(p.failures.empty());
    EXPECT_EQ(f.Stamps(p, false), std::vector<int64_t>{20261005090000})
        << "a link named practice, another spelling, a deeper practice folder: none read";
    EXPECT_EQ(f.Stamps(p, true), std::vector<int64_t>{});
    TempDir plain;
    // The content is a good log and only the name is wrong, so the file is reported as misnamed
    // and adds no drill.
    test::WriteAll(plain.Path("practice"), EncodeResultsLog(SevenTimesEight(1), 1));
    // A file named practice is a file of the folder, judged as any: a log named otherwise.
    const Progress file = ReadProgress({plain.Path("")});
    ASSERT_EQ(file.failures.size(), 1u);
    EXPECT_EQ(file.failures[0].path, plain.Path("practice"));
    EXPECT_NE(file.failures[0].why.find("not named as a results log"), std::string::npos);
    EXPECT_TRUE(file.drills.empty());
}

TEST(PracticeReading, TheFilterTakesRoundsAsDrills) {
    const PracticeFolder f;
    ReadingControl control;
    size_t done = 0, total = 0;
    // Each report overwrites the one before, so after reading the two variables hold the final
    // state.
    control.report = [&](size_t d, size_t t) { done = d, total = t; };
    // The filter gives pupils first, then operation numbers; a log has to match both.
    const Progress p = ReadProgress({f.tmp.Path("")}, control, ProgressFilter{{"Anna"}, {1}});
    EXPECT_EQ(p.pupils, std::vector<std::string>{"Anna"});
    // The list p.drills holds rounds as well as drills: two of each for Anna.
    EXPECT_EQ(p.drills.size(), 4u);
    EXPECT_EQ(f.Stamps(p, true).size(), 2u);
    // All six logs of the fixture count, three drills and three rounds, although four were kept.
    // Without the others the progress shown would stop short of its total.
    EXPECT_EQ(done, 6u) << "the logs passed over count as done";
    EXPECT_EQ(total, 6u);
    // Operation 0 is addition, which in this fixture only Cleo did, so pupil and operation do not
    // match together in any log.
    const Progress ben = ReadProgress({f.tmp.Path("")}, control, ProgressFilter{{"Ben"}, {0}});
    EXPECT_TRUE(ben.drills.empty()) << "Ben practised multiplication only";
}

TEST(PracticeReading, DamageInThePracticeFolderIsNamed) {
    const PracticeFolder f;
    std::vector<uint8_t> cut = EncodeResultsLog(SevenTimesEight(1000), 1);
    // The name stays good and the content is cut short, so the failure arises on decoding and not
    // on the name.
    cut.resize(100);
    test::WriteAll(f.tmp.Path("practice/20261005 090000 M Anna"), cut);
    test::WriteAll(f.tmp.Path("practice/notes"), {'n', 'o'}); // another kind: passed over
    const Progress p = ReadProgress({f.tmp.Path("")});
    ASSERT_EQ(p.failures.size(), 1u);
    const std::string cutPath = f.tmp.Path("practice/20261005 090000 M Anna");
    EXPECT_EQ(p.failures[0].path, cutPath);
    EXPECT_EQ(p.failures[0].why, "An attempt was made to access " + cutPath + " past its end.");
    // The six good logs are still read: one damaged round costs itself and nothing else.
    EXPECT_EQ(p.drills.size(), 6u);
}

TEST(PracticeReading, APracticeFolderThatCannotBeListedIsNamed) {
    const PracticeFolder f;
    // Other users may list the folder and read the three drills but get nothing from practice, so
    // the one failure expected can come only from there. The owner keeps full rights on the
    // parent.
    fs::permissions(f.tmp.Path(""),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    for (const char* name :
         {"20261001 090000 M Anna", "20261003 090000 M Anna", "20261002 110000 A Cleo"})
        fs::permissions(f.tmp.Path(name), fs::perms::owner_all | fs::perms::others_read);
    fs::permissions(f.tmp.Path("practice"), fs::perms::none);
    // The reading runs as an unprivileged user because root is not held back by permission bits
    // and would list the folder all the same. The body answers with a text, empty when everything
    // held, which is checked after the run.
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const Progress p = ReadProgress({f.tmp.Path("")});
        if (p.drills.size() != 3)
            return std::to_string(p.drills.size()) + " drills read";
        if (p.failures.size() != 1 || p.failures[0].path != f.tmp.Path("practice") ||
            p.failures[0].why.find("denied") == std::string::npos)
            return "the practice folder is not named: " +
                   (p.failures.empty() ? std::string("no failure") : p.failures[0].why);
        return "";
    });
    // The skip has to come before the check of the result: without such a user nothing was tested,
    // and an empty failure would pass for success.
    if (!run.skipped.empty())
        GTEST_SKIP() << "no unprivileged user: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

// Worked by hand from the fixture: Anna's drills hold 7 x 1 at 1 s and 7 x 8 at 6 s wrong, then
// at 3 s (means 3.501 and 2.001 s over the stored times: faster); her rounds 7 x 8 at 4 and 2 s.
// Ben only practised: a row without drill figures.
TEST(PracticeInTheClass, RoundsCountForTheTablesNotAsDrills) {
    const PracticeFolder f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    // The 3.0 is the bar in seconds under which an answer is quick enough for a fluent fact.
    const ClassSummary c = SummarizeClass(p, kMultiplication, 3.0);
    EXPECT_EQ(c.firstStamp, 20261001090000);
    EXPECT_EQ(c.lastStamp, 20261003090000) << "a later round is no drill";
    // Anna and Ben; Cleo only added, so she has no row under multiplication.
    ASSERT_EQ(c.rows.size(), 2u);
    const ClassRow& anna = c.rows[0];
    EXPECT_EQ(p.pupils[anna.pupil], "Anna");
    EXPECT_EQ(anna.drills, 2u);
    EXPECT_EQ(anna.firstStamp, 20261001090000);
    EXPECT_EQ(anna.lastStamp, 20261003090000);
    // Means are taken over stored times: (1001 + 3001) / 2 = 2001 ms for the last drill, (1001 +
    // 6001) / 2 = 3501 ms for the one before.
    EXPECT_DOUBLE_EQ(anna.lastMean, 2.001);
    EXPECT_DOUBLE_EQ(anna.earlierMean, 3.501);
    // Negative means the last mean is below the earlier one, so the pupil got faster.
    EXPECT_EQ(anna.Trend(), -1);
    // Two drills of two answers. The rounds would make it 8, which is the figure the table below
    // shows.
    EXPECT_EQ(anna.asked, 4u) << "over the drills";
    EXPECT_EQ(anna.wrong, 1u);
    const ClassTable& seven = anna.tables[6];
    EXPECT_EQ(seven.asked, 8u) << "the facts take the rounds' answers";
    EXPECT_EQ(seven.wrong, 1u);
    // The wrong answer at 6 s is left out. Of the seven right ones, 1, 1, 1, 1, 2, 3, 4, the
    // middle is 1; with the 6 s counted in, the median would be 1.5.
    EXPECT_DOUBLE_EQ(seven.median, 1.0); // 1, 1, 1, 1 and 2, 3, 4 s
    // 7 x 1 is fluent; 7 x 8 was wrong among its last five answers.
    EXPECT_EQ(anna.fluent, 1u);
    EXPECT_EQ(seven.fluent, 1u);
    // At half a second even 7 x 1, answered in 1 s, is too slow, so the count follows the bar
    // passed in.
    EXPECT_EQ(SummarizeClass(p, kMultiplication, 0.5).rows[0].fluent, 0u) << "the bar given";

    const ClassRow& ben = c.rows[1];
    EXPECT_EQ(p.pupils[ben.pupil], "Ben");
    EXPECT_EQ(ben.drills, 0u);
    // Without drills a stamp is 0 and a mean is not a number, so code that shows or sorts rows has
    // to test for these before using them.
    EXPECT_EQ(ben.lastStamp, 0);
    EXPECT_TRUE(std::isnan(ben.lastMean));
    EXPECT_TRUE(std::isnan(ben.earlierMean));
    EXPECT_EQ(ben.Trend(), 0);
    EXPECT_EQ(ben.asked, 0u);
    EXPECT_EQ(ben.tables[6].asked, 2u);
    // Both of Ben's answers were right and within 3 s, but a single answer to a fact does not make
    // it fluent.
    EXPECT_EQ(ben.fluent, 0u);

    EXPECT_TRUE(SummarizeClass(p, 3).rows.empty()) << "division: nobody drilled or practised it";
}

// The drill figures a pupil who only practised lacks sort after every pupil's, either way.
TEST(PracticeInTheClass, APupilWithoutDrillsSortsLastOnDrillFigures) {
    const PracticeFolder f;
    // Dora has two drills, so she has a trend as Anna does, and Ben is the only one without drill
    // figures.
    f.Drill("20261005 090000 M Dora", SevenTimesEight(1000));
    f.Drill("20261006 090000 M Dora", SevenTimesEight(1200));
    const Progress p = ReadProgress({f.tmp.Path("")});
    for (const int column :
         {int(kColumnLast), int(kColumnMean), int(kColumnTrend), int(kColumnWrong)})
        for (const bool descending : {false, true}) {
            // Both directions matter: an ascending sort simply turned round would bring Ben to the
            // front. His mean is not a number and compares false with everything, so a plain
            // less-than cannot place him.
            std::vector<ClassRow> rows = SummarizeClass(p, kMultiplication).rows;
            SortClassRows(rows, column, descending);
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(p.pupils[rows.back().pupil], "Ben") << column << (descending ? " down" : "");
        }
    std::vector<ClassRow> rows = SummarizeClass(p, kMultiplication).rows;
    SortClassRows(rows, kColumnDrills, false);
    EXPECT_EQ(p.pupils[rows.front().pupil], "Ben") << "no drills is a count, 0";
}

// The class counts fluent facts in one pass over the answers kept; it must say what the rule,
// fact by fact, says: over histories of every length (past the answers a fact keeps), with
// slips and slow answers anywhere.
TEST(PracticeInTheClass, FluentCountsAgreeWithTheRuleFactByFact) {
    // A fixed seed, and a generator whose sequence the standard lays down, give the same histories
    // on each run, so a failure can be repeated.
    std::mt19937 random(27);
    for (int history = 0; history < 200; ++history) {
        ProgressBuilder builder;
        // From 1 to 130 logs, so that facts with too few answers to judge occur as well as facts
        // with more answers than are kept.
        const int drills = 1 + static_cast<int>(random() % 130);
        const uint32_t wrongIn = 2 + random() % 30; // one answer in this many is wrong
        for (int d = 0; d < drills; ++d) {
            AnswerRecords r{};
            for (size_t p = 0; p < kProblemCount; ++p) {
                if (random() % 4 == 0)
                    continue; // not asked this time
                // Stored times run from 501 to 4500, that is 500 to 4499 ms taken. The bars below
                // span this: 0.5 s admits almost nothing, 4.5 s admits every time.
                r[p].m_dwTime = 500 + random() % 4000 + 1;
                if (random() % wrongIn == 0)
                    r[p].m_nWrong = 1;
            }
            // Adding 100 moves the stamp by one in the minutes place. Past 59 this is no clock
            // time, but the stamps still rise, and that keeps the logs in date order.
            builder.Add(LogName{20260101000000 + int64_t{d} * 100, 'M', "Anna"}, 1, r, d % 3 == 0);
        }
        // Finish is called on an rvalue and uses the builder up, so each history starts with a new
        // one.
        const Progress progress = std::move(builder).Finish();
        const FactMap* map = progress.Facts(0, 1);
        ASSERT_NE(map, nullptr);
        for (const double bar : {0.5, 2.0, 3.0, 4.5}) {
            FluentCounts byRule;
            const auto all = map->All();
            for (size_t p = 0; p < all.size(); ++p)
                if (IsFluent(all[p], bar)) {
                    ++byRule.fluent;
                    ++byRule.perTable[p / 10];
                }
            const FluentCounts counted = CountFluent(map, bar);
            ASSERT_EQ(counted.fluent, byRule.fluent) << "history " << history << ", bar " << bar;
            ASSERT_EQ(counted.perTable, byRule.perTable) << "history " << history;
        }
    }
}

// pelmora-review over a folder with practice rounds, its settings files of its own.
struct ReviewFolder {
    ReviewFolder() {
        // The path holds for the whole process and for settings opened later, so it must be set
        // before the tool runs. Both scopes are redirected because QSettings falls back from the
        // user's file to the system's: a file on the machine could otherwise supply a bar.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(config.Path("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QString::fromStdString(config.Path("system")));
        fs::create_directory(logs.Path("practice"));
    }
    ~ReviewFolder() {
        // Puts the usual system path back, since the redirection would outlast this object.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("/etc/xdg"));
    }
    void Settings(const std::string& text) const {
        fs::create_directories(config.Path("user/Korvane Software"));
        test::WriteAll(config.Path("user/Korvane Software/Pelmora.conf"),
                       std::vector<uint8_t>(text.begin(), text.end()));
    }
    struct Run {
        int status = 0;
        std::string out, err;
    };
    // Runs the tool in this process on the logs folder, which is appended as the last argument,
    // and keeps both output streams apart so a test can require the error text to be empty.
    Run Review(std::vector<std::string> args) const {
        args.push_back(logs.Path(""));
        std::ostringstream out, err;
        Run run;
        run.status = RunReview(args, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }
    TempDir config, logs;
};

// Table 7's ten facts at ms each, or (a round's) 7 x 1 and 7 x 8 only; 7 x 8 wrong if told.
AnswerRecords Table7(uint32_t ms, bool wrong7x8 = false, bool round = false) {
    // A round leaves the other eight facts at time 0, not asked, so the rounds can push 7 x 1 and
    // 7 x 8 ahead of the rest of the table.
    AnswerRecords r{};
    for (int32_t p = 60; p < 70; ++p)
        if (!round || p == 60 || p == k7x8)
            r[p].m_dwTime = ms + 1;
    if (wrong7x8)
        r[k7x8].m_nWrong = 54;
    return r;
}

// The line of a text that starts so, without its line break; empty when there is none.
std::string LineStarting(const std::string& text, const std::string& start) {
    // Takes the first occurrence, so the start passed must not turn up earlier in the text. On a
    // last line without a break the search gives npos, and substr cuts the oversized length at the
    // end of the text.
    const size_t at = text.find(start);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST(ReviewPractice, DrillsRoundsAndFluentFactsInEachOutput) {
    struct Log {
        const char* name;
        bool round;
        AnswerRecords records;
    };
    // The expected values pin the rule down: three quick answers make a fact fluent, two do not, a
    // slow one among quick ones does not spoil it, a recent slip does. The last string holds
    // fluent facts, the facts they are out of, then one count per table: 9,10 and then 9 in
    // seventh place for table 7.
    const struct Case {
        const char* what;
        std::vector<Log> logs;
        size_t progressLines; // --progress: the drills
        const char* heading;  // --facts
        const char* fluent;
        const char* classFields; // --class --csv: drills to last date, then fluent to fluent_of
        const char* classFluent;
    } cases[] = {
        {"drills only, every fact fluent",
         {{"20261001 090000 M Anna", false, Table7(1000)},
          {"20261002 090000 M Anna", false, Table7(2000)},
          {"20261003 090000 M Anna", false, Table7(3000)}},
         3,
         "Anna, multiplication: 3 drills, 2026-10-01 to 2026-10-03",
         "fluent: 10 of 10 within 3 s",
         "3,2026-10-01,2026-10-03",
         "10,10,0,0,0,0,0,0,10,0,0,0"},
        {"drills only: slow, then fast; 7 x 8 slipped among its last five",
         {{"20261001 090000 M Anna", false, Table7(3500)},
          {"20261002 090000 M Anna", false, Table7(1000, true)},
          {"20261003 090000 M Anna", false, Table7(1000)},
          {"20261004 090000 M Anna", false, Table7(1000)}},
         4,
         "Anna, multiplication: 4 drills, 2026-10-01 to 2026-10-04",
         "fluent: 9 of 10 within 3 s",
         "4,2026-10-01,2026-10-04",
         "9,10,0,0,0,0,0,0,9,0,0,0"},
        {"practice only: a row without drill figures",
         {{"20261001 090000 M Anna", true, Table7(1000, false, true)},
          {"20261002 090000 M Anna", true, Table7(1000, false, true)},
          {"20261003 090000 M Anna", true, Table7(1000, false, true)}},
         0,
         "Anna, multiplication: 0 drills, 3 practice rounds, 2026-10-01 to 2026-10-03",
         "fluent: 2 of 10 within 3 s",
         "0,,",
         "2,10,0,0,0,0,0,0,2,0,0,0"},
        {"both: the rounds make 7 x 1 fluent, 7 x 8 slipped in a drill",
         {{"20261001 090000 M Anna", false, Table7(1000)},
          {"20261002 090000 M Anna", true, Table7(1000, false, true)},
          {"20261003 090000 M Anna", false, Table7(1000, true)},
          {"20261004 090000 M Anna", true, Table7(1000, false, true)}},
         2,
         "Anna, multiplication: 2 drills, 2 practice rounds, 2026-10-01 to 2026-10-04",
         "fluent: 1 of 10 within 3 s",
         "2,2026-10-01,2026-10-03",
         "1,10,0,0,0,0,0,0,1,0,0,0"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no log of an earlier case is counted.
        const ReviewFolder f;
        for (const Log& log : c.logs)
            test::WriteAll(f.logs.Path((log.round ? "practice/" : "") + std::string(log.name)),
                           EncodeResultsLog(log.records, kMultiplication));
        const ReviewFolder::Run progress = f.Review({"--progress"});
        EXPECT_EQ(progress.status, 0) << c.what << ": " << progress.err;
        // The extra line is the header. Rounds add none, so the practice-only case prints the
        // header alone.
        EXPECT_EQ(std::count(progress.out.begin(), progress.out.end(), '\n'), c.progressLines + 1)
            << c.what << ": a line per drill under the header\n"
            << progress.out;
        const ReviewFolder::Run csvProgress = f.Review({"--progress", "--csv"});
        EXPECT_EQ(std::count(csvProgress.out.begin(), csvProgress.out.end(), '\n'),
                  c.progressLines + 1)
            << c.what;

        const ReviewFolder::Run facts = f.Review({"--facts"});
        EXPECT_EQ(facts.status, 0) << c.what << ": " << facts.err;
        // The heading dates span rounds as well as drills, unlike the class dates: in the last
        // case it runs to 4 October where the class row stops at the 3rd.
        EXPECT_EQ(LineStarting(facts.out, "Anna"), c.heading) << c.what;
        EXPECT_EQ(LineStarting(facts.out, "fluent:"), c.fluent) << c.what;

        const ReviewFolder::Run csv = f.Review({"--class", "--csv"});
        EXPECT_EQ(csv.status, 0) << c.what << ": " << csv.err;
        const std::string row = LineStarting(csv.out, "Anna,M,");
        // Skips the 7 characters of "Anna,M," and compares as many as the case gives.
        EXPECT_EQ(row.substr(7, std::strlen(c.classFields)), c.classFields)
            << c.what << ": " << row;
        // Compared from the end of the row, so the columns between, such as the means, need not be
        // spelt out here.
        EXPECT_EQ(row.substr(row.size() - std::strlen(c.classFluent)), c.classFluent)
            << c.what << ": " << row;
        const ReviewFolder::Run text = f.Review({"--class"});
        EXPECT_EQ(text.status, 0) << c.what << ": " << text.err;
        // With drills the row shows a date; without any, a dash stands in its place.
        EXPECT_NE(LineStarting(text.out, "Anna").find(c.progressLines ? "  2026-10-0" : "  -   "),
                  std::string::npos)
            << c.what << "\n"
            << text.out;
    }
}

TEST(ReviewPractice, ADamagedRoundIsNamedWhereRoundsAreRead) {
    const ReviewFolder f;
    test::WriteAll(f.logs.Path("20261001 090000 M Anna"),
                   EncodeResultsLog(Table7(1000), kMultiplication));
    std::vector<uint8_t> cut = EncodeResultsLog(Table7(1000, false, true), kMultiplication);
    cut.resize(100);
    const std::string damaged = f.logs.Path("practice/20261002 090000 M Anna");
    test::WriteAll(damaged, cut);
    for (const char* mode : {"--facts", "--class"}) {
        const ReviewFolder::Run run = f.Review({mode});
        // Damage shows in the exit status, yet the output is still written from the logs that
        // could be read.
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.err,
                  damaged + ": An attempt was made to access " + damaged + " past its end.\n")
            << mode;
        EXPECT_NE(run.out.find("Anna"), std::string::npos) << mode << ": the drill still shown";
    }
    // --progress lists drills only: it reads no round.
    const ReviewFolder::Run progress = f.Review({"--progress"});
    EXPECT_EQ(progress.status, 0);
    EXPECT_EQ(progress.err, "");
}

// Three drills at 3.5 s lie just over the default of 3 s, so the fluent count is 0 or 10 depending
// on which bar was really used. The bar of 3.505 s also shows that the fraction is kept in the
// comparison and in the text.
TEST(ReviewPractice, TheBarIsFluentSecondsOrTheDefaultNamed) {
    const struct {
        const char* what;
        const char* settings;
        const char* fluent; // of the drills at 3.5 s
        const char* bar;    // as --class says it
        bool refused;
    } cases[] = {
        {"no settings", "", "fluent: 0 of 10 within 3 s", "within 3 s", false},
        {"a wider bar", "[Settings]\nFluentSeconds=4\n", "fluent: 10 of 10 within 4 s",
         "within 4 s", false},
        {"a bar in thousandths", "[Settings]\nFluentSeconds=3.505\n",
         "fluent: 10 of 10 within 3.505 s", "within 3.505 s", false},
        {"a word", "[Settings]\nFluentSeconds=fast\n", "fluent: 0 of 10 within 3 s", "within 3 s",
         true},
        {"past the range", "[Settings]\nFluentSeconds=31\n", "fluent: 0 of 10 within 3 s",
         "within 3 s", true},
    };
    for (const auto& c : cases) {
        const ReviewFolder f;
        f.Settings(c.settings);
        for (int d = 1; d <= 3; ++d)
            test::WriteAll(f.logs.Path("2026100" + std::to_string(d) + " 090000 M Anna"),
                           EncodeResultsLog(Table7(3500), kMultiplication));
        // The message quotes the setting as written, key and value, such as FluentSeconds=31. For
        // the case without settings this is empty and goes unused.
        const std::string written = LineStarting(c.settings, "FluentSeconds=");
        const std::string named = "pelmora-review: " + written + " in " +
                                  f.config.Path("user/Korvane Software/Pelmora.conf") +
                                  " is not a number from 0.5 to 30: 3 seconds are used\n";
        const ReviewFolder::Run facts = f.Review({"--facts"});
        EXPECT_EQ(LineStarting(facts.out, "fluent:"), c.fluent) << c.what;
        EXPECT_EQ(facts.err, c.refused ? named : "") << c.what;
        // A refused value does not stop the run: the results come out with 3 seconds, and status 1
        // tells a calling script.
        EXPECT_EQ(facts.status, c.refused ? 1 : 0) << c.what;
        const ReviewFolder::Run text = f.Review({"--class"});
        EXPECT_NE(text.out.find(c.bar), std::string::npos) << c.what << "\n" << text.out;
        EXPECT_EQ(text.err, c.refused ? named : "") << c.what << ": named once";
        const ReviewFolder::Run progress = f.Review({"--progress"});
        EXPECT_EQ(progress.err, "") << c.what << ": --progress counts no fluent fact";
    }
}

} // namespace
} // namespace pelmora
