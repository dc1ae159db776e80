#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <dlfcn.h>
#include <sched.h>

#include "platform/Utf8.h"
#include "results/ResultsLog.h"
#include "review/ClassSummary.h"
#include "review/ProgressBuilder.h"
#include "tests/support/TempDir.h"
#include "tools/ClassOutput.h"
#include "tools/Review.h"

namespace {

// While set, the processors this process may run on are one more at every look, from one up
// to four, as when taskset or a cpuset gives it more while it runs; else the kernel's answer.
std::atomic<bool> g_growingProcessors{false};
std::atomic<int> g_processorLooks{0};

} // namespace

extern "C" int sched_getaffinity(pid_t pid, size_t size, cpu_set_t* set) noexcept {
    using Look = int (*)(pid_t, size_t, cpu_set_t*);
    static const auto kernel = reinterpret_cast<Look>(dlsym(RTLD_NEXT, "sched_getaffinity"));
    if (!g_growingProcessors)
        return kernel(pid, size, set);
    CPU_ZERO_S(size, set);
    const int count = std::min(++g_processorLooks, 4);
    for (int cpu = 0; cpu < count; ++cpu)
        CPU_SET_S(static_cast<size_t>(cpu), size, set);
    return 0;
}

namespace pelmora {
namespace {

using test::TempDir;

// The fixture's class, worked by hand.
//
// A drill's mean is the response-time analysis' own, over the times as stored (a millisecond
// more each), as the browser and --progress give it; the tables' medians are over the answer
// times themselves, as the fact map's.
//
// Anna, multiplication, tables 2 and 3 (problems 10..29), three drills a week apart:
//   12-01: table 2 at 2 s, table 3 at 3 s but 3 x 4 wrong at 6 s: 53 s over 20, mean 2.651
//   12-08: table 2 at 1 s, table 3 at 3 s:                       40 s over 20, mean 2.001
//   12-15: table 2 at 1 s but 2 x 5 wrong at 4 s, table 3 at 2 s: 33 s over 20, mean 1.651
//   The earlier means' median is 2.326; 1.651 is more than a tenth below it: faster.
//   Table 2's right answers: 10 at 2 s, 19 at 1 s: median 1.0, 1 wrong of 30.
//   Table 3's right answers: 10 at 2 s, 19 at 3 s: median 3.0, 1 wrong of 30.
//   2 wrong of 60: 3.3 %.
// Ben, multiplication, table 1, once on 12-10: 1 x 1 wrong at 5 s, 1 x 2..1 x 5 at 1 s,
//   1 x 6..1 x 9 at 2 s, 1 x 10 wrong at 2 s: 19 s over 10, mean 1.901, no trend; table 1's
//   eight right answers, four at 1 s and four at 2 s: median 1.5; 2 wrong of 10: 20 %.
// Carl drilled addition only, and Anna addition once: neither is in the multiplication class.
constexpr int32_t k3x4 = 23, k2x5 = 14;

AnswerRecords AnnaDrill(uint32_t table2, uint32_t table3, int32_t wrongAt, uint32_t wrongMs) {
    AnswerRecords r{};
    for (int32_t p = 10; p < 30; ++p) {
        r[p].m_dwTime = (p < 20 ? table2 : table3) + 1; // stored with one millisecond more
        r[p].m_nOrder = p - 9;
    }
    if (wrongAt >= 0) {
        r[wrongAt].m_dwTime = wrongMs + 1;
        r[wrongAt].m_nWrong = 13;
    }
    return r;
}

AnswerRecords BenDrill() {
    AnswerRecords r{};
    for (int32_t p = 0; p < 10; ++p)
        r[p].m_dwTime = (p < 5 ? 1000 : 2000) + 1;
    r[0].m_dwTime = 5000 + 1;
    r[0].m_nWrong = 2;
    r[9].m_nWrong = 11;
    return r;
}

struct ClassFixture {
    ClassFixture() {
        Write("20261201 090000 M Anna", AnnaDrill(2000, 3000, k3x4, 6000), 1);
        Write("20261208 090000 M Anna", AnnaDrill(1000, 3000, -1, 0), 1);
        Write("20261215 090000 M Anna", AnnaDrill(1000, 2000, k2x5, 4000), 1);
        Write("20261210 100000 M Ben", BenDrill(), 1);
        AnswerRecords sums{};
        sums[37].m_dwTime = 3001;
        Write("20261211 100000 A Carl", sums, 0);
        Write("20261212 100000 A Anna", sums, 0);
    }
    void Write(const std::string& name, const AnswerRecords& r, int32_t operation) {
        test::WriteAll(tmp.Path(name), EncodeResultsLog(r, operation));
    }
    std::string Run(const std::vector<std::string>& args, int* status = nullptr,
                    std::string* err = nullptr) const {
        std::ostringstream out, errors;
        const int s = RunReview(args, out, errors);
        if (status)
            *status = s;
        if (err)
            *err = errors.str();
        return out.str();
    }
    TempDir tmp;
};

TEST(ClassSummary, FiguresWorkedByHand) {
    const ClassFixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    const ClassSummary c = SummarizeClass(p, kMultiplication);
    ASSERT_EQ(c.rows.size(), 2u);
    EXPECT_EQ(c.firstStamp, 20261201090000);
    EXPECT_EQ(c.lastStamp, 20261215090000);

    const ClassRow& anna = c.rows[0];
    EXPECT_EQ(p.pupils[anna.pupil], "Anna");
    EXPECT_EQ(anna.drills, 3u);
    EXPECT_EQ(anna.firstStamp, 20261201090000);
    EXPECT_EQ(anna.lastStamp, 20261215090000);
    EXPECT_NEAR(anna.lastMean, 1.651, 1e-12);
    EXPECT_NEAR(anna.earlierMean, 2.326, 1e-12);
    EXPECT_EQ(anna.Trend(), -1);
    EXPECT_EQ(anna.asked, 60u);
    EXPECT_EQ(anna.wrong, 2u);
    EXPECT_DOUBLE_EQ(anna.WrongShare(), 2.0 / 60);
    const struct {
        int table;
        double median; // NaN: not asked
        uint32_t asked, wrong;
    } annaTables[] = {
        {1, NAN, 0, 0}, {2, 1.0, 30, 1}, {3, 3.0, 30, 1}, {4, NAN, 0, 0}, {10, NAN, 0, 0}};
    for (const auto& t : annaTables) {
        const ClassTable& got = anna.tables[static_cast<size_t>(t.table - 1)];
        if (std::isnan(t.median))
            EXPECT_TRUE(std::isnan(got.median)) << "table " << t.table;
        else
            EXPECT_DOUBLE_EQ(got.median, t.median) << "table " << t.table;
        EXPECT_EQ(got.asked, t.asked) << "table " << t.table;
        EXPECT_EQ(got.wrong, t.wrong) << "table " << t.table;
    }

    const ClassRow& ben = c.rows[1];
    EXPECT_EQ(p.pupils[ben.pupil], "Ben");
    EXPECT_EQ(ben.drills, 1u);
    EXPECT_NEAR(ben.lastMean, 1.901, 1e-12);
    EXPECT_TRUE(std::isnan(ben.earlierMean));
    EXPECT_EQ(ben.Trend(), 0);
    EXPECT_DOUBLE_EQ(ben.WrongShare(), 0.2);
    EXPECT_DOUBLE_EQ(ben.tables[0].median, 1.5); // an even count: the two middle ones' mean
    EXPECT_EQ(ben.tables[0].wrong, 2u);

    // Addition: Anna's one drill and Carl's; nobody divided.
    const ClassSummary sums = SummarizeClass(p, 0);
    ASSERT_EQ(sums.rows.size(), 2u);
    EXPECT_EQ(p.pupils[sums.rows[1].pupil], "Carl");
    EXPECT_DOUBLE_EQ(sums.rows[1].tables[3].median, 3.0);
    EXPECT_TRUE(SummarizeClass(p, 3).rows.empty());
}

// The class, --class, --progress and the fact map (--facts prints its cells) say the same.
TEST(ClassSummary, AgreesWithProgressAndTheFactMap) {
    const ClassFixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    const ClassSummary c = SummarizeClass(p, kMultiplication);
    const ClassRow& anna = c.rows[0];
    const uint32_t pupil = *p.Pupil("Anna");
    EXPECT_EQ(anna.drills, p.DrillCount(pupil, kMultiplication));
    // The fact map's counters, table by table.
    const FactMap& facts = *p.Facts(pupil, kMultiplication);
    for (int t = 0; t < kTableCount; ++t) {
        uint32_t wrong = 0, asked = 0;
        for (int b = 0; b < 10; ++b) {
            wrong += facts[static_cast<size_t>(t * 10 + b)].wrong;
            asked += facts[static_cast<size_t>(t * 10 + b)].asked;
        }
        EXPECT_EQ(anna.tables[static_cast<size_t>(t)].wrong, wrong) << t + 1;
        EXPECT_EQ(anna.tables[static_cast<size_t>(t)].asked, asked) << t + 1;
    }
    // The fact map's cells of table 2: 1.0 each, 2 x 5 1.5 and wrong once.
    EXPECT_DOUBLE_EQ(facts[k2x5].Median(), 1.5);
    EXPECT_EQ(facts[k2x5].wrong, 1u);

    const std::string progress =
        f.Run({"--progress", "--name", "Anna", "--operation", "M", f.tmp.Path("")});
    EXPECT_NE(progress.find("2026-12-15 09:00:00  Anna  M   2,3       20     1   1.651"),
              std::string::npos)
        << progress;
    const std::string grid =
        f.Run({"--facts", "--name", "Anna", "--operation", "M", f.tmp.Path("")});
    EXPECT_NE(grid.find(" 2   1.0   1.0   1.0   1.0   1.5*  1.0"), std::string::npos) << grid;

    const std::string text = f.Run({"--class", "--operation", "M", f.tmp.Path("")});
    // Fluent within 3 s: Anna's facts of tables 2 and 3 but 2 x 5 (wrong in the last drill) and
    // 3 x 4 (two right answers only); none of Ben's, asked once.
    EXPECT_EQ(text,
              "Multiplication, 2 pupils, 2026-12-01 to 2026-12-15\n"
              "mean s: seconds per problem of the last drill, trend against the earlier drills;\n"
              "fluent: facts fluent within 3 s of the ten facts of each table answered, practice "
              "included;\n"
              "tables: median seconds of the right answers, *N N wrong answers, fN N fluent, . not "
              "asked\n"
              "name  drills  last        mean s  trend    wrong  fluent         1         2"
              "         3         4         5         6         7         8         9        10\n"
              "Anna       3  2026-12-15   1.651  faster    3.3%   18/20         .  1.0*1 f9"
              "  3.0*1 f9         .         .         .         .         .         .         .\n"
              "Ben        1  2026-12-10   1.901  -        20.0%    0/10     1.5*2         ."
              "         .         .         .         .         .         .         .         .\n");
    const std::string csv = f.Run({"--class", "--csv", "--operation", "M", f.tmp.Path("")});
    EXPECT_EQ(csv, std::string(kClassCsvHeader) +
                       "Anna,M,3,2026-12-01,2026-12-15,1.651000,2.326000,-1,60,2,,0,1.000000,1,"
                       "3.000000,1,,0,,0,,0,,0,,0,,0,,0,18,20,0,9,9,0,0,0,0,0,0,0\n"
                       "Ben,M,1,2026-12-10,2026-12-10,1.901000,,,10,2,1.500000,2,,0,,0,,0,,0,,0,"
                       ",0,,0,,0,,0,0,10,0,0,0,0,0,0,0,0,0,0\n");
    // --csv before --class asks for the same.
    EXPECT_EQ(f.Run({"--csv", "--class", "--operation", "M", f.tmp.Path("")}), csv);
}

TEST(ClassSummary, ToolSaysWhatIsMissing) {
    const ClassFixture f;
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err; // a part of standard error
    } cases[] = {
        {{"--class", "--name", "Zoe", f.tmp.Path("")}, 1, "no drills of Zoe"},
        {{"--class", "--operation", "D", f.tmp.Path("")}, 1, "nobody drilled division"},
        {{"--class", "--operation", "M", "--name", "Carl", f.tmp.Path("")},
         1,
         "no drills of Carl under multiplication"},
        {{"--class", "--name"}, 2, "option --name needs a value"},
        {{"--class", "--progress"}, 2, "cannot be combined"},
    };
    for (const auto& c : cases) {
        int status = 0;
        std::string err;
        f.Run(c.args, &status, &err);
        EXPECT_EQ(status, c.status) << c.args[1] << ' ' << err;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
    // Without --operation, every operation somebody drilled, addition first; with --name, only
    // that pupil's row.
    int status = 0;
    const std::string all = f.Run({"--class", "--name", "Anna", f.tmp.Path("")}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(all.find("Addition, 1 pupil, 2026-12-12 to 2026-12-12\n"), 0u) << all;
    EXPECT_NE(all.find("\n\nMultiplication, 1 pupil, 2026-12-01 to 2026-12-15\n"),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("Ben"), std::string::npos) << all;
}

TEST(ClassSummary, NamesLineUpByTheirWidthOnATerminal) {
    // A name in Chinese takes two columns a character (platform/Utf8.h); the rows still line up.
    ClassFixture f;
    f.Write("20261211 100000 M 王小明", BenDrill(), 1);
    const std::string text = f.Run({"--class", "--operation", "M", f.tmp.Path("")});
    // Every row's "drills" figure ends in the same column.
    std::istringstream lines(text);
    std::string line;
    std::vector<size_t> ends;
    for (int n = 0; std::getline(lines, line); ++n)
        if (n >= 4) {
            const size_t at = line.find("  2026-");
            if (at != std::string::npos)
                ends.push_back(DisplayWidth(line.substr(0, at)));
            else
                ends.push_back(DisplayWidth(line.substr(0, line.find("  last"))));
        }
    ASSERT_EQ(ends.size(), 4u) << text;
    for (const size_t e : ends)
        EXPECT_EQ(e, ends[0]) << text;
}

// A class large enough to be summarized on several threads: every pupil's row is its own,
// in the pupils' order, whichever thread made it. Pupil k answers one fact, (k % 100), in
// 1000 + k ms on day k % 28 + 1; every third pupil drills twice, the second time 100 ms
// faster; every seventh also drills addition, which this class leaves out.
TEST(ClassSummary, ManyPupilsEachWithTheirOwnRow) {
    constexpr uint32_t kPupils = 5000;
    ProgressBuilder builder;
    for (uint32_t k = 0; k < kPupils; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "p%05u", k);
        const int64_t stamp = 20261200090000 + int64_t{k % 28 + 1} * 1000000;
        AnswerRecords r{};
        r[k % 100].m_dwTime = 1000 + k + 1;
        builder.Add(LogName{stamp, 'M', name}, kMultiplication, r);
        if (k % 3 == 0) {
            r[k % 100].m_dwTime -= 100;
            builder.Add(LogName{stamp + 1, 'M', name}, kMultiplication, r);
        }
        if (k % 7 == 0)
            builder.Add(LogName{stamp, 'A', name}, 0, r);
    }
    const Progress p = std::move(builder).Finish();
    const ClassSummary c = SummarizeClass(p, kMultiplication);
    ASSERT_EQ(c.rows.size(), kPupils);
    EXPECT_EQ(c.firstStamp, 20261201090000);
    EXPECT_EQ(c.lastStamp, 20261228090001);
    for (uint32_t k = 0; k < kPupils; ++k) {
        const ClassRow& row = c.rows[k];
        ASSERT_EQ(row.pupil, k);
        const bool twice = k % 3 == 0;
        EXPECT_EQ(row.drills, twice ? 2u : 1u) << k;
        EXPECT_EQ(row.asked, twice ? 2u : 1u) << k;
        EXPECT_DOUBLE_EQ(row.lastMean, (twice ? 901 + k : 1001 + k) / 1000.0) << k;
        for (size_t t = 0; t < kTableCount; ++t) {
            const ClassTable& table = row.tables[t];
            if (t != k % 100 / 10) {
                EXPECT_TRUE(std::isnan(table.median)) << k << ", table " << t + 1;
                continue;
            }
            EXPECT_EQ(table.asked, twice ? 2u : 1u) << k;
            EXPECT_DOUBLE_EQ(table.median, (twice ? 950 + k : 1000 + k) / 1000.0) << k;
        }
    }
}

// --class over more pupils than one batch of rows: the text and the CSV handed to a stream a
// batch at a time are those of the whole class made at once, and the rows of the first batch
// are padded to the widest name and cell, which only the last batch holds. Pupil k answers
// table k % 10 + 1 once in about a second; the last, by name, is the longest name, who takes
// 12 s with eleven wrong answers; every fifth pupil drills addition, which every other
// pupil only practises.
TEST(ClassSummary, AClassOfManyBatchesIsTheClassMadeAtOnce) {
    constexpr uint32_t kPupils = 5000;
    ProgressBuilder builder;
    for (uint32_t k = 0; k < kPupils; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, k + 1 == kPupils ? "z%05u Ångström-Wide" : "p%05u", k);
        const int64_t stamp = 20261201090000 + int64_t{k % 28} * 1000000;
        AnswerRecords r{};
        const size_t table = k % 10;
        for (size_t p = table * 10; p < table * 10 + 10; ++p)
            r[p].m_dwTime = 900 + k % 300 + 1;
        if (k + 1 == kPupils)
            for (size_t p = table * 10; p < table * 10 + 10; ++p) {
                r[p].m_dwTime = 12000 + 1;
                r[p].m_nWrong = p == table * 10 ? CAnswerInfo::kNoWrongAnswer : 3;
            }
        builder.Add(LogName{stamp, 'M', name}, kMultiplication, r);
        if (k % 5 == 0)
            builder.Add(LogName{stamp + 1, 'A', name}, 0, r, k % 10 != 0);
    }
    const Progress p = std::move(builder).Finish();
    const ClassSummary sums = SummarizeClass(p, 0), products = SummarizeClass(p, kMultiplication);
    for (const bool csv : {false, true}) {
        std::string out;
        std::ostringstream stream;
        EXPECT_TRUE(AppendClass(p, {}, csv, out, kDefaultFluentSeconds, &stream).empty());
        const std::string whole =
            csv ? std::string(kClassCsvHeader) + ClassCsv(p, sums) + ClassCsv(p, products)
                : ClassText(p, sums) + '\n' + ClassText(p, products);
        EXPECT_EQ(stream.str() + out, whole) << (csv ? "csv" : "text");
    }
    // Every line of the multiplication class from its column heads on is as wide as the rest.
    std::istringstream lines(ClassText(p, products));
    std::string line;
    std::vector<size_t> widths;
    for (int n = 0; std::getline(lines, line); ++n)
        if (n >= 4)
            widths.push_back(DisplayWidth(line));
    ASSERT_EQ(widths.size(), kPupils + 1);
    for (size_t i = 0; i < widths.size(); ++i)
        ASSERT_EQ(widths[i], widths.back()) << "line " << i + 5;
    EXPECT_NE(ClassText(p, products).find("p00000           "), std::string::npos)
        << "the first row padded to the last row's name";
    EXPECT_NE(ClassText(p, products).find("  12.0*9\n"), std::string::npos)
        << "the widest cell, in the last batch";
}

// The rows' fields are made on as many threads as the processors allow, which may be more at
// one look than at the one before: every row is still written, once, in its place.
TEST(ClassSummary, AClassMadeWhileTheProcessorsChangeHasEveryRow) {
    constexpr uint32_t kPupils = 1500;
    ProgressBuilder builder;
    for (uint32_t k = 0; k < kPupils; ++k) {
        AnswerRecords r{};
        r[k % kProblemCount].m_dwTime = 1000 + k + 1;
        char name[16];
        std::snprintf(name, sizeof name, "p%04u", k);
        builder.Add(LogName{20261201090000, 'M', name}, kMultiplication, r);
    }
    const Progress p = std::move(builder).Finish();
    const std::string steady = ClassText(p, SummarizeClass(p, kMultiplication));
    std::string out;
    std::ostringstream stream;
    g_processorLooks = 0;
    g_growingProcessors = true;
    const std::vector<std::string> missing =
        AppendClass(p, {}, false, out, kDefaultFluentSeconds, &stream);
    g_growingProcessors = false;
    EXPECT_TRUE(missing.empty());
    EXPECT_GE(g_processorLooks.load(), 2) << "the processors looked at more than once";
    EXPECT_EQ(stream.str() + out, steady);
}

TEST(ClassSummary, DaysBetweenDates) {
    const struct {
        int64_t stamp;
        int32_t date;
        int days;
    } cases[] = {
        {20261215090000, 20261222, 7}, {20261231235959, 20270101, 1},
        {20280228000000, 20280301, 2}, {20270228000000, 20270301, 1},
        {20261215090000, 20261215, 0}, {20261216000000, 20261215, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween(c.stamp, c.date), c.days) << c.stamp << ' ' << c.date;
}

TEST(ClassSummary, SortsByEveryColumnWithMissingFiguresLast) {
    const ClassFixture f;
    const Progress p = ReadProgress({f.tmp.Path("")});
    std::vector<ClassRow> rows = SummarizeClass(p, kMultiplication).rows;
    const auto names = [&] {
        std::string s;
        for (const ClassRow& r : rows)
            s += p.pupils[r.pupil] + ' ';
        return s;
    };
    const struct {
        int column;
        bool descending;
        const char* order;
    } cases[] = {
        {kColumnName, false, "Anna Ben "},     {kColumnName, true, "Ben Anna "},
        {kColumnDrills, false, "Ben Anna "},   {kColumnDrills, true, "Anna Ben "},
        {kColumnLast, false, "Ben Anna "},     {kColumnMean, false, "Anna Ben "},
        {kColumnMean, true, "Ben Anna "},      {kColumnWrong, true, "Ben Anna "},
        {kColumnTrend, false, "Anna Ben "},    {kColumnTrend, true, "Anna Ben "},
        {kColumnTable, false, "Ben Anna "},    {kColumnTable, true, "Ben Anna "},
        {kColumnTable + 1, true, "Anna Ben "},
    };
    for (const auto& c : cases) {
        SortClassRows(rows, c.column, c.descending);
        EXPECT_EQ(names(), c.order) << c.column << (c.descending ? " descending" : "");
    }
}

} // namespace
} // namespace pelmora
