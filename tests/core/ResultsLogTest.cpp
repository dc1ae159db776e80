/*
 * Checks how a drill's answers become a results log on disk and how they are read back. The writer
 * tests save into a temporary folder and compare bytes, file names and error texts, covering taken
 * names, two writers racing, a full disk and a folder closed to writing. The reader tests first
 * build their bytes by hand with Header, Record and Cut and hand them to Parse, so damaged input
 * needs no file; the last ones go through real paths and locks. Faults are injected with
 * SetReplaceFaultHook, and a test that sets the hook clears it again before it checks the outcome.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/File.h"
#include "results/ResultsLog.h"
#include "tests/support/Bytes.h"
#include "tests/support/Opened.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {
namespace {

using test::Ascii;
using test::Cat;
using test::Hex;
using test::ReadAll;
using test::TempDir;
using Status = ResultsLogRead::Status;

// Takes the year and the month as people write them and turns them into what std::tm counts: years
// from 1900 and months from 0, so 2002 and 3 become 102 and 2. The fields not named here stay
// zero.
std::tm At(int year, int mon, int day, int h, int m, int s) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

// Answers for problems 0 to 9 only: times 1000 to 1009 and orders 10 down to 1, so that time,
// order and index differ in each record and a mix-up of fields would show. The other records keep
// their default, which stands for a problem not asked.
AnswerRecords OneTableDrill() {
    AnswerRecords a{};
    for (int p = 0; p < 10; ++p) {
        a[static_cast<size_t>(p)].m_dwTime = 1000u + static_cast<uint32_t>(p);
        a[static_cast<size_t>(p)].m_nOrder = 10 - p;
    }
    // One wrong answer, in a record whose time is 1003 and whose order is 10 - 3 = 7; the byte
    // comparison of the layout test relies on these values.
    a[3].m_nWrong = 7;
    return a;
}

// Month, day, hour, minute and second all have one digit, so the file name shows whether each is
// padded to two: 20020305 090703.
const std::tm kMarch5 = At(2002, 3, 5, 9, 7, 3);

// The size adds up as 1 length byte, 36 characters of signature, 2 bytes of version and 2 of
// count, which makes 41; then 100 records of 14 bytes and 2 bytes of operation: 41 + 1400 + 2 =
// 1443.
TEST(ResultsLogWriter, WritesThe1443ByteLayoutUnderItsName) {
    TempDir tmp;
    const auto answers = OneTableDrill();
    ASSERT_EQ(WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil two", answers, kMarch5),
              std::nullopt);
    const std::string path = tmp.Path("results/20020305 090703 M pupil two");
    EXPECT_EQ(ResultsLogPath(ResultsFolder(tmp.Dir()), kMarch5, 1, "pupil two"), path);
    const auto bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), kResultsLogSize);
    // Hex 24 is 36, the length of the signature. Numbers are stored low byte first, so 02 00 is
    // version 2 and 64 00 is a count of 100.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 41),
              Cat({Hex("24"), Ascii("8AF65B21_E86C_11D4_9404_0010A4D12DCA"), Hex("02 00 64 00")}));
    // Record 3 (wrong 7, time 1003, order 7), then record 10: never asked.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 41 + 3 * 14, bytes.begin() + 41 + 4 * 14),
              Hex("02 00 EB 03 00 00 07 00 00 00 07 00 00 00"));
    // Ten of the record's 14 bytes: version 2, time 0 and a wrong answer of 00 00 00 80, which is
    // INT32_MIN. That value marks "no wrong answer", since 0 could be a number someone typed.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 41 + 10 * 14, bytes.begin() + 41 + 10 * 14 + 10),
              Hex("02 00 00 00 00 00 00 00 00 80"));
    // The operation comes last, after the records, and agrees with the M in the file name.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 2, bytes.end()), Hex("01 00"));

    // Reading the file back must give equal records for all the problems, the unasked ones
    // included.
    const auto back = ReadResultsLog(path);
    EXPECT_EQ(back.status, Status::Log);
    EXPECT_EQ(back.operation, 1);
    EXPECT_EQ(back.records, answers);
}

// Counts whatever lies directly in the folder, hidden names and subfolders too, so a temporary
// file left behind raises the number.
size_t Entries(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ResultsLogWriter, ATakenNameMovesTheLogToTheNextFreeSecond) {
    // Two drills of the same second: the first log stays as it was, the second takes 090704.
    TempDir tmp;
    // Not const, because the second log has to differ from the first for the test to tell which
    // one a file holds.
    auto answers = OneTableDrill();
    ASSERT_EQ(WriteResultsLog(ResultsFolder(tmp.Dir()), 3, "pupil", answers, kMarch5),
              std::nullopt);
    answers[0].m_nWrong = 99;
    // SaveResultsLog returns the path it finally used, which the caller cannot work out once the
    // wanted name is taken; WriteResultsLog gives back only the error.
    const SavedLog second = SaveResultsLog(ResultsFolder(tmp.Dir()), 3, "pupil", answers, kMarch5);
    ASSERT_EQ(second.error, std::nullopt);
    EXPECT_EQ(second.path, tmp.Path("results/20020305 090704 D pupil"));
    const auto first = ReadResultsLog(tmp.Path("results/20020305 090703 D pupil"));
    EXPECT_EQ(first.records, OneTableDrill()) << "the first log is never replaced";
    EXPECT_EQ(first.operation, 3);
    const auto back = ReadResultsLog(second.path);
    EXPECT_EQ(back.records[0].m_nWrong, 99);
    EXPECT_EQ(back.operation, 3);
    EXPECT_EQ(ReadAll(second.path).size(), kResultsLogSize);
    EXPECT_EQ(Entries(tmp.Path("results")), 2u);

    // The next second by the calendar, and past names taken by anything at all.
    const struct {
        const char* what;
        std::tm at;
        std::vector<std::string> taken; // planted under these names first
        const char* expected;
    } cases[] = {
        {"end of a minute",
         At(2002, 3, 5, 9, 7, 59),
         {"20020305 090759 M pupil"},
         "20020305 090800 M pupil"},
        {"end of a year",
         At(2002, 12, 31, 23, 59, 59),
         {"20021231 235959 M pupil"},
         "20030101 000000 M pupil"},
        {"end of February in a leap year",
         At(2004, 2, 29, 23, 59, 59),
         {"20040229 235959 M pupil"},
         "20040301 000000 M pupil"},
        {"a folder, then a text file",
         At(2002, 3, 5, 9, 7, 3),
         {"20020305 090703 M pupil/", "20020305 090704 M pupil"},
         "20020305 090705 M pupil"},
        {"another pupil's name is no obstacle",
         At(2002, 3, 5, 9, 7, 3),
         {"20020305 090703 M pupil two"},
         "20020305 090703 M pupil"},
    };
    // A fresh folder per case, so that names taken in one do not push the next to a later second.
    // Planted names that end in a slash become folders, the others small text files.
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir.Path("results"));
        for (const std::string& taken : c.taken) {
            if (taken.ends_with('/'))
                std::filesystem::create_directory(dir.Path("results/" + taken));
            else
                test::WriteAll(dir.Path("results/" + taken), Ascii("notes"));
        }
        const SavedLog saved = SaveResultsLog(ResultsFolder(dir.Dir()), 1, "pupil", answers, c.at);
        EXPECT_EQ(saved.error, std::nullopt) << c.what;
        EXPECT_EQ(saved.path, dir.Path(std::string("results/") + c.expected)) << c.what;
        EXPECT_EQ(ReadResultsLog(saved.path).status, Status::Log) << c.what;
        // What stood under the taken names must keep its bytes, even though it is no log at all.
        for (const std::string& taken : c.taken) {
            if (!taken.ends_with('/')) {
                EXPECT_EQ(ReadAll(dir.Path("results/" + taken)), Ascii("notes")) << c.what;
            }
        }
        // Exactly one entry more than was planted: the new log, with no temporary file beside it.
        EXPECT_EQ(Entries(dir.Path("results")), c.taken.size() + 1) << c.what;
    }
}

// Two copies that end at the same instant: both have written and synced their logs, and both
// link them to the same name at once. One link wins; the other copy finds the name taken and
// takes the next second. Neither log replaces the other.
TEST(ResultsLogWriter, TwoWritersAtTheSameInstantLoseNoLog) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.Path("results"));
    std::mutex mutex;
    std::condition_variable arrived;
    int atLink = 0;
    // The hook runs on both writer threads before a step is carried out; returning 0 lets the step
    // go on, an errno value makes it fail. Steps other than the link pass straight through, so
    // only the race for the name is staged.
    SetReplaceFaultHook([&](ReplaceStep step, size_t&) {
        if (step != ReplaceStep::Link)
            return 0;
        std::unique_lock lock(mutex);
        // The first link of each writer waits for the other's; a second attempt goes on.
        if (++atLink <= 2) {
            arrived.notify_all();
            // The test is for at least 2 and not for exactly 2: the losing writer may raise the
            // count to 3 before the first one wakes, and with an exact test the first would then
            // sleep for good.
            arrived.wait(lock, [&] { return atLink >= 2; });
        }
        return 0;
    });
    // One record differs, so each log can be matched to the writer that made it.
    auto other = OneTableDrill();
    other[5].m_nWrong = 55;
    SavedLog first, second;
    std::thread a([&] {
        first = SaveResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", OneTableDrill(), kMarch5);
    });
    std::thread b(
        [&] { second = SaveResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", other, kMarch5); });
    a.join();
    b.join();
    // Cleared only after both threads have ended, since they call it, and before the assertions,
    // since the hook refers to local variables of this test and must not outlive them if an
    // assertion returns early.
    SetReplaceFaultHook({});
    ASSERT_EQ(first.error, std::nullopt);
    ASSERT_EQ(second.error, std::nullopt);
    EXPECT_EQ(atLink, 3) << "two links at once, and one more for the copy that lost";
    // A set, because either thread may win the earlier second.
    const std::set<std::string> names{first.path, second.path};
    EXPECT_EQ(names, (std::set<std::string>{tmp.Path("results/20020305 090703 M pupil"),
                                            tmp.Path("results/20020305 090704 M pupil")}));
    // Each writer's reported path must hold that writer's own answers, whichever of the two names
    // it got.
    EXPECT_EQ(ReadResultsLog(first.path).records, OneTableDrill());
    EXPECT_EQ(ReadResultsLog(second.path).records, other);
    EXPECT_EQ(Entries(tmp.Path("results")), 2u) << "no temporary file left";
}

// The name stays in the file name as UTF-8, letter for letter; operation 0 gives the letter A.
TEST(ResultsLogWriter, NonAnsiNameKeepsItsLetters) {
    TempDir tmp;
    ASSERT_EQ(WriteResultsLog(ResultsFolder(tmp.Dir()), 0, "Łukasz", OneTableDrill(), kMarch5),
              std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(tmp.Path("results/20020305 090703 A Łukasz")));
}

TEST(ResultsLogWriter, FailuresAreReportedWithTheirCause) {
    TempDir tmp;
    const auto answers = OneTableDrill();
    const std::string missing = tmp.Path("no/such/folder");
    auto error = WriteResultsLog(missing, 1, "pupil", answers, kMarch5);
    ASSERT_TRUE(error);
    // The error names the full path of the log that was to be written, not just the folder that
    // does not exist.
    EXPECT_EQ(error->Text(),
              ResultsLogPath(missing, kMarch5, 1, "pupil") + " contains an invalid path.");

    // Disk full while the new log is written: reported, and no file is left behind.
    std::filesystem::create_directory(tmp.Path("results"));
    const std::string path = ResultsLogPath(ResultsFolder(tmp.Dir()), kMarch5, 1, "pupil");
    SetReplaceFaultHook(
        [](ReplaceStep step, size_t&) { return step == ReplaceStep::WriteTemporary ? ENOSPC : 0; });
    error = WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", answers, kMarch5);
    // Taken away at once, so that the saves further down meet a working disk again.
    SetReplaceFaultHook({});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text(), "Disk full while accessing " + path + ".");
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path("results"))) << "no 0-byte log, no temporary";

    // Held by another opener: the holder's bytes stay whole, and no lock is waited for, since
    // the new log goes to a name of its own.
    test::WriteAll(path, Hex("01 02 03"));
    // A read-only descriptor is enough for flock to take the exclusive lock. It is held until the
    // close below, so a save that waited for it would hang this test.
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const SavedLog beside = SaveResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", answers, kMarch5);
    EXPECT_EQ(beside.error, std::nullopt);
    EXPECT_EQ(beside.path,
              ResultsLogPath(ResultsFolder(tmp.Dir()), At(2002, 3, 5, 9, 7, 4), 1, "pupil"));
    EXPECT_EQ(ReadAll(path), Hex("01 02 03"));
    ::close(fd);
    // Removed so that the held file is the only entry again, which the count at the end of the
    // test relies on.
    std::filesystem::remove(beside.path);

    // A full disk under an existing log of that name leaves the old log whole; the new log,
    // which could not be written, is reported under the name it was to take first.
    SetReplaceFaultHook(
        [](ReplaceStep step, size_t&) { return step == ReplaceStep::SyncTemporary ? ENOSPC : 0; });
    error = WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", answers, kMarch5);
    SetReplaceFaultHook({});
    ASSERT_TRUE(error);
    // The injected ENOSPC comes back as cause 13, with the name kept apart from the text.
    EXPECT_EQ(error->cause, 13);
    EXPECT_EQ(error->fileName, path);
    EXPECT_EQ(ReadAll(path), Hex("01 02 03"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path("results")), {}), 1);
}

TEST(ResultsLogWriter, AFolderThatMayNotBeWrittenIsAccessDenied) {
    TempDir tmp;
    using std::filesystem::perms;
    std::filesystem::create_directory(tmp.Path("results"));
    // Others may pass through the outer folder but not list it; in results they may read and enter
    // but not write. The refusal therefore comes from results and not from the way to it.
    std::filesystem::permissions(tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::permissions(tmp.Path("results"), perms::owner_read | perms::owner_exec |
                                                          perms::others_read | perms::others_exec);
    // The body reports by its return value, with an empty text for success, and the assertions are
    // made out here. Where rights cannot be dropped, the reason arrives in skipped and the test is
    // skipped rather than failed.
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        const auto error =
            WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "other", AnswerRecords{}, kMarch5);
        const std::string expected = "Access to " +
                                     ResultsLogPath(ResultsFolder(tmp.Dir()), kMarch5, 1, "other") +
                                     " was denied.";
        if (!error)
            return "the log was written";
        return error->Text() == expected ? "" : error->Text();
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path("results")));
}

// Builds one record by hand. Version 1 has no order field and takes 2 + 4 + 4 = 10 bytes; from
// version 2 on the order makes it 14. For version 1 the order argument is ignored.
std::vector<uint8_t> Record(uint16_t version, uint32_t time, int32_t wrong, int32_t order) {
    ArchiveWriter ar;
    ar << version << time << wrong;
    if (version >= 2)
        ar << order;
    return ar.Bytes();
}

// The start of a log: the signature with its length in front, then the version. Another signature
// can be given to imitate a different kind of file.
std::vector<uint8_t> Header(uint16_t version, std::string_view signature = kResultsLogSignature) {
    ArchiveWriter ar;
    ar << signature << version;
    return ar.Bytes();
}

// Drops the last n bytes; n must not be more than the size, or the subtraction wraps round to a
// huge length.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t n) {
    bytes.resize(bytes.size() - n);
    return bytes;
}

// Reads from memory, so the reader tests can try byte sequences without making files.
ResultsLogRead Parse(const std::vector<uint8_t>& bytes) {
    MemorySource source(bytes);
    return ParseResultsLog(source);
}

TEST(ResultsLogReader, VersionsAndCounts) {
    // Version 0: nothing follows.
    EXPECT_EQ(Parse(Header(0)).status, Status::NoRecords);
    // Version 1: records with version 1 words, no operation word: multiplication.
    auto v1 = Cat({Header(1), Hex("02 00"), Record(1, 500, 3, 0), Record(2, 600, INT32_MIN, 9)});
    // The file says version 1, yet its second record is of version 2 and its order 9 is read: the
    // form of a record follows its own version word, not that of the file.
    auto read = Parse(v1);
    EXPECT_EQ(read.status, Status::Log);
    EXPECT_EQ(read.operation, 1);
    EXPECT_EQ(read.records[0].m_dwTime, 500u);
    EXPECT_EQ(read.records[0].m_nWrong, 3);
    EXPECT_EQ(read.records[1].m_nOrder, 9);
    EXPECT_EQ(read.records[2], CAnswerInfo{}) << "beyond the count: unanswered";
    // Version 2 with operation 0, and a version above 2 read the same way; bytes after it ignored.
    for (uint16_t version : {2, 3, 700}) {
        // The operation is 0 here because a version 1 file, which has no operation word, counts as
        // 1; a reader that skipped the word and fell back on that would be noticed.
        read = Parse(
            Cat({Header(version), Hex("01 00"), Record(2, 5, INT32_MIN, 1), Hex("00 00 FF")}));
        EXPECT_EQ(read.status, Status::Log) << version;
        EXPECT_EQ(read.operation, 0) << version;
    }
    // More than 100 records: the first 100 are kept, the rest read past.
    std::vector<uint8_t> many = Cat({Header(2), Hex("66 00")});
    // Hex 66 is 102 records, with times 1 to 102, so record 99 must hold 100. The operation word
    // stands behind the last record and comes out as 2 only if the two surplus records are read
    // past.
    for (int i = 0; i < 102; ++i)
        many = Cat({many, Record(2, static_cast<uint32_t>(i + 1), INT32_MIN, 0)});
    many = Cat({many, Hex("02 00")});
    read = Parse(many);
    EXPECT_EQ(read.status, Status::Log);
    EXPECT_EQ(read.records[99].m_dwTime, 100u);
    EXPECT_EQ(read.operation, 2);
}

// The line drawn here: without the right signature a file is no log, and with it a file that ends
// early or has an unknown record version is damaged. An operation outside 0 to 3 makes it no log
// either, although everything before it could be read.
TEST(ResultsLogReader, DamagedAndForeignFiles) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        Status status;
    } cases[] = {
        {"empty file", {}, Status::NotALog},
        {"text file", Ascii("These are my notes.\n"), Status::NotALog}, // 'T' is no 36
        {"text file with a short first byte", Ascii("\x05notes and more"), Status::NotALog},
        {"hall of fame signature", Header(1, "8AF65B29_E86C_11D4_9404_0010A4D12DCA"),
         Status::NotALog},
        {"signature in lower case", Header(2, "8af65b21_e86c_11d4_9404_0010a4d12dca"),
         Status::NotALog},
        {"cut in the version", Cut(Header(2), 1), Status::Damaged},
        {"cut in the records", Cat({Header(2), Hex("64 00"), Record(2, 1, 1, 1), Hex("02 00 01")}),
         Status::Damaged},
        {"no operation word", Cat({Header(2), Hex("01 00"), Record(2, 1, 1, 1)}), Status::Damaged},
        {"record version 3", Cat({Header(2), Hex("01 00"), Record(3, 1, 1, 1), Hex("00 00")}),
         Status::Damaged},
        {"operation 4", Cat({Header(2), Hex("01 00"), Record(2, 1, 1, 1), Hex("04 00")}),
         Status::NotALog},
        {"absurd signature length", Hex("FF FF FF FF FF FF 7F"), Status::NotALog},
        {"signature cut short", Cut(Header(2), 20), Status::NotALog},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.bytes).status, c.status) << c.what;
}

TEST(ResultsLogReader, FilesThatCannotBeOpened) {
    TempDir tmp;
    EXPECT_EQ(ReadResultsLog(tmp.Path("missing")).status, Status::CannotOpen);
    EXPECT_EQ(ReadResultsLog(tmp.Dir()).status, Status::CannotOpen) << "a folder";
    const std::string fifo = tmp.Path("fifo");
    // Opening a pipe for reading normally blocks until someone writes, and nobody writes to this
    // one, so a reader that opened it in the ordinary way would stop the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto read = ReadResultsLog(fifo);
    EXPECT_EQ(read.status, Status::CannotOpen) << "a pipe is refused at once, no hang";
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->Text(), "Access to " + fifo + " was denied.");
}

// A reader that finds a log held waits, and if the holder renamed a new log over the name
// meanwhile, it reads that one, not the old file it had opened: also when the old file keeps a
// second name, so that it still has a link after the rename.
TEST(ResultsLogReader, AWaitingReaderReadsTheLogThatReplacedTheOneItOpened) {
    for (const bool secondName : {false, true}) {
        TempDir tmp;
        const std::string path = tmp.Path("20261218 101500 M Anna");
        test::WriteAll(path, EncodeResultsLog(OneTableDrill(), 1));
        if (secondName)
            std::filesystem::create_hard_link(path, tmp.Path("copy"));
        // A flock belongs to the open file, not to the process, so this lock also holds up readers
        // in the same process that open the path for themselves.
        const int held = ::open(path.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const int folder = ::open(tmp.Path("").c_str(), O_RDONLY | O_DIRECTORY);
        ResultsLogRead byPath, byName;
        // One reader goes by the full path, the other by the name within an open folder; both ways
        // have to notice the exchange.
        std::thread readers([&] {
            std::thread other(
                [&] { byName = ReadResultsLog(folder, "20261218 101500 M Anna", path); });
            byPath = ReadResultsLog(path);
            other.join();
        });
        // Both readers have the old file open, beside this thread's held descriptor.
        EXPECT_TRUE(test::WaitForDescriptors(::getpid(), path, 3));
        // The old log holds operation 1 and the new one 3, so the operation tells which file was
        // read. The rename comes before the close that releases the lock; the other way round, a
        // reader could rightly return the old log.
        test::WriteAll(tmp.Path("newer"), EncodeResultsLog(OneTableDrill(), 3));
        std::filesystem::rename(tmp.Path("newer"), path);
        ::close(held);
        readers.join();
        ::close(folder);
        for (const ResultsLogRead* read : {&byPath, &byName}) {
            EXPECT_EQ(read->status, Status::Log) << secondName;
            EXPECT_EQ(read->operation, 3) << "the new log, second name: " << secondName;
        }
    }
}

} // namespace
} // namespace pelmora
