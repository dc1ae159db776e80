#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "halloffame/TopTen.h"
#include "results/FolderEntries.h"
#include "results/LogName.h"
#include "results/ResultsLog.h"
#include "tests/support/TempDir.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Status = ResultsLogRead::Status;

std::vector<std::string> Listed(const FolderEntries& entries) {
    std::vector<std::string> names;
    for (size_t i = 0; i < entries.Count(); ++i)
        names.emplace_back(entries.Name(i));
    return names;
}

AnswerRecords OneAnswer() {
    AnswerRecords r{};
    r[0].m_dwTime = 1001;
    return r;
}

// Names of every length up to the longest a file may have, far past one block: each must come
// back whole, and none may run into the next block or lose its end.
TEST(NameArena, NamesComeBackWholeAcrossBlocks) {
    NameArena arena;
    std::vector<std::string> names;
    std::vector<uint32_t> where;
    for (size_t i = 0; i < 3 * NameArena::kBlockSize / 128; ++i) {
        std::string name(1 + i % 255, static_cast<char>('a' + i % 26));
        name.back() = static_cast<char>(0x80 + i % 128); // not UTF-8, and above any letter
        const std::optional<uint32_t> at = arena.Add(name);
        ASSERT_TRUE(at) << i;
        names.push_back(name);
        where.push_back(*at);
    }
    ASSERT_GT(where.back() >> NameArena::kBlockBits, 1u) << "the names fill several blocks";
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(arena.At(where[i]), names[i]) << i;
    // A name that fills a block exactly still fits one; one byte more fits none.
    const std::string full(NameArena::kBlockSize - 1, 'x');
    const std::optional<uint32_t> at = arena.Add(full);
    ASSERT_TRUE(at);
    EXPECT_EQ(arena.At(*at), full);
    EXPECT_EQ(arena.Add(full + 'x'), std::nullopt);
    EXPECT_EQ(arena.At(where[0]), names[0]) << "nothing before it moved";
}

bool ByteLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// More names than one run holds, with long shared starts, names that start others (in other
// runs too), every byte but '\0' and every length up to the longest: read in order they must
// be exactly the names sorted, and read again, or from the middle, the same.
// Names enough for several runs, many starting alike or starting one another, in no order.
std::vector<std::string> ManyNames() {
    std::mt19937 random(11);
    std::set<std::string> unique;
    while (unique.size() < 100000) {
        std::string name(1 + random() % SortedNames::kLongestName, 'x');
        const size_t shared = random() % 3 == 0 ? 0 : random() % name.size();
        for (size_t k = 0; k < name.size(); ++k)
            name[k] = k < shared ? "20261218 101500 M Anna"[k % 22]
                                 : static_cast<char>(1 + random() % 255);
        unique.insert(name);
        unique.insert(name.substr(0, 1 + random() % name.size())); // one that starts it
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

TEST(SortedNames, ManyRunsMergeIntoByteOrder) {
    std::vector<std::string> names = ManyNames();
    SortedNames sorted;
    size_t bytes = 0;
    for (const std::string& name : names) {
        ASSERT_TRUE(sorted.Add(name));
        bytes += name.size() + 1;
    }
    ASSERT_GT(bytes, 2 * SortedNames::kRunBytes) << "the names fill several runs";
    EXPECT_FALSE(sorted.Add(""));
    EXPECT_FALSE(sorted.Add(std::string(SortedNames::kLongestName + 1, 'x')));
    std::sort(names.begin(), names.end(), ByteLess);
    ASSERT_EQ(sorted.Count(), names.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(sorted.At(i), names[i]) << "pass " << pass << ", name " << i;
    for (const size_t i : {size_t{12345}, size_t{3}, names.size() - 1, size_t{12345}})
        EXPECT_EQ(sorted.At(i), names[i]) << i;
    EXPECT_EQ(sorted.At(names.size()), "");
}

// Read once, the names' blocks go as every run in them has been read past, down to none; the
// names read meanwhile stay whole, and going back is refused rather than read from what is gone.
TEST(SortedNames, NamesReadOnceLetTheirBlocksGo) {
    std::vector<std::string> names = ManyNames();
    SortedNames sorted;
    for (const std::string& name : names)
        ASSERT_TRUE(sorted.Add(name));
    std::sort(names.begin(), names.end(), ByteLess);
    sorted.ReadOnce();
    ASSERT_EQ(sorted.At(0), names[0]);
    const size_t full = sorted.StoreBytes();
    for (size_t i = 1; i < names.size(); ++i) {
        ASSERT_EQ(sorted.At(i), names[i]) << "name " << i;
        if (i == names.size() / 2) {
            EXPECT_LT(sorted.StoreBytes(), full * 3 / 4) << "halfway, blocks have gone";
        }
    }
    EXPECT_EQ(sorted.At(names.size() - 1), names.back()) << "the last, again, is still there";
    EXPECT_EQ(sorted.StoreBytes(), 0u);
    EXPECT_THROW(sorted.At(0), std::logic_error);
}

// Byte order, bytes taken as unsigned: a name that is the start of another stands before it,
// and bytes that are not UTF-8 sort after every letter, not before the digits.
TEST(FolderEntries, NamesWithEqualStartsComeInByteOrder) {
    TempDir tmp;
    std::vector<std::string> names = {
        "20261218 101500 M Anna 2",   "20261218 101500 M Anna",
        "20261218 101500 M Ann",      "20261218 101500 M Anna\xff",
        "20261218 101500 M Anna\x01", "20261218 101500 M \xc3\x89mile",
        "20261218 101500 M Zoe",      "a"};
    // Enough long names besides them to fill more than one block of the arena.
    for (int i = 0; i < 400; ++i)
        names.push_back("20261218 " + std::to_string(100000 + i) + " M " + std::string(180, 'p'));
    for (const std::string& name : names)
        test::WriteAll(tmp.Path(name), {'x'});
    std::sort(names.begin(), names.end(), ByteLess);
    const FolderEntries entries = ReadFolder(tmp.Path(""), IsResultsLogName);
    EXPECT_EQ(entries.error, std::nullopt);
    EXPECT_EQ(Listed(entries), names);
    EXPECT_EQ(entries.Path(0), tmp.Path(names[0]));
}

// The folder's files are opened through the folder as it was listed: a log whose name is not
// UTF-8 is read by its very bytes, and a folder renamed meanwhile is still the one read.
TEST(FolderEntries, LogsAreReadInTheFolderThatWasListed) {
    TempDir tmp;
    fs::create_directory(tmp.Path("class"));
    const std::string name = "20261218 101500 M Ren\xe9";
    test::WriteAll(tmp.Path("class/" + name), EncodeResultsLog(OneAnswer(), 2));
    test::WriteAll(tmp.Path("class/Mtables3ff.dat"), EncodeTopTen({{7000, "Ben"}}));
    const FolderEntries entries = ReadFolder(tmp.Path("class"), IsResultsLogName);
    ASSERT_EQ(Listed(entries), (std::vector<std::string>{name, "Mtables3ff.dat"}));
    fs::rename(tmp.Path("class"), tmp.Path("moved"));
    const ResultsLogRead log =
        ReadResultsLog(entries.folder.Get(), entries.Name(0).data(), entries.Path(0));
    EXPECT_EQ(log.status, Status::Log);
    EXPECT_EQ(log.operation, 2);
    EXPECT_EQ(log.records[0].m_dwTime, 1001u);
    const TopTenResult list =
        ReadTopTenFile(entries.folder.Get(), entries.Name(1).data(), entries.Path(1));
    EXPECT_EQ(list.error, std::nullopt);
    EXPECT_EQ(list.entries, (std::vector<TopTenEntry>{{7000, "Ben"}}));
    // A name gone since the listing is missing, named by the path it was listed under.
    fs::remove(tmp.Path("moved/" + name));
    const ResultsLogRead gone =
        ReadResultsLog(entries.folder.Get(), entries.Name(0).data(), entries.Path(0));
    EXPECT_EQ(gone.status, Status::CannotOpen);
    ASSERT_TRUE(gone.error);
    EXPECT_EQ(gone.error->Text(), entries.Path(0) + " was not found.");
}

// What the listing saw is not trusted: a log replaced after it by a link, a folder or a pipe is
// refused when it is opened, never followed, read or waited on.
TEST(FolderEntries, AnEntryThatChangesKindAfterTheListingIsRefused) {
    TempDir tmp;
    const std::string elsewhere = tmp.Path("elsewhere");
    test::WriteAll(elsewhere, EncodeResultsLog(OneAnswer(), 1));
    fs::create_directory(tmp.Path("class"));
    const std::string link = "20261218 090000 M Link", folder = "20261218 100000 M Folder",
                      pipe = "20261218 110000 M Pipe";
    for (const std::string& name : {link, folder, pipe})
        test::WriteAll(tmp.Path("class/" + name), EncodeResultsLog(OneAnswer(), 1));
    const FolderEntries entries = ReadFolder(tmp.Path("class"), nullptr);
    ASSERT_EQ(entries.Count(), 3u) << "all three were regular files when listed";
    for (const std::string& name : {link, folder, pipe})
        fs::remove(tmp.Path("class/" + name));
    fs::create_symlink(elsewhere, tmp.Path("class/" + link));
    fs::create_directory(tmp.Path("class/" + folder));
    ASSERT_EQ(::mkfifo(tmp.Path("class/" + pipe).c_str(), 0600), 0);
    for (size_t i = 0; i < entries.Count(); ++i) {
        const ResultsLogRead log =
            ReadResultsLog(entries.folder.Get(), entries.Name(i).data(), entries.Path(i));
        EXPECT_EQ(log.status, Status::CannotOpen) << entries.Name(i);
        ASSERT_TRUE(log.error);
        EXPECT_EQ(log.error->Text(), "Access to " + entries.Path(i) + " was denied.");
    }
}

} // namespace
} // namespace pelmora
