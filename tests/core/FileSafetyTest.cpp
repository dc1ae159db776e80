// The data files against what an adversary or bad luck does to them: copies finishing at the
// same instant, a writer killed or the power cut at any point, links and odd files planted
// under their names, and sparse files that claim gigabytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"
#include "tests/support/Bytes.h"
#include "tests/support/Noon.h"
#include "tests/support/Opened.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {

void PrintTo(const TopTenEntry& e, std::ostream* os) {
    *os << e.score << " " << e.name;
}

namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::TempDir;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs f in a child process; its result is the child's exit status.
template <class F> int InChild(F f) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(f());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

bool ExitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// Removes the temporary files that a killed writer leaves; each must be a hidden dot-file.
int RemoveLeftovers(const std::string& folder) {
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kTemporaryPrefix, 0) == 0) {
            fs::remove(entry.path());
            ++removed;
        }
    }
    return removed;
}

std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<TopTenEntry> Ranked(std::vector<TopTenEntry> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.score < b.score; });
    if (list.size() > kTopTenSize)
        list.resize(kTopTenSize);
    return list;
}

// A list of long names outside the code page: with names of 480 bytes its file spans 5 KB.
std::vector<TopTenEntry> WideList(int count, int32_t first, size_t nameBytes) {
    std::vector<TopTenEntry> list;
    for (int i = 0; i < count; ++i) {
        std::string name = "Łukasz " + std::to_string(i) + " ";
        while (name.size() < nameBytes)
            name += "ŁŻ";
        list.push_back({first + 1000 * i, name});
    }
    return list;
}

AnswerRecords Answers(uint32_t base) {
    AnswerRecords a{};
    for (size_t p = 0; p < a.size(); ++p) {
        a[p].m_dwTime = base + static_cast<uint32_t>(p);
        a[p].m_nOrder = static_cast<int32_t>(100 - p);
    }
    return a;
}

using test::Noon;

// Where a log of noon goes when noon's name is taken.
std::string NextSecondLog(const std::string& folder) {
    std::tm next = Noon();
    next.tm_sec = 1;
    return ResultsLogPath(folder, next, 1, "pupil");
}

// One writer of each kind, from a known old file to a known new one. A list is replaced under
// its name; a log never replaces one: where the name is taken it goes to the next second's.
struct Writer {
    const char* what;
    std::string path;
    std::optional<std::vector<uint8_t>> oldBytes; // none: the file does not exist yet
    std::vector<uint8_t> newBytes;
    std::function<void()> write;
    std::string newPath{}; // where the new bytes go; empty: path
    ReplaceStep commit = ReplaceStep::Rename;
    const std::string& NewPath() const { return newPath.empty() ? path : newPath; }
};

std::vector<Writer> Writers(const TempDir& tmp, size_t nameBytes) {
    const std::string dir = ResultsFolder(tmp.Dir());
    const auto stored = WideList(10, 2000, nameBytes);
    std::vector<TopTenEntry> placed = stored;
    placed.insert(placed.begin(), {1000, "new"});
    placed.pop_back();
    const std::string log = ResultsLogPath(dir, Noon(), 1, "pupil");
    std::tm second = Noon();
    second.tm_sec = 1;
    const auto write = [dir](const AnswerRecords& a) {
        return [dir, a] { WriteResultsLog(dir, 1, "pupil", a, Noon()); };
    };
    return {
        {"top ten of long wide names", HallOfFamePath(dir, 'M', 0x3FF), EncodeTopTen(stored),
         EncodeTopTen(placed), [dir] { UpdateTopTen(dir, 'M', 0x3FF, "new", 1000); }},
        {"log beside a log of the same second", log, EncodeResultsLog(Answers(500), 1),
         EncodeResultsLog(Answers(900), 1), write(Answers(900)),
         ResultsLogPath(dir, second, 1, "pupil"), ReplaceStep::Link},
        {"first log of its name",
         log,
         std::nullopt,
         EncodeResultsLog(Answers(900), 1),
         write(Answers(900)),
         {},
         ReplaceStep::Link},
    };
}

void Restore(const Writer& w) {
    RemoveLeftovers(fs::path(w.path).parent_path().string());
    if (w.oldBytes)
        test::WriteAll(w.path, *w.oldBytes);
    else
        fs::remove(w.path);
    if (w.NewPath() != w.path)
        fs::remove(w.NewPath());
}

// What a reader finds: the old file or the new one, whole; the file's bytes, or none.
std::optional<std::vector<uint8_t>> Found(const std::string& path) {
    if (!fs::exists(fs::symlink_status(path)))
        return std::nullopt;
    return ReadAll(path);
}

// What the folder holds after a writer: the old state or the new one, each whole, or neither.
enum class Seen { Old, New, Torn };
Seen Look(const Writer& w) {
    if (w.NewPath() == w.path) {
        const auto found = Found(w.path);
        return found == w.oldBytes ? Seen::Old : found == w.newBytes ? Seen::New : Seen::Torn;
    }
    if (Found(w.path) != w.oldBytes)
        return Seen::Torn; // the old log is never touched
    const auto found = Found(w.NewPath());
    return !found ? Seen::Old : found == w.newBytes ? Seen::New : Seen::Torn;
}

// Twenty copies ending a drill of the same pupil at the same instant, as the drill window ends
// one: each log under a name of its own, each score in the list.
TEST(FileSafety, TwentyCopiesAtOnceLoseNoScoreAndNoLog) {
    constexpr int kCopies = 20;
    constexpr int kRounds = 10;
    // The locks are under test here, not the disk: in memory, where a sync costs nothing, a
    // disk kept busy by other work cannot make a copy wait past its two seconds.
    const fs::path memory =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    for (int round = 0; round < kRounds; ++round) {
        TempDir tmp(memory);
        fs::create_directory(tmp.Path("results"));
        const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
        std::vector<TopTenEntry> all;
        for (int i = 1; i <= 5; ++i)
            all.push_back({10000 * i + round, "stored" + std::to_string(i)});
        test::WriteAll(path, EncodeTopTen(all));

        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> copies;
        for (int c = 0; c < kCopies; ++c) {
            const int32_t score = 1500 + 3000 * c + round; // never ties a stored score
            all.push_back({score, "copy" + std::to_string(c)});
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(start[1]);
                char go;
                (void)!::read(start[0], &go, 1); // all start when the pipe closes
                const auto log = WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil",
                                                 Answers(1000u + static_cast<uint32_t>(c)), Noon());
                const auto result =
                    UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, all.back().name, score);
                // 0: placed and reported fine; 1: not placed; 2: an error was reported.
                ::_exit(log || result.error ? 2 : result.newIndex ? 0 : 1);
            }
            copies.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);
        const auto expected = Ranked(all);
        for (size_t c = 0; c < copies.size(); ++c) {
            int status = 0;
            ::waitpid(copies[c], &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), 2) << "copy " << c << " was refused in round " << round;
            const bool ranks =
                std::find(expected.begin(), expected.end(), all[5 + c]) != expected.end();
            if (ranks) {
                EXPECT_EQ(WEXITSTATUS(status), 0) << "copy " << c << " ranks, so it was placed";
            }
        }
        const auto stored = ReadTopTenFile(path);
        EXPECT_EQ(stored.error, std::nullopt);
        EXPECT_EQ(stored.entries, expected) << "round " << round;
        // The logs of noon and the 19 seconds after it, each copy's own.
        std::vector<std::string> expectedNames;
        std::set<uint32_t> logsOf;
        for (int second = 0; second < kCopies; ++second) {
            std::tm at = Noon();
            at.tm_sec = second;
            const std::string log = ResultsLogPath(ResultsFolder(tmp.Dir()), at, 1, "pupil");
            expectedNames.push_back(fs::path(log).filename().string());
            logsOf.insert(ReadResultsLog(log).records[0].m_dwTime);
        }
        expectedNames.push_back("Mtables3ff.dat");
        std::sort(expectedNames.begin(), expectedNames.end());
        EXPECT_EQ(Listing(tmp.Path("results")), expectedNames) << "round " << round;
        EXPECT_EQ(logsOf.size(), size_t{kCopies}) << "every copy's own log, round " << round;
    }
}

TEST(FileSafety, AWaitingCopyReadsTheListThatReplacedTheOneItOpened) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    test::WriteAll(path, EncodeTopTen({{5000, "old"}}));
    // This process holds the old file, as a copy in the middle of its update would.
    const int held = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t waiter = ::fork();
    if (waiter == 0) {
        ::close(held); // the lock belongs to the parent's copy alone
        const auto result = UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "waiter", 3000);
        ::_exit(result.error ? 1 : 0);
    }
    // The waiter has the old file open (beside this process's): it waits for its lock.
    EXPECT_TRUE(test::WaitForDescriptors(waiter, path, 1));
    const std::string newer = tmp.Path("results/newer");
    test::WriteAll(newer, EncodeTopTen({{1000, "holder"}, {5000, "old"}}));
    fs::rename(newer, path);
    ::close(held);
    int status = 0;
    ::waitpid(waiter, &status, 0);
    EXPECT_TRUE(ExitedWith(status, 0));
    EXPECT_EQ(ReadTopTenFile(path).entries,
              (std::vector<TopTenEntry>{{1000, "holder"}, {3000, "waiter"}, {5000, "old"}}));
}

TEST(FileSafety, LocksAreWaitedForAndReadersShare) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    test::WriteAll(path, EncodeTopTen({{5000, "old"}}));
    // A reader's shared lock lets other readers in at once.
    const int reader = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadTopTenFile(path).entries.size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
    // A writer waits until the holder lets go, well within its two seconds. The holder, which
    // shares the reader's lock, lets go once the writer has the file open: once this process,
    // its own reader closed, has a descriptor on the file again.
    int closed[2];
    ASSERT_EQ(::pipe(closed), 0);
    const pid_t writer = ::getpid();
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(closed[1]);
        char byte;
        const bool told = ::read(closed[0], &byte, 1) == 1;
        ::_exit(told && test::WaitForDescriptors(writer, path, 1) ? 0 : 1);
        // the shared lock goes with the process's last descriptor
    }
    ::close(closed[0]);
    ::close(reader);
    ASSERT_EQ(::write(closed[1], "c", 1), 1);
    ::close(closed[1]);
    const auto result = UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "new", 1000);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.newIndex, std::optional<size_t>(0));
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(ExitedWith(status, 0)) << "the holder saw the writer open the file";
}

TEST(FileSafety, AWriterKilledAtAnyInstantLeavesTheOldFileOrTheNew) {
    std::mt19937 random(20261218);
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    for (const Writer& w : Writers(tmp, 480)) {
        // How long a whole write takes here, from fork to exit: the kills spread over it.
        Restore(w);
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) {
            Restore(w);
            ASSERT_TRUE(ExitedWith(InChild([&] {
                                       w.write();
                                       return 0;
                                   }),
                                   0));
        }
        ASSERT_EQ(Look(w), Seen::New) << w.what;
        const auto span = (std::chrono::steady_clock::now() - begin) / 5 * 3 / 2;
        int oldSeen = 0, newSeen = 0, leftovers = 0;
        for (int kill = 0; kill < 150; ++kill) {
            Restore(w);
            const pid_t pid = ::fork();
            if (pid == 0) {
                w.write();
                ::_exit(0);
            }
            const auto at = std::chrono::steady_clock::now() +
                            std::uniform_int_distribution<int64_t>(0, span.count())(random) *
                                std::chrono::steady_clock::duration(1);
            while (std::chrono::steady_clock::now() < at) {
            }
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            const Seen seen = Look(w);
            if (seen == Seen::Old)
                ++oldSeen;
            else if (seen == Seen::New)
                ++newSeen;
            else
                ADD_FAILURE() << w.what << ": torn after a kill at " << kill << ", "
                              << (Found(w.NewPath()) ? Found(w.NewPath())->size() : 0) << " bytes";
            leftovers += RemoveLeftovers(tmp.Path("results"));
        }
        std::cout << w.what << ": " << oldSeen << " old, " << newSeen << " new, " << leftovers
                  << " hidden temporary files left by the kills\n";
    }
}

TEST(FileSafety, APowerCutAfterAnyPrefixOfTheNewBytesLeavesTheOldFile) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    for (const Writer& w : Writers(tmp, 100)) {
        // The order that makes it safe: every byte synced before the rename, which is the
        // commit, and the folder synced after it.
        Restore(w);
        std::vector<ReplaceStep> steps;
        SetReplaceFaultHook([&](ReplaceStep step, size_t&) {
            if (steps.empty() || steps.back() != step)
                steps.push_back(step);
            return 0;
        });
        w.write();
        SetReplaceFaultHook({});
        EXPECT_EQ(steps,
                  (std::vector<ReplaceStep>{ReplaceStep::WriteTemporary, ReplaceStep::SyncTemporary,
                                            w.commit, ReplaceStep::SyncFolder}))
            << w.what;
        // The power goes after any prefix of the new bytes has reached the disk (the model of
        // an unsynced write): the name still holds the old file, whole. Every prefix is cut
        // in this process (the write stops there); a spread of them also by a process dying
        // there, which leaves its temporary file as a power cut would.
        const size_t size = w.newBytes.size();
        for (size_t prefix = 0; prefix <= size; ++prefix) {
            Restore(w);
            size_t budget = prefix;
            SetReplaceFaultHook([&](ReplaceStep step, size_t& chunk) {
                if (step != ReplaceStep::WriteTemporary || budget == 0)
                    return EIO;
                chunk = std::min(chunk, budget);
                budget -= chunk;
                return 0;
            });
            w.write();
            SetReplaceFaultHook({});
            ASSERT_EQ(Look(w), Seen::Old) << w.what << ", prefix " << prefix;
            if (prefix % (size / 40 + 1) != 0 && prefix != size)
                continue;
            Restore(w);
            const int status = InChild([&] {
                budget = prefix;
                SetReplaceFaultHook([&](ReplaceStep step, size_t& chunk) {
                    if (step != ReplaceStep::WriteTemporary || budget == 0)
                        ::_exit(0);
                    chunk = std::min(chunk, budget);
                    budget -= chunk;
                    return 0;
                });
                w.write();
                return 1;
            });
            ASSERT_TRUE(ExitedWith(status, 0));
            ASSERT_EQ(Look(w), Seen::Old) << w.what << ", died after " << prefix;
        }
        // Cut at each step after the bytes: the old file until the rename, the new one after.
        for (const auto& [step, expectNew] :
             {std::pair{ReplaceStep::SyncTemporary, false}, std::pair{w.commit, false},
              std::pair{ReplaceStep::SyncFolder, true}}) {
            Restore(w);
            const int status = InChild([&, step = step] {
                SetReplaceFaultHook([&](ReplaceStep at, size_t&) {
                    if (at == step)
                        ::_exit(0);
                    return 0;
                });
                w.write();
                return 1;
            });
            ASSERT_TRUE(ExitedWith(status, 0));
            EXPECT_EQ(Look(w), expectNew ? Seen::New : Seen::Old)
                << w.what << ", step " << static_cast<int>(step);
        }
        // A failure at any step (not a crash) leaves the old file and no temporary file.
        for (const ReplaceStep step :
             {ReplaceStep::WriteTemporary, ReplaceStep::SyncTemporary, w.commit}) {
            Restore(w);
            SetReplaceFaultHook([step](ReplaceStep at, size_t&) { return at == step ? EIO : 0; });
            w.write();
            SetReplaceFaultHook({});
            EXPECT_EQ(Look(w), Seen::Old) << w.what << ", failed " << int(step);
            EXPECT_EQ(RemoveLeftovers(tmp.Path("results")), 0)
                << w.what << ", failed " << int(step);
        }
    }
}

TEST(FileSafety, FailuresAreReportedAndLoseNothing) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    test::WriteAll(path, EncodeTopTen({{5000, "old"}}));
    SetReplaceFaultHook(
        [](ReplaceStep step, size_t&) { return step == ReplaceStep::SyncTemporary ? EIO : 0; });
    const auto fame = UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "new", 1000);
    const auto log = WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", Answers(500), Noon());
    SetReplaceFaultHook({});
    ASSERT_TRUE(fame.error);
    EXPECT_EQ(fame.error->Text(),
              "A hardware I/O error was reported while accessing " + path + ".");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->cause, 10);
    EXPECT_EQ(Listing(tmp.Path("results")), std::vector<std::string>{"Mtables3ff.dat"})
        << "no 0-byte log, no temporary file";
    EXPECT_EQ(ReadTopTenFile(path).entries, (std::vector<TopTenEntry>{{5000, "old"}}));
}

TEST(FileSafety, AReplacedFileKeepsItsPermissions) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string folder = ResultsFolder(tmp.Dir());
    const std::string fame = HallOfFamePath(folder, 'M', 0x3FF);
    const std::string log = ResultsLogPath(folder, Noon(), 1, "pupil");
    for (const std::string& path : {fame, log})
        test::WriteAll(path, {1, 2, 3});
    fs::permissions(fame, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all);
    fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(UpdateTopTen(folder, 'M', 0x3FF, "new", 1000).error, std::nullopt);
    // A log is never replaced: the old one keeps its bytes and permissions, the new is beside it.
    const SavedLog saved = SaveResultsLog(folder, 1, "pupil", Answers(500), Noon());
    ASSERT_EQ(saved.error, std::nullopt);
    EXPECT_NE(saved.path, log);
    EXPECT_EQ(ReadAll(log), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(fs::status(fame).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all);
    EXPECT_EQ(fs::status(log).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A class's list belongs to the class's group, so that every pupil may update it. A pupil's
// update must not hand it to the pupil's own group, which would lock the others out.
TEST(FileSafety, AReplacedFileKeepsItsGroup) {
    gid_t group = 4242; // root may give any group
    if (::geteuid() != 0) {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups.resize(static_cast<size_t>(
            std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
        const auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end())
            GTEST_SKIP() << "this user is in no second group";
        group = *other;
    }
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string folder = ResultsFolder(tmp.Dir());
    const std::string fame = HallOfFamePath(folder, 'M', 0x3FF);
    const std::string log = ResultsLogPath(folder, Noon(), 1, "pupil");
    for (const std::string& path : {fame, log}) {
        test::WriteAll(path, {1, 2, 3});
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    }
    ASSERT_EQ(UpdateTopTen(folder, 'M', 0x3FF, "new", 1000).error, std::nullopt);
    ASSERT_NE(SaveResultsLog(folder, 1, "pupil", Answers(500), Noon()).path, log);
    EXPECT_EQ(ReadAll(log), (std::vector<uint8_t>{1, 2, 3})) << "the old log is never replaced";
    for (const std::string& path : {fame, log}) {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, group) << path;
        EXPECT_EQ(st.st_mode & 07777, 0664u) << path;
    }
}

// Things planted under a data file's name. Each is refused with "Access to ... was denied.",
// for readers and writers alike, and nothing it leads to is read or changed.
TEST(FileSafety, LinksDevicesPipesAndFoldersUnderTheNameAreRefused) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string outside = tmp.Path("outside.dat");
    const auto outsideBytes = EncodeTopTen({{1, "not ours"}});
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
    } planted[] = {
        {"link to a file outside", [&](const std::string& p) { fs::create_symlink(outside, p); }},
        {"link to /dev/null", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
        {"link to nowhere",
         [&](const std::string& p) { fs::create_symlink(tmp.Path("nowhere"), p); }},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"socket",
         [](const std::string& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(p.size(), sizeof address.sun_path);
             p.copy(address.sun_path, p.size());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(s);
         }},
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    const std::string fame = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    const std::string log = ResultsLogPath(ResultsFolder(tmp.Dir()), Noon(), 1, "pupil");
    for (const auto& p : planted) {
        test::WriteAll(outside, outsideBytes);
        const auto denied = [](const std::string& path) {
            return std::optional<ErrorReport>(ErrorReport{ErrorReport::Kind::File, 5, path});
        };
        p.plant(fame);
        EXPECT_EQ(UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "new", 1000).error,
                  denied(fame))
            << p.what;
        EXPECT_EQ(ReadTopTenFile(fame).error, denied(fame)) << p.what;
        fs::remove(fame);
        // A log does not go where the planted name leads: it takes the next second's name.
        p.plant(log);
        const SavedLog saved =
            SaveResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", Answers(500), Noon());
        EXPECT_EQ(saved.error, std::nullopt) << p.what;
        EXPECT_EQ(saved.path, NextSecondLog(ResultsFolder(tmp.Dir()))) << p.what;
        EXPECT_EQ(ReadResultsLog(saved.path).status, ResultsLogRead::Status::Log) << p.what;
        fs::remove(saved.path);
        const auto read = ReadResultsLog(log);
        EXPECT_EQ(read.status, ResultsLogRead::Status::CannotOpen) << p.what;
        EXPECT_EQ(read.error, denied(log)) << p.what;
        fs::remove(log);
        EXPECT_EQ(ReadAll(outside), outsideBytes) << p.what << ": the file outside is untouched";
        EXPECT_FALSE(fs::exists(tmp.Path("nowhere"))) << p.what;
        EXPECT_TRUE(fs::is_empty(tmp.Path("results"))) << p.what;
    }
}

TEST(FileSafety, AResultsFolderThatIsALinkKeepsWorking) {
    TempDir tmp;
    TempDir shared; // a class's shared folder
    fs::create_directory_symlink(shared.Dir(), tmp.Path("results"));
    EXPECT_EQ(UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "new", 1000).error, std::nullopt);
    EXPECT_EQ(WriteResultsLog(ResultsFolder(tmp.Dir()), 1, "pupil", Answers(500), Noon()),
              std::nullopt);
    EXPECT_EQ(ReadTopTenFile(shared.Path("Mtables3ff.dat")).entries,
              (std::vector<TopTenEntry>{{1000, "new"}}));
    EXPECT_EQ(ReadResultsLog(ResultsLogPath(ResultsFolder(tmp.Dir()), Noon(), 1, "pupil")).status,
              ResultsLogRead::Status::Log);
}

// A class's hand-in folder: pupils may put files in it and open them by name, but not list it,
// so it cannot be opened for its sync. What was saved is in place and is not reported as lost.
TEST(FileSafety, AFolderThatMayNotBeListedStillSavesWithoutAnError) {
    TempDir tmp;
    const std::string folder = ResultsFolder(tmp.Dir());
    fs::create_directory(folder);
    using fs::perms;
    fs::permissions(tmp.Path(""), perms::owner_all | perms::others_exec);
    fs::permissions(folder, perms::owner_write | perms::owner_exec | perms::others_write |
                                perms::others_exec);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        if (const auto fame = UpdateTopTen(folder, 'M', 0x3FF, "new", 1000).error)
            return fame->Text();
        if (const auto log = WriteResultsLog(folder, 1, "pupil", Answers(500), Noon()))
            return log->Text();
        if (ReadTopTenFile(HallOfFamePath(folder, 'M', 0x3FF)).entries !=
            std::vector<TopTenEntry>{{1000, "new"}})
            return "the list was not saved";
        return "";
    });
    fs::permissions(folder, perms::owner_all);
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(ReadResultsLog(ResultsLogPath(folder, Noon(), 1, "pupil")).status,
              ResultsLogRead::Status::Log);
    EXPECT_EQ(RemoveLeftovers(folder), 0);
}

// Class folders in which the folder refuses the replacement but the files may be written:
// rewritten in place, the pupils' scores are still saved. A log is never rewritten in place:
// it is a new file, saved only where the pupils may add one.
struct RefusingFolder {
    const char* what;
    std::function<void(const TempDir&)> make;
    std::vector<TopTenEntry> stored; // the list the folder starts with; empty: none
    bool newFiles;                   // pupils may add files to it
};

std::vector<RefusingFolder> RefusingFolders() {
    return {
        {"sticky folder open to all", // each file is its first writer's, renamed over by none
         [](const TempDir& tmp) {
             fs::create_directory(tmp.Path("results"));
             for (const std::string& folder : {tmp.Path(""), tmp.Path("results")})
                 ::chmod(folder.c_str(), 01777);
         },
         {},
         true},
        {"teacher's folder with a list and a log that all may write",
         [](const TempDir& tmp) {
             const std::string folder = ResultsFolder(tmp.Dir());
             fs::create_directory(folder);
             // Long names, which the pupils' scores push out: the list gets shorter.
             test::WriteAll(HallOfFamePath(folder, 'M', 0x3FF),
                            EncodeTopTen(WideList(10, 2000, 40)));
             test::WriteAll(ResultsLogPath(folder, Noon(), 1, "pupil"),
                            EncodeResultsLog(Answers(100), 1));
             for (const std::string& path :
                  {HallOfFamePath(folder, 'M', 0x3FF), ResultsLogPath(folder, Noon(), 1, "pupil")})
                 ::chmod(path.c_str(), 0666);
             for (const std::string& path : {tmp.Path(""), folder})
                 ::chmod(path.c_str(), 0755);
         },
         WideList(10, 2000, 40), false},
    };
}

// What a pupil does at the end of a drill, as user, with a umask that lets others write.
// Where no file may be added, the log is refused with "Access ... denied." under its own name.
std::string FinishDrill(const std::string& folder, const TopTenEntry& score, uint32_t answers,
                        mode_t umask, bool newFiles) {
    ::umask(umask);
    if (const auto fame = UpdateTopTen(folder, 'M', 0x3FF, score.name, score.score).error)
        return fame->Text();
    const auto log = WriteResultsLog(folder, 1, "pupil", Answers(answers), Noon());
    if (newFiles)
        return log ? log->Text() : "";
    if (log != ErrorReport{ErrorReport::Kind::File, 5, ResultsLogPath(folder, Noon(), 1, "pupil")})
        return "the log: " + (log ? log->Text() : "saved");
    return "";
}

// A setting of the kernel's (a file under /proc/sys), changed for a while. It is the machine's,
// so the old value must come back even when the test process is killed, as ctest's timeout
// kills it: with SIGKILL, and every process below it. A guard process outside that tree,
// started before the change, waits for the end of a pipe that only the test's processes hold,
// and then writes the old value back unless told that it is back already. The setting is
// locked while it is changed, by the guard too until it is done, so that another suite on
// this machine neither changes it meanwhile nor takes the changed value for the old one.
class KernelSetting {
public:
    KernelSetting(const std::string& path, const std::string& value) : m_path(path) {
        m_lock = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0)
            return;
        std::ifstream in(path);
        if (!(in >> m_old) || !StartGuard())
            return;
        std::ofstream out(path);
        m_set = bool(out << value << '\n' << std::flush);
    }
    ~KernelSetting() {
        const bool restored = !m_set || bool(std::ofstream(m_path) << m_old << '\n' << std::flush);
        if (m_alive >= 0) {
            if (restored)
                (void)!::write(m_alive, "r", 1); // the guard has nothing left to do
            ::close(m_alive);
        }
        if (m_lock >= 0)
            ::close(m_lock);
    }
    KernelSetting(const KernelSetting&) = delete;
    KernelSetting& operator=(const KernelSetting&) = delete;
    bool Set() const { return m_set; }

private:
    bool StartGuard() {
        int alive[2];
        if (::pipe2(alive, O_CLOEXEC) != 0)
            return false;
        const std::string restore = m_old + "\n";
        const pid_t middle = ::fork();
        if (middle == 0) {
            // The guard's parent ends at once: orphaned, it is no descendant of the test's. Its
            // new session is made before the guard exists, so that a kill of the test's process
            // group, however soon, cannot reach the guard.
            ::setsid();
            const pid_t guard = ::fork();
            if (guard == 0)
                Guard(alive[0], alive[1], restore);
            ::_exit(guard > 0 ? 0 : 1);
        }
        ::close(alive[0]);
        int status = 0;
        if (middle < 0 || ::waitpid(middle, &status, 0) != middle || !ExitedWith(status, 0)) {
            ::close(alive[1]);
            return false;
        }
        m_alive = alive[1];
        return true;
    }

    // Only calls that are safe in the child of a process that may have threads.
    [[noreturn]] void Guard(int alive, int writeEnd, const std::string& restore) {
        ::setsid(); // no terminal's Ctrl+C or hang-up reaches it
        ::close(writeEnd);
        // The output of the test goes to ctest through a pipe, which must close with the test.
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(null, fd);
        const int keep[] = {std::min(alive, m_lock), std::max(alive, m_lock)};
        unsigned from = 3;
        for (const int fd : keep) {
            if (static_cast<unsigned>(fd) > from)
                ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
            from = static_cast<unsigned>(fd) + 1;
        }
        ::close_range(from, ~0u, 0);
        char byte = 0;
        ssize_t n;
        while ((n = ::read(alive, &byte, 1)) < 0 && errno == EINTR) {
        }
        if (n != 1 || byte != 'r') {
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd >= 0) {
                (void)!::write(fd, restore.data(), restore.size());
                ::close(fd);
            }
        }
        ::_exit(0); // and with it goes the last hold on the lock
    }

    std::string m_path;
    std::string m_old;
    int m_lock = -1;  // the setting itself, locked
    int m_alive = -1; // the write end of the guard's pipe
    bool m_set = false;
};

TEST(KernelSetting, TheOldValueComesBackWhenTheTestEndsOrIsKilled) {
    TempDir tmp;
    const std::string path = tmp.Path("setting");
    const auto value = [&] {
        const auto bytes = ReadAll(path);
        return std::string(bytes.begin(), bytes.end());
    };
    test::WriteAll(path, {'0', '\n'});
    {
        const KernelSetting setting(path, "2");
        ASSERT_TRUE(setting.Set());
        EXPECT_EQ(value(), "2\n");
    }
    EXPECT_EQ(value(), "0\n") << "back as the setting ends";

    // Killed as ctest kills a test that runs too long: SIGKILL for it and all below it.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t test = ::fork();
    if (test == 0) {
        ::setpgid(0, 0);
        const KernelSetting setting(path, "2");
        const char set = setting.Set() && value() == "2\n" ? 1 : 0;
        (void)!::write(report[1], &set, 1);
        for (;;)
            ::pause();
    }
    ::close(report[1]);
    char set = 0;
    const bool reported = ::read(report[0], &set, 1) == 1;
    ::close(report[0]);
    ::kill(-test, SIGKILL);
    ::waitpid(test, nullptr, 0);
    ASSERT_TRUE(reported && set) << "the killed test had not changed the setting";
    // The guard holds the lock until the old value is back.
    const int lock = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    EXPECT_EQ(value(), "0\n") << "back after the test was killed";
    ::close(lock);
}

// Debian sets fs.protected_regular to 2: in a sticky folder, an open with O_CREAT of another
// user's file is refused. Where the suite may change the setting, it is set for a while; ctest
// runs this test alone, as every other test would meet the changed setting.
constexpr const char* kProtectedRegular = "/proc/sys/fs/protected_regular";

TEST(FileSafety, AFolderThatRefusesTheRenameStillSavesEveryPupilsScore) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "two pupils are two users, and only root can become them";
    for (const char* kernel : {"as it is", "2"}) {
        std::optional<KernelSetting> setting;
        if (std::string_view(kernel) != "as it is") {
            setting.emplace(kProtectedRegular, kernel);
            if (!setting->Set())
                continue; // a sandbox that may not change it: tried as it is only
        }
        SCOPED_TRACE(std::string("fs.protected_regular ") + kernel);
        for (const RefusingFolder& setup : RefusingFolders()) {
            TempDir tmp;
            setup.make(tmp);
            const std::string folder = ResultsFolder(tmp.Dir());
            const std::string fame = HallOfFamePath(folder, 'M', 0x3FF);
            const std::string log = ResultsLogPath(folder, Noon(), 1, "pupil");
            const test::Unprivileged first = test::RunUnprivileged(
                [&] {
                    return FinishDrill(folder, {1000, "nobody"}, 500, 0, setup.newFiles);
                },
                "nobody");
            const test::Unprivileged second = test::RunUnprivileged(
                [&] {
                    return FinishDrill(folder, {1500, "daemon"}, 900, 0, setup.newFiles);
                },
                "daemon");
            if (!first.skipped.empty() || !second.skipped.empty())
                GTEST_SKIP() << first.skipped << second.skipped;
            EXPECT_EQ(first.failure, "") << setup.what;
            EXPECT_EQ(second.failure, "") << setup.what;
            std::vector<TopTenEntry> expected = setup.stored;
            expected.push_back({1000, "nobody"});
            expected.push_back({1500, "daemon"});
            EXPECT_EQ(ReadTopTenFile(fame).entries, Ranked(expected)) << setup.what;
            EXPECT_EQ(fs::file_size(fame), EncodeTopTen(Ranked(expected)).size()) << setup.what;
            // Both pupils' logs where they may be added, each under a name of its own; else the
            // teacher's log as it was.
            EXPECT_TRUE(ReadAll(log) == EncodeResultsLog(Answers(setup.newFiles ? 500 : 100), 1))
                << setup.what << ": the first log";
            EXPECT_EQ(Found(NextSecondLog(folder)),
                      setup.newFiles ? std::optional(EncodeResultsLog(Answers(900), 1))
                                     : std::nullopt)
                << setup.what << ": the second pupil's log";
            EXPECT_EQ(RemoveLeftovers(folder), 0) << setup.what;
        }
    }
}

// Where neither the folder nor the file may be written, the refusal stands and nothing changes.
TEST(FileSafety, AFileThatMayNotBeWrittenInSuchAFolderIsStillRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "two pupils are two users, and only root can become them";
    for (const RefusingFolder& setup : RefusingFolders()) {
        TempDir tmp;
        setup.make(tmp);
        const std::string folder = ResultsFolder(tmp.Dir());
        const std::string fame = HallOfFamePath(folder, 'M', 0x3FF);
        const std::string log = ResultsLogPath(folder, Noon(), 1, "pupil");
        // The files are the first pupil's, or the teacher's, and only their owner may write them.
        const test::Unprivileged first = test::RunUnprivileged(
            [&] {
                return FinishDrill(folder, {1000, "nobody"}, 500, 022, setup.newFiles);
            },
            "nobody");
        for (const std::string& path : {fame, log})
            ::chmod(path.c_str(), 0644);
        const auto fameBytes = ReadAll(fame);
        const auto logBytes = ReadAll(log);
        const test::Unprivileged second = test::RunUnprivileged(
            [&]() -> std::string {
                const auto placed = UpdateTopTen(folder, 'M', 0x3FF, "daemon", 500).error;
                if (placed != ErrorReport{ErrorReport::Kind::File, 5, fame})
                    return "the list: " + (placed ? placed->Text() : "saved");
                // A log that may be added takes the next second; it never writes the first.
                const auto written = WriteResultsLog(folder, 1, "pupil", Answers(900), Noon());
                if (setup.newFiles ? written.has_value()
                                   : written != ErrorReport{ErrorReport::Kind::File, 5, log})
                    return "the log: " + (written ? written->Text() : "saved");
                return "";
            },
            "daemon");
        if (!first.skipped.empty() || !second.skipped.empty())
            GTEST_SKIP() << first.skipped << second.skipped;
        EXPECT_EQ(second.failure, "") << setup.what;
        EXPECT_TRUE(ReadAll(fame) == fameBytes) << setup.what << ": the list changed";
        EXPECT_TRUE(ReadAll(log) == logBytes) << setup.what << ": the log changed";
        EXPECT_EQ(RemoveLeftovers(folder), 0) << setup.what;
    }
}

// Rewritten in place, a list is never shorter than the old one until all its new bytes are
// written, and a full disk, found while the list grows, leaves the old list as it was.
TEST(FileSafety, ARewriteInPlaceShortensLastAndAFullDiskLosesNothing) {
    TempDir tmp;
    const std::string folder = ResultsFolder(tmp.Dir());
    fs::create_directory(folder);
    const std::string fame = HallOfFamePath(folder, 'M', 0x3FF);
    const auto wide = EncodeTopTen(WideList(10, 2000, 40));
    const auto one = EncodeTopTen({{5000, "old"}});
    test::WriteAll(fame, wide);
    ::chmod(fame.c_str(), 0666);
    // A folder that nobody but its owner may write, and in which the owner may not write either.
    ::chmod(tmp.Path("").c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        std::string shortened;
        SetReplaceFaultHook([&](ReplaceStep step, size_t&) {
            struct stat st {};
            if (step == ReplaceStep::WriteInPlace && ::stat(fame.c_str(), &st) == 0 &&
                static_cast<size_t>(st.st_size) < wide.size())
                shortened = "shortened to " + std::to_string(st.st_size) + " before its bytes";
            return 0;
        });
        const auto placed = UpdateTopTen(folder, 'M', 0x3FF, "new", 1000).error;
        SetReplaceFaultHook({});
        if (placed)
            return placed->Text();
        if (!shortened.empty())
            return shortened;
        auto list = WideList(10, 2000, 40);
        list.insert(list.begin(), {1000, "new"});
        list.pop_back();
        if (ReadAll(fame) != EncodeTopTen(list))
            return "the rewritten list is not the new list";
        test::WriteAll(fame, one);
        // A disk with no block to spare: a byte at a time, the first past the old end fails.
        SetReplaceFaultHook([&](ReplaceStep step, size_t& chunk) {
            struct stat st {};
            if (step != ReplaceStep::WriteInPlace || ::stat(fame.c_str(), &st) != 0)
                return 0;
            chunk = 1;
            return static_cast<size_t>(st.st_size) > one.size() ? ENOSPC : 0;
        });
        const auto full = UpdateTopTen(folder, 'M', 0x3FF, "new", 1000).error;
        SetReplaceFaultHook({});
        if (full != ErrorReport{ErrorReport::Kind::File, 13, fame})
            return "a full disk: " + (full ? full->Text() : "saved");
        if (ReadAll(fame) != one)
            return "a full disk changed the old list";
        return "";
    });
    ::chmod(folder.c_str(), 0755);
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(RemoveLeftovers(folder), 0);
}

// A file of 3.75 GiB that holds 4 KB on the disk; its header claims a string of 3.5 GiB.
void MakeSparse(const std::string& path, const std::vector<uint8_t>& head) {
    test::WriteAll(path, head);
    ASSERT_EQ(::truncate(path.c_str(), 0xF0000000LL), 0);
}

TEST(FileSafety, ASparseFileNeverDrivesAnAllocation) {
    TempDir tmp;
    fs::create_directory(tmp.Path("results"));
    const std::string fame = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
    const std::string log = ResultsLogPath(ResultsFolder(tmp.Dir()), Noon(), 1, "pupil");
    // A list of one entry whose name claims 3.75 GiB; a log whose signature does.
    auto list = EncodeTopTen({{1000, ""}});
    list.pop_back(); // the empty name's prefix, replaced by one of 0xE0000000 bytes
    MakeSparse(fame, test::Cat({list, test::Hex("FF FF FF 00 00 00 E0")}));
    MakeSparse(log, test::Hex("FF FF FF 00 00 00 E0"));
    const int status = InChild([&] {
        if (!kAddressSanitizer) { // the sanitizer reserves terabytes of address space itself
            const rlimit limit{512u << 20, 512u << 20};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                return 10;
        }
        const auto read = ReadTopTenFile(fame);
        if (!read.entries.empty() || read.error)
            return 11; // reading stops silently at the name, as for any damaged list
        if (ReadResultsLog(log).status != ResultsLogRead::Status::NotALog)
            return 12;
        const auto placed = UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "new", 2000);
        if (placed.error || placed.entries != std::vector<TopTenEntry>{{2000, "new"}})
            return 13;
        return 0;
    });
    EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
    EXPECT_EQ(ReadAll(fame), EncodeTopTen({{2000, "new"}})) << "replaced by the list itself";
}

} // namespace
} // namespace pelmora
