#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <new>
#include <numeric>
#include <random>
#include <system_error>
#include <thread>
#include <tuple>

#include <sys/resource.h>

#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"
#include "review/ProgressBuilder.h"
#include "review/ProgressReader.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"
#include "tools/ProgressOutput.h"

namespace pelmora {
namespace {

using test::TempDir;

constexpr int32_t k7x3 = 62; // table 7, multiplier 3
constexpr int32_t k7x8 = 67;

// Anna's five multiplication drills of table 7, a week apart. 7 x 3 takes 4, 3, 3.5, 2 and
// 1 s; 7 x 8 takes 5 s each time and is wrong (54) in the first and third; the other eight
// facts take 1.5 s.
constexpr uint32_t kAnna7x3[] = {4000, 3000, 3500, 2000, 1000};
constexpr const char* kAnnaDates[] = {"20261001 090000", "20261008 090000", "20261015 090000",
                                      "20261022 090000", "20261029 090000"};

AnswerRecords Table7(uint32_t ms7x3, bool wrong7x8) {
    AnswerRecords r{};
    for (int32_t p = 60; p < 70; ++p) {
        r[p].m_dwTime = 1500 + 1; // the drill stores one millisecond more
        r[p].m_nOrder = 70 - p;
    }
    r[k7x3].m_dwTime = ms7x3 + 1;
    r[k7x8].m_dwTime = 5000 + 1;
    if (wrong7x8)
        r[k7x8].m_nWrong = 54;
    return r;
}

// The fixture folder: Anna's drills, one of "anna" (another spelling, so another pupil), an
// addition drill of Anna's, a log of Ben's cut off in its records, and files that are no logs.
struct Fixture {
    Fixture() {
        for (int i = 0; i < 5; ++i)
            Write(std::string(kAnnaDates[i]) + " M Anna", Table7(kAnna7x3[i], i == 0 || i == 2), 1);
        AnswerRecords lower{};
        lower[0].m_dwTime = 2001; // 1 x 1
        Write("20261002 100000 M anna", lower, 1);
        AnswerRecords sums{};
        sums[37].m_dwTime = 3001; // 4 + 8
        sums[37].m_nWrong = 11;
        Write("20261003 100000 A Anna", sums, 0);
        std::vector<uint8_t> cut = EncodeResultsLog(Table7(1000, false), 1);
        cut.resize(100);
        test::WriteAll(tmp.Path("20261005 120000 M Ben"), cut);
        test::WriteAll(tmp.Path("Mtables040.dat"), {1, 2, 3});
        Write(".20261006 120000 M Anna", Table7(1, false), 1); // a writer's temporary file
    }
    void Write(const std::string& name, const AnswerRecords& r, int32_t operation) {
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, operation));
    }
    TempDir tmp;
};

TEST(LogName, ReadsDateTimeLetterAndName) {
    const auto log = ParseLogName("results/20261218 101500 M Anna Maria");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->stamp, 20261218101500);
    EXPECT_EQ(log->letter, 'M');
    EXPECT_EQ(log->name, "Anna Maria");
    EXPECT_EQ(StampText(log->stamp), "2026-12-18 10:15:00");
    for (const char* bad : {"Mtables3ff.dat", "20261218 101500 M ", "20261218 101500 X Anna",
                            "20261318 101500 M Anna", "2026121a 101500 M Anna",
                            "20261218 246000 M Anna", "20261218-101500 M Anna"})
        EXPECT_FALSE(ParseLogName(bad)) << bad;
}

// The drill's writer and every reader go by one layout: whatever the drill names a log is read
// back as the same drill.
TEST(LogName, WhatTheWriterNamesIsReadBack) {
    const struct {
        const char* what;
        int year, month, day, hour, minute, second;
        int64_t stamp;
    } cases[] = {
        {"the first second of a year", 2026, 1, 1, 0, 0, 0, 20260101000000},
        {"the last second of a year", 2026, 12, 31, 23, 59, 59, 20261231235959},
        {"a leap second, as the local time may give one", 2016, 12, 31, 23, 59, 60, 20161231235960},
        {"a year of three digits", 999, 3, 5, 9, 7, 3, 9990305090703},
    };
    for (const auto& c : cases) {
        std::tm local{};
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        for (int32_t operation = 0; operation < kOperationCount; ++operation) {
            const std::string path = ResultsLogPath("results", local, operation, "pupil two");
            const auto log = ParseLogName(path);
            ASSERT_TRUE(log) << c.what << ": " << path;
            EXPECT_EQ(log->stamp, c.stamp) << c.what;
            EXPECT_EQ(log->letter, Operation(operation).letter) << c.what;
            EXPECT_EQ(log->name, "pupil two") << c.what;
        }
    }
    std::tm march{};
    march.tm_year = 2002 - 1900;
    march.tm_mon = 2;
    march.tm_mday = 5;
    march.tm_hour = 9;
    march.tm_min = 7;
    march.tm_sec = 3;
    EXPECT_EQ(LogFileName(march, 1, "pupil"), "20020305 090703 M pupil");
}

TEST(ProgressAggregate, DrillsOfAFolderInDateOrder) {
    const Fixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    ASSERT_EQ(p.pupils, (std::vector<std::string>{"Anna", "anna"}));
    ASSERT_EQ(p.drills.size(), 7u);
    // 1 Oct M Anna, 2 Oct M anna, 3 Oct A Anna, then the other four of Anna's.
    EXPECT_EQ(p.drills[1].pupil, 1u);
    EXPECT_EQ(p.drills[2].operation, 0);
    const DrillSummary& first = p.drills[0];
    EXPECT_EQ(first.stamp, 20261001090000);
    EXPECT_EQ(first.pupil, 0u);
    EXPECT_EQ(first.operation, 1);
    EXPECT_EQ(first.tables, 1u << 6);
    EXPECT_EQ(first.asked, 10);
    EXPECT_EQ(first.wrong, 1);
    EXPECT_EQ(first.totalMs, 4000u + 5000 + 8 * 1500);
    EXPECT_EQ(first.Score(), 21000u + 15000);
    EXPECT_DOUBLE_EQ(first.mean, 2.101); // stored times, as the browser's mean
    EXPECT_EQ(p.drills[6].stamp, 20261029090000);
    EXPECT_EQ(p.drills[6].Score(), 1000u + 5000 + 8 * 1500);

    ASSERT_EQ(p.failures.size(), 1u) << "hall of fame and dot-files are no logs";
    EXPECT_EQ(p.failures[0].path, f.tmp.Path("20261005 120000 M Ben"));
    EXPECT_NE(p.failures[0].why, "");
}

// The drill summaries alone (pelmora-review --progress) are the same drills, pupils and
// failures as with the facts, which are then not built at all.
TEST(ProgressAggregate, DrillsOnlyKeepsEveryDrillAndNoFact) {
    const Fixture f;
    const Progress whole = ReadProgress({f.tmp.Path("")});
    ProgressBuilder builder({}, ProgressParts::DrillsOnly);
    const FolderEntries entries = ReadFolder(f.tmp.Path(""), IsResultsLogName);
    for (size_t i = 0; i < entries.Count(); ++i)
        builder.Add(entries.Path(i), ReadResultsLog(entries.Path(i)), true);
    const Progress drills = std::move(builder).Finish();
    EXPECT_TRUE(drills.facts.empty());
    EXPECT_EQ(drills.Facts(0, 1), nullptr);
    EXPECT_EQ(drills.pupils, whole.pupils);
    ASSERT_EQ(drills.drills.size(), whole.drills.size());
    for (size_t i = 0; i < whole.drills.size(); ++i) {
        const DrillSummary& d = drills.drills[i];
        const DrillSummary& w = whole.drills[i];
        const auto fields = [](const DrillSummary& s) {
            return std::make_tuple(int64_t{s.stamp}, uint64_t{s.pupil}, int{s.operation},
                                   uint64_t{s.tables}, int{s.asked}, int{s.wrong},
                                   uint64_t{s.totalMs});
        };
        EXPECT_EQ(fields(d), fields(w)) << i;
        EXPECT_DOUBLE_EQ(d.mean, w.mean) << i;
    }
    ASSERT_EQ(drills.failures.size(), 1u);
    EXPECT_EQ(drills.failures[0].path, whole.failures[0].path);
}

TEST(ProgressAggregate, FactsMediansBestAndTrend) {
    const Fixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    const FactMap* anna = p.Facts(*p.Pupil("Anna"), 1);
    ASSERT_NE(anna, nullptr);
    const FactStats& x3 = (*anna)[k7x3];
    EXPECT_EQ(x3.asked, 5u);
    EXPECT_EQ(x3.wrong, 0u);
    EXPECT_EQ(x3.bestMs, 1000u);
    EXPECT_EQ(p.LastStamp(x3), 20261029090000);
    EXPECT_DOUBLE_EQ(x3.Median(), 3.0); // of 1, 2, 3, 3.5, 4
    const FactStats::Trend t = x3.GetTrend();
    EXPECT_DOUBLE_EQ(t.recent, 2.0);  // of 3.5, 2, 1
    EXPECT_DOUBLE_EQ(t.earlier, 3.5); // of 4, 3
    const FactStats& x8 = (*anna)[k7x8];
    EXPECT_EQ(x8.asked, 5u);
    EXPECT_EQ(x8.wrong, 2u);
    EXPECT_DOUBLE_EQ(x8.Median(), 5.0) << "of the three correct answers";
    EXPECT_TRUE(std::isnan(x8.GetTrend().recent)) << "three correct answers make no trend";
    EXPECT_EQ(x3.TrendDirection(), -1);
    EXPECT_EQ((*anna)[60].TrendDirection(), 0);
    EXPECT_EQ(FactHistoryText(p, x3, k7x3, 1, 3), "7 x 3 = 21\n"
                                                  "asked 5 times, 0 wrong\n"
                                                  "median 3.0 s, best 1.0 s\n"
                                                  "last three 2.0 s against 3.5 s before: faster\n"
                                                  "2026-10-15 09:00  3.5 s\n"
                                                  "2026-10-22 09:00  2.0 s\n"
                                                  "2026-10-29 09:00  1.0 s");
    EXPECT_NE(FactHistoryText(p, x8, k7x8, 1).find("2026-10-15 09:00  5.0 s  wrong\n"),
              std::string::npos);
    EXPECT_EQ((*anna)[0].asked, 0u) << "1 x 1 was anna's, not Anna's";
    EXPECT_DOUBLE_EQ(p.PupilMedian(*p.Pupil("Anna"), 1), 1.5);
    EXPECT_EQ(p.DrillCount(*p.Pupil("Anna"), 1), 5u);

    const FactMap* sums = p.Facts(*p.Pupil("Anna"), 0);
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ((*sums)[37].wrong, 1u);
    EXPECT_TRUE(std::isnan((*sums)[37].Median())) << "no correct answer";
    EXPECT_NE(FactHistoryText(p, (*sums)[37], 37, 0).find("\nmedian -, best -\n"),
              std::string::npos)
        << FactHistoryText(p, (*sums)[37], 37, 0);
    EXPECT_EQ((*p.Facts(*p.Pupil("anna"), 1))[0].bestMs, 2000u);
}

TEST(ProgressAggregate, OrderOfTheLogsGivenDoesNotMatter) {
    const Fixture f;
    std::vector<std::string> paths;
    for (int i = 4; i >= 0; --i)
        paths.push_back(f.tmp.Path(std::string(kAnnaDates[i]) + " M Anna"));
    const Progress p = ReadProgress(paths);
    ASSERT_EQ(p.drills.size(), 5u);
    EXPECT_EQ(p.drills[0].stamp, 20261001090000);
    const FactStats& x3 = (*p.Facts(0, 1))[k7x3];
    ASSERT_EQ(x3.latest.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(x3.latest[i].ms, kAnna7x3[i]);
        EXPECT_EQ(x3.latest[i].drill, i) << "the drills, too, are in date order";
    }
    EXPECT_DOUBLE_EQ(x3.GetTrend().recent, 2.0);
}

TEST(ProgressAggregate, AFactKeepsOnlyItsLatestAnswers) {
    ProgressBuilder builder;
    // 150 drills, given newest first: answer i takes 1000 + i ms.
    for (int i = 149; i >= 0; --i) {
        AnswerRecords r{};
        r[5].m_dwTime = 1000 + i + 1;
        builder.Add(LogName{20260101000000 + i * 100, 'M', "Cleo"}, 1, r);
    }
    const Progress p = std::move(builder).Finish();
    const FactStats& fact = (*p.Facts(0, 1))[5];
    EXPECT_EQ(fact.asked, 150u);
    EXPECT_EQ(fact.bestMs, 1000u) << "over every answer, kept or not";
    ASSERT_EQ(fact.latest.size(), FactStats::kKeptAnswers);
    EXPECT_EQ(fact.latest.front().ms, 1050u);
    EXPECT_EQ(fact.latest.back().ms, 1149u);
    EXPECT_DOUBLE_EQ(fact.Median(), 1.0995);
}

TEST(ProgressAggregate, AFolderOfManyLogsReadTogether) {
    // Enough logs that they are read on several threads and in more than one batch: log i is
    // i minutes after midnight of 1 January, Even's or Odd's by i, and takes 1000 + i ms.
    TempDir tmp;
    constexpr int kLogs = 2100;
    for (int i = 0; i < kLogs; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "202601%02d %02d%02d00 M %s", 1 + i / 1440, i / 60 % 24,
                      i % 60, i % 2 ? "Odd" : "Even");
        AnswerRecords r{};
        r[0].m_dwTime = static_cast<uint32_t>(1000 + i + 1);
        if (i == 1234)
            test::WriteAll(tmp.Path(name), {1, 2, 3}); // one bad file among them
        else
            test::WriteAll(tmp.Path(name), EncodeResultsLog(r, 1));
    }
    const Progress p = ReadProgress({tmp.Path("")});
    EXPECT_EQ(p.drills.size(), size_t(kLogs - 1));
    ASSERT_EQ(p.failures.size(), 1u);
    EXPECT_NE(p.failures[0].path.find("20260101 2034"), std::string::npos) << p.failures[0].path;
    EXPECT_TRUE(std::is_sorted(p.drills.begin(), p.drills.end(),
                               [](const auto& a, const auto& b) { return a.stamp < b.stamp; }));
    struct Expected {
        const char* pupil;
        uint32_t asked, oldestKeptMs, newestMs;
    };
    for (const Expected& e : {Expected{"Even", 1049, 1000 + 1900, 1000 + 2098},
                              Expected{"Odd", 1050, 1000 + 1901, 1000 + 2099}}) {
        const FactStats& fact = (*p.Facts(*p.Pupil(e.pupil), 1))[0];
        EXPECT_EQ(fact.asked, e.asked) << e.pupil;
        ASSERT_EQ(fact.latest.size(), FactStats::kKeptAnswers);
        EXPECT_EQ(fact.latest.front().ms, e.oldestKeptMs) << e.pupil;
        EXPECT_EQ(fact.latest.back().ms, e.newestMs) << e.pupil;
        for (const FactAnswer& a : fact.latest)
            EXPECT_EQ(p.drills[a.drill].totalMs, a.ms) << "each answer points at its own drill";
    }
}

TEST(ProgressAggregate, ThreadsThatCannotStartLeaveTheWorkToTheCaller) {
    // Under a process limit (ulimit -u for an ordinary user) no reading thread starts: the
    // folder is still read whole, on the calling thread.
    namespace fs = std::filesystem;
    TempDir tmp;
    constexpr int kLogs = 300; // enough for several threads
    for (int i = 0; i < kLogs; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "20260101 %02d%02d00 M Anna", i / 60, i % 60);
        AnswerRecords r{};
        r[0].m_dwTime = 1000 + 1;
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, 1));
    }
    fs::permissions(tmp.Path(""),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const rlimit none = {1, 1}; // this process is the one its user may have
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            return "no process limit";
        try {
            std::thread([] {}).join();
            return "a thread still starts under the limit";
        } catch (const std::system_error&) {
        }
        const Progress p = ReadProgress({tmp.Path("")});
        if (p.drills.size() != kLogs || !p.failures.empty())
            return std::to_string(p.drills.size()) + " drills read";
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << "a process limit cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

// Logs a minute apart from midnight of 1 January, Anna's, each 1 x 1 taking 1000 + i ms.
void WriteMinutes(TempDir& tmp, int count) {
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "202601%02d %02d%02d00 M Anna", 1 + i / 1440, i / 60 % 24,
                      i % 60);
        AnswerRecords r{};
        r[0].m_dwTime = static_cast<uint32_t>(1000 + i + 1);
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, 1));
    }
}

struct Reported {
    size_t done, total;
    bool operator==(const Reported&) const = default;
};

// The count a watcher sees climbs to the total, a hundredth or so at a time, and what is read
// is what the plain reading gives.
TEST(ProgressReading, TheCountClimbsToTheTotal) {
    TempDir tmp;
    constexpr int kLogs = 1500; // more than one batch
    WriteMinutes(tmp, kLogs);
    test::WriteAll(tmp.Path("20270101 000000 M Bad"), {1, 2, 3});
    const std::vector<std::string> paths = {tmp.Path(""), tmp.Path("missing")};
    std::vector<Reported> reports;
    ReadingControl control;
    control.report = [&](size_t done, size_t total) { reports.push_back({done, total}); };
    const Progress p = ReadProgress(paths, control);
    const Progress plain = ReadProgress(paths);
    EXPECT_EQ(p.drills.size(), plain.drills.size());
    EXPECT_EQ(p.failures.size(), 2u);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), (Reported{0, 1})) << "the file given counts before the folder";
    EXPECT_EQ(reports.back(), (Reported{kLogs + 2, kLogs + 2}));
    EXPECT_LE(reports.size(), 110u);
    for (size_t i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].done, reports[i - 1].done);
        EXPECT_LE(reports[i].done, reports[i].total);
    }
}

// A cancel stops the reading before its next file; what it returns is the first logs in
// order, whole, as far as it came, and no failure for the files it did not read.
TEST(ProgressReading, ACancelLeavesTheLogsReadSoFar) {
    TempDir tmp;
    constexpr int kLogs = 3000;
    WriteMinutes(tmp, kLogs);
    const Progress whole = ReadProgress({tmp.Path("")});
    ASSERT_EQ(whole.drills.size(), size_t(kLogs));
    for (const size_t at : {size_t{0}, size_t{1}, size_t{1200}}) {
        ReadingControl control;
        size_t last = 0;
        control.report = [&](size_t done, size_t total) {
            last = done;
            if (total == 0)
                return; // before the folder is listed
            EXPECT_EQ(total, size_t(kLogs));
            if (done >= at)
                control.cancel = true;
        };
        const Progress p = ReadProgress({tmp.Path("")}, control);
        EXPECT_TRUE(p.failures.empty()) << at;
        EXPECT_EQ(p.drills.size(), last) << at;
        EXPECT_GE(p.drills.size(), at);
        EXPECT_LT(p.drills.size(), size_t(kLogs)) << at;
        for (size_t i = 0; i < p.drills.size(); ++i)
            ASSERT_EQ(p.drills[i].stamp, whole.drills[i].stamp) << at << ", drill " << i;
        if (!p.drills.empty()) {
            const FactStats& fact = (*p.Facts(0, 1))[0];
            EXPECT_EQ(fact.asked, p.drills.size());
            EXPECT_EQ(fact.latest.back().ms, 1000 + p.drills.size() - 1);
        }
    }
    ReadingControl before;
    before.cancel = true;
    const Progress none = ReadProgress({tmp.Path(""), tmp.Path("missing")}, before);
    EXPECT_TRUE(none.drills.empty());
    EXPECT_TRUE(none.failures.empty());
    EXPECT_TRUE(none.pupils.empty());
}

// One pupil's logs of one operation from a class folder: another pupil's log is not read (Ben's
// damaged one fails nothing), another spelling is another pupil, and the count still reaches the
// folder's total.
TEST(ProgressReading, AFilterReadsOnlyThatPupilsLogs) {
    Fixture f;
    std::vector<Reported> reports;
    ReadingControl control;
    control.report = [&](size_t done, size_t total) { reports.push_back({done, total}); };
    const Progress p =
        ReadProgress({f.tmp.Path("")}, control, ProgressFilter{{"Anna"}, {kMultiplication}});
    EXPECT_TRUE(p.failures.empty()) << p.failures.front().path;
    EXPECT_EQ(p.pupils, std::vector<std::string>{"Anna"});
    ASSERT_EQ(p.drills.size(), 5u) << "the addition drill is not kept";
    ASSERT_NE(p.Facts(0, kMultiplication), nullptr);
    EXPECT_EQ((*p.Facts(0, kMultiplication))[k7x8].asked, 5u);
    EXPECT_EQ(p.Facts(0, 0), nullptr) << "nor its facts";
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().done, reports.back().total);
}

// A report that fails (no memory for it) ends the reading with that failure, after the
// reading threads have ended, rather than the program.
TEST(ProgressReading, AReportThatThrowsReachesTheCaller) {
    TempDir tmp;
    WriteMinutes(tmp, 600); // enough for several threads
    ReadingControl control;
    control.report = [](size_t done, size_t) {
        if (done > 0)
            throw std::bad_alloc();
    };
    EXPECT_THROW(ReadProgress({tmp.Path("")}, control), std::bad_alloc);
}

// A folder that cannot be listed is a failure like any file's, in the order given, and the
// count still ends.
TEST(ProgressReading, AFolderThatCannotBeListed) {
    namespace fs = std::filesystem;
    TempDir tmp;
    fs::create_directory(tmp.Path("locked"));
    WriteMinutes(tmp, 2);
    test::WriteAll(tmp.Path("20260101 000500 M Bad"), {1, 2, 3});
    fs::permissions(tmp.Path(""),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(tmp.Path("locked"), fs::perms::none);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        std::vector<Reported> reports;
        ReadingControl control;
        control.report = [&](size_t done, size_t total) { reports.push_back({done, total}); };
        const Progress p =
            ReadProgress({tmp.Path("20260101 000000 M Anna"), tmp.Path("20260101 000500 M Bad"),
                          tmp.Path("locked"), tmp.Path("20260101 000100 M Anna")},
                         control);
        if (p.drills.size() != 2)
            return std::to_string(p.drills.size()) + " drills read";
        if (p.failures.size() != 2 || p.failures[0].path != tmp.Path("20260101 000500 M Bad") ||
            p.failures[1].path != tmp.Path("locked") ||
            p.failures[1].why.find("denied") == std::string::npos)
            return "not the bad file, then the folder";
        if (reports.empty() || !(reports.back() == Reported{3, 3}))
            return "the count did not end at 3 of 3";
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << "no unprivileged user: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

TEST(ProgressAggregate, UnreadableFilesAreNamedNotFatal) {
    TempDir tmp;
    test::WriteAll(tmp.Path("20261001 090000 M Dan"), {'n', 'o', 'p', 'e'});
    test::WriteAll(tmp.Path("20261001 090000 M Eve"), EncodeResultsLog(Table7(1000, false), 1));
    test::WriteAll(tmp.Path("notes"), EncodeResultsLog(Table7(1000, false), 1));
    const Progress p = ReadProgress({tmp.Path("20261001 090000 M Dan"), tmp.Path("missing"),
                                     tmp.Path("notes"), tmp.Path("20261001 090000 M Eve")});
    ASSERT_EQ(p.failures.size(), 3u);
    EXPECT_EQ(p.failures[0].why, "no results log");
    EXPECT_EQ(p.failures[1].path, tmp.Path("missing"));
    EXPECT_NE(p.failures[2].why.find("not named as a results log"), std::string::npos);
    EXPECT_EQ(p.drills.size(), 1u);
}

// A folder stands for its files by the rule of results/FolderEntries.h, which pelmora-review
// follows too: what is named as a log is read whatever it is, and named when it cannot be.
TEST(ProgressAggregate, AFolderStandsForItsFilesByOneRule) {
    namespace fs = std::filesystem;
    const Fixture f;
    const std::string anna = f.tmp.Path(std::string(kAnnaDates[0]) + " M Anna");
    fs::create_symlink(anna, f.tmp.Path("20261101 090000 M Anna")); // a log planted as a link
    fs::create_symlink(anna, f.tmp.Path("anna.lnk"));               // a link named otherwise
    fs::create_directory(f.tmp.Path("20261102 090000 M Dir"));      // a folder named as a log
    fs::create_directory(f.tmp.Path("old"));                        // a subfolder: not entered
    test::WriteAll(f.tmp.Path("old/20261103 090000 M Old"), test::ReadAll(anna));
    test::WriteAll(f.tmp.Path("anna best"), test::ReadAll(anna)); // a log named otherwise
    const Progress p = ReadProgress({f.tmp.Path("")});
    EXPECT_EQ(p.drills.size(), 7u);
    std::vector<std::string> failures;
    for (const Progress::Failure& failure : p.failures)
        failures.push_back(failure.path + ": " + failure.why);
    const std::string ben = f.tmp.Path("20261005 120000 M Ben"),
                      link = f.tmp.Path("20261101 090000 M Anna"),
                      folder = f.tmp.Path("20261102 090000 M Dir");
    EXPECT_EQ(failures, (std::vector<std::string>{
                            ben + ": An attempt was made to access " + ben + " past its end.",
                            link + ": Access to " + link + " was denied.",
                            folder + ": Access to " + folder + " was denied.",
                            f.tmp.Path("anna best") +
                                ": not named as a results log (YYYYMMDD HHMMSS letter name)",
                        }));
}

TEST(ProgressText, GridOfMediansWithWrongMarks) {
    const Fixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    const std::string grid = FactGridText(*p.Facts(0, 1), 1, 3);
    EXPECT_EQ(grid, "x      1     2     3     4     5     6     7     8     9    10\n"
                    " 1     .     .     .     .     .     .     .     .     .     .\n"
                    " 2     .     .     .     .     .     .     .     .     .     .\n"
                    " 3     .     .     .     .     .     .     .     .     .     .\n"
                    " 4     .     .     .     .     .     .     .     .     .     .\n"
                    " 5     .     .     .     .     .     .     .     .     .     .\n"
                    " 6     .     .     .     .     .     .     .     .     .     .\n"
                    " 7   1.5   1.5   3.0   1.5   1.5   1.5   1.5   5.0*  1.5   1.5\n"
                    " 8     .     .     .     .     .     .     .     .     .     .\n"
                    " 9     .     .     .     .     .     .     .     .     .     .\n"
                    "10     .     .     .     .     .     .     .     .     .     .\n"
                    "Slowest:\n"
                    "  7 x 8 = 56     5.0 s, asked 5, wrong 2, best 5.0 s\n"
                    "  7 x 3 = 21     3.0 s, asked 5, wrong 0, best 1.0 s, last three 2.0 s "
                    "against 3.5 s before (faster)\n"
                    "  7 x 1 = 7      1.5 s, asked 5, wrong 0, best 1.5 s, last three 1.5 s "
                    "against 1.5 s before\n");
    // Division: rows are still the table, the number divided by; the sign takes two bytes.
    const std::string division = FactGridText(*p.Facts(0, 1), 3, 1);
    EXPECT_EQ(division.substr(0, 4), "÷  ");
    EXPECT_NE(division.find("\n  56 ÷ 7 = 8     5.0 s"), std::string::npos) << division;
}

// The trend marks only a change of more than a tenth: at exactly a tenth it is steady.
// A fact's answers held in place up to a few, then in a block of their own: what is inserted,
// erased, copied and moved stays the same answers in the same order across that change.
TEST(FactAnswers, SameAnswersInPlaceOrInABlock) {
    const auto msOf = [](const FactAnswers& answers) {
        std::vector<uint32_t> ms;
        for (const FactAnswer& a : answers)
            ms.push_back(a.ms);
        return ms;
    };
    for (const uint32_t count : {0u, 1u, 3u, 4u, 7u, 100u, 101u}) {
        FactAnswers answers;
        std::vector<uint32_t> expected;
        for (uint32_t i = 0; i < count; ++i) {
            // Every third one goes in front: the builder inserts older logs before newer ones.
            const bool front = i % 3 == 2;
            answers.insert(front ? answers.begin() : answers.end(), {i, i, i % 2});
            expected.insert(front ? expected.begin() : expected.end(), i);
        }
        ASSERT_EQ(msOf(answers), expected) << count;
        if (count > 0) {
            EXPECT_EQ(answers.back().drill, expected.back()) << count;
            EXPECT_EQ(answers.back().wrong, expected.back() % 2) << count;
            answers.erase(answers.begin());
            expected.erase(expected.begin());
            EXPECT_EQ(msOf(answers), expected) << count;
        }
        FactAnswers copy = answers;
        copy.push_back({999, 0, 0});
        EXPECT_EQ(msOf(answers), expected) << "a copy is its own: " << count;
        FactAnswers moved = std::move(copy);
        EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): emptied, as said
        expected.push_back(999);
        EXPECT_EQ(msOf(moved), expected) << count;
        moved = answers;
        expected.pop_back();
        EXPECT_EQ(msOf(moved), expected) << count;
        moved = FactAnswers{{5, 0, 0}};
        EXPECT_EQ(msOf(moved), std::vector<uint32_t>{5}) << count;
    }
}

// A pupil's facts held drill by drill against all their answers kept in full: whatever the
// order the drills come in, each fact keeps its latest answers by date (then by the order
// added), and its counts and best time are over every answer, kept or let go.
TEST(FactMap, KeepsTheLatestAnswersOfEachFactInAnyOrder) {
    struct Answer {
        int64_t stamp;
        uint32_t drill, ms;
        bool wrong;
    };
    struct Case {
        const char* what;
        int drills;
        int order;       // 0 in date order, 1 newest first, 2 shuffled
        int stampsApart; // 0: every drill of one date
        int factsEvery;  // problem p is asked in every (p % factsEvery + 1)-th drill
        int longEvery;   // 0, or every n-th drill given has answers of more than 65.535 s
    };
    const Case cases[] = {
        {"a few drills", 3, 2, 1, 1, 0},
        {"more than are kept, in date order", 350, 0, 1, 1, 0},
        {"more than are kept, newest first", 350, 1, 1, 1, 0},
        {"more than are kept, shuffled", 350, 2, 1, 1, 0},
        {"one date for all, shuffled", 250, 2, 0, 1, 0},
        {"facts asked at different rates, shuffled", 1200, 2, 1, 7, 0},
        {"facts asked at different rates, in date order", 1200, 0, 3, 5, 0},
        {"a few drills with long answers", 3, 2, 1, 1, 2},
        {"long answers now and then, shuffled", 350, 2, 1, 1, 9},
        {"long answers in most drills, facts at different rates", 1200, 2, 1, 7, 1},
        {"long answers now and then, newest first", 350, 1, 1, 3, 4},
    };
    for (const Case& c : cases) {
        std::mt19937 random(7);
        std::vector<int> when(static_cast<size_t>(c.drills));
        std::iota(when.begin(), when.end(), 0);
        if (c.order == 1)
            std::reverse(when.begin(), when.end());
        if (c.order == 2)
            std::shuffle(when.begin(), when.end(), random);
        FactMap map;
        std::vector<std::vector<Answer>> given(kProblemCount);
        for (uint32_t added = 0; added < when.size(); ++added) {
            const int64_t stamp = 20260101000000 + int64_t{when[added]} * c.stampsApart;
            AnswerRecords r{};
            const bool longOnes = c.longEvery && added % static_cast<uint32_t>(c.longEvery) == 0;
            for (size_t p = 0; p < r.size(); ++p) {
                if (when[added] % (static_cast<int>(p) % c.factsEvery + 1) != 0)
                    continue;
                // 0 ms too: no best of its own; a long answer up to the longest a record holds.
                static constexpr uint32_t kLong[] = {UINT16_MAX, UINT16_MAX + 1, 0xFFFFFFFE};
                const uint32_t ms = longOnes && p % 3 == 0 ? kLong[random() % 3] : random() % 5000;
                const bool wrong = random() % 4 == 0;
                r[p].m_dwTime = ms + 1;
                if (wrong)
                    r[p].m_nWrong = 7;
                given[p].push_back({stamp, added, ms, wrong});
            }
            map.Add(added, stamp, r);
        }
        // Each fact on its own, or all of them in one pass, and in a copy of the map.
        const std::array<FactStats, kProblemCount> all = map.All();
        const std::array<FactStats, kProblemCount> copied = FactMap(map).All();
        for (size_t p = 0; p < kProblemCount; ++p) {
            std::vector<Answer>& answers = given[p];
            std::stable_sort(answers.begin(), answers.end(),
                             [](const Answer& x, const Answer& y) { return x.stamp < y.stamp; });
            uint32_t wrong = 0, best = 0;
            for (const Answer& a : answers) {
                wrong += a.wrong;
                if (!a.wrong && a.ms != 0 && (best == 0 || a.ms < best))
                    best = a.ms;
            }
            const size_t kept = std::min(answers.size(), FactStats::kKeptAnswers);
            for (const FactStats& fact : {map[p], all[p], copied[p]}) {
                EXPECT_EQ(fact.asked, answers.size()) << c.what << ", problem " << p;
                EXPECT_EQ(fact.wrong, wrong) << c.what << ", problem " << p;
                EXPECT_EQ(fact.bestMs, best) << c.what << ", problem " << p;
                ASSERT_EQ(fact.latest.size(), kept) << c.what << ", problem " << p;
                for (size_t i = 0; i < kept; ++i) {
                    const Answer& a = answers[answers.size() - kept + i];
                    EXPECT_EQ(std::make_tuple(fact.latest[i].ms, uint32_t{fact.latest[i].drill},
                                              fact.latest[i].wrong != 0),
                              std::make_tuple(a.ms, a.drill, a.wrong))
                        << c.what << ", problem " << p << ", answer " << i;
                }
            }
        }
        // What is held stays within twice what is kept, however many drills came.
        EXPECT_LE(map.HeldTimes(), 2 * kProblemCount * FactStats::kKeptAnswers) << c.what;
        EXPECT_LE(map.HeldDrills(), 2 * kProblemCount * FactStats::kKeptAnswers) << c.what;
    }
}

// Drills renumbered keep their answers; a problem past the table and a map never added to are
// empty facts.
TEST(FactMap, RenumberedDrillsAndEmptyFacts) {
    FactMap map;
    EXPECT_EQ(map[0].asked, 0u);
    AnswerRecords r{};
    r[99].m_dwTime = 1234;
    map.Add(0, 20260101000000, r);
    map.Add(1, 20250101000000, r);
    map.RenumberDrills({1, 0});
    const FactStats fact = map[99];
    ASSERT_EQ(fact.latest.size(), 2u);
    EXPECT_EQ(fact.latest[0].drill, 0u);
    EXPECT_EQ(fact.latest[1].drill, 1u);
    EXPECT_EQ(map[98].asked, 0u);
    EXPECT_EQ(map[kProblemCount].asked, 0u);
    size_t asked = 0;
    for (const FactStats& f : map)
        asked += f.asked;
    EXPECT_EQ(asked, 2u);
}

// Drills of several pupils and both operations, many of one date, given shuffled: they end in
// date order, then pupil, then operation, then the order given, and every kept answer points
// at its own drill (drill k alone takes 1000 + k ms).
TEST(ProgressAggregate, DrillsGivenInAnyOrderEndInOrderWithTheirAnswers) {
    constexpr uint32_t kDrills = 900;
    std::vector<uint32_t> given(kDrills);
    std::iota(given.begin(), given.end(), 0u);
    std::shuffle(given.begin(), given.end(), std::mt19937(3));
    const char* const names[] = {"Cleo", "Abe", "Bo"};
    ProgressBuilder builder;
    for (const uint32_t k : given) {
        AnswerRecords r{};
        r[0].m_dwTime = 1000 + k + 1;
        builder.Add(LogName{20260101000000 + (k % 40) * 100, 'M', names[k % 3]},
                    static_cast<int32_t>(k / 3 % 2), r);
    }
    const Progress p = std::move(builder).Finish();
    ASSERT_EQ(p.drills.size(), size_t{kDrills});
    // Where each drill was given.
    std::vector<uint32_t> place(kDrills);
    for (uint32_t i = 0; i < kDrills; ++i)
        place[given[i]] = i;
    const auto order = [&](const DrillSummary& d) {
        return std::make_tuple(int64_t{d.stamp}, uint64_t{d.pupil}, int{d.operation},
                               place[d.totalMs - 1000]);
    };
    for (size_t i = 1; i < kDrills; ++i)
        EXPECT_LT(order(p.drills[i - 1]), order(p.drills[i])) << i;
    for (const auto& [key, map] : p.facts) {
        const FactStats fact = map[0];
        ASSERT_EQ(fact.latest.size(), FactStats::kKeptAnswers);
        for (const FactAnswer& a : fact.latest) {
            const DrillSummary& d = p.drills[a.drill];
            EXPECT_EQ(d.totalMs, a.ms);
            EXPECT_EQ(std::make_pair(static_cast<uint32_t>(d.pupil), int32_t{d.operation}), key);
        }
    }
}

// A drill's summary holds its score as the hall of fame would, clamped: times that sum past
// what 31 bits hold are not wrapped round to a small score.
TEST(ProgressAggregate, AScoreTooLargeIsClamped) {
    ProgressBuilder builder;
    AnswerRecords r{};
    for (CAnswerInfo& a : r) {
        a.m_dwTime = 0xFFFFFFFFu;
        a.m_nWrong = 3;
    }
    builder.Add(LogName{20260101000000, 'M', "Max"}, 1, r);
    AnswerRecords small{};
    small[0].m_dwTime = 1001;
    small[0].m_nWrong = 3;
    builder.Add(LogName{20260102000000, 'M', "Max"}, 1, small);
    const Progress p = std::move(builder).Finish();
    ASSERT_EQ(p.drills.size(), 2u);
    EXPECT_EQ(p.drills[0].Score(), uint64_t{INT32_MAX});
    EXPECT_EQ(p.drills[0].asked, 100);
    EXPECT_EQ(p.drills[0].wrong, 100);
    EXPECT_EQ(p.drills[1].Score(), 1000u + 15000);
    EXPECT_EQ((*p.Facts(0, 1))[0].latest.front().ms, 0xFFFFFFFEu) << "each time as it was";
}

TEST(FactTrend, OnlyAChangeOfMoreThanATenthCounts) {
    struct Case {
        uint32_t earlierMs, recentMs;
        int direction;
    };
    const Case cases[] = {
        {1000, 1100, 0},  {1000, 1101, 1},  {1000, 900, 0},   {1000, 899, -1}, {2000, 2200, 0},
        {2000, 2201, 1},  {2000, 1800, 0},  {2000, 1799, -1}, {3000, 3300, 0}, {3000, 3301, 1},
        {3000, 2700, 0},  {3000, 2699, -1}, {7000, 7700, 0},  {7000, 7701, 1}, {7000, 6300, 0},
        {7000, 6299, -1}, {1500, 1650, 0},  {1500, 1651, 1},  {1500, 1350, 0}, {1500, 1349, -1},
        {30, 33, 0},      {30, 34, 1},      {30, 27, 0},      {30, 26, -1},    {1000, 1000, 0},
    };
    for (const Case& c : cases) {
        FactStats fact;
        // Medians of exactly these: earlier answers all alike, and the last three alike.
        for (int i = 0; i < 3; ++i)
            fact.latest.push_back({c.earlierMs, 0, 0});
        for (int i = 0; i < 3; ++i)
            fact.latest.push_back({c.recentMs, 0, 0});
        EXPECT_EQ(fact.TrendDirection(), c.direction) << c.earlierMs << " then " << c.recentMs;
    }
    // A wrong answer is no part of either median, and fewer than four correct make no trend.
    FactStats fact;
    fact.latest = {{1000, 0, 0}, {1000, 0, 1}, {2000, 0, 0}, {2000, 0, 0}, {2000, 0, 0}};
    EXPECT_EQ(fact.TrendDirection(), 1);
    fact.latest = {{1000, 0, 0}, {2000, 0, 1}, {2000, 0, 0}, {2000, 0, 0}};
    EXPECT_EQ(fact.TrendDirection(), 0);
}

} // namespace
} // namespace pelmora
