#pragma once
// The one rule by which a folder given to a reader (the progress window, pelmora-review) stands
// for the files in it:
//
// - a name starting with '.' is passed over: a hidden file, or the temporary file of a write in
//   progress;
// - a regular file is kept whatever its name, for the reader to judge by what it holds;
// - anything else (a link, a subfolder, a device, a pipe) is kept only when it is named as the
//   kind of file being read: a log planted as a link is then named with the reason it cannot be
//   read, rather than lost in silence. Otherwise it is passed over, as a subfolder is.
//
// The names come in byte order, which for results logs is date order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "results/Errors.h"

namespace pelmora {

// Names one after another in blocks of 64 KiB, each ended by '\0' and never split between two
// blocks. Nothing is copied as they grow, so a folder of a million names takes little more than
// their bytes, where one growing string would at times take three times as much.
class NameArena {
public:
    static constexpr uint32_t kBlockBits = 16;
    static constexpr size_t kBlockSize = size_t{1} << kBlockBits;

    // Where the name is kept from now on; nullopt, with nothing kept, for a name of a block's
    // size or more, or when 4 GiB are full.
    std::optional<uint32_t> Add(std::string_view name);
    const char* At(uint32_t where) const {
        return m_blocks[where >> kBlockBits].get() + (where & (kBlockSize - 1));
    }

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = kBlockSize; // in the last block: a first name starts a block
};

// A folder's names in byte order, held compactly. They are taken in runs of a few MiB, each run
// sorted and stored with the start that a name shares with the one before it left out, and the
// runs are merged as the names are read: a million log names take about two thirds of their
// bytes, their order nothing more, and only the run being taken is held whole. Read from one
// thread at a time: reading moves through the runs.
class SortedNames {
public:
    static constexpr size_t kRunBytes = size_t{4} << 20;
    static constexpr size_t kLongestName = 255; // a file name's longest on Linux

    // False, with nothing kept, for an empty name or one longer than kLongestName.
    bool Add(std::string_view name);
    size_t Count() const { return m_count; }
    // Name i, ended by a '\0' just past the view, which holds until the next call. Read in
    // order from 0 up, each name comes at once; any other i starts over from the first.
    std::string_view At(size_t i);
    // The names are to be read once, from 0 up: each block of the store is let go as soon as
    // every run in it has been read past it, so that the names' memory shrinks as the files
    // they name are read (and a million logs' summaries grow). Going back then throws
    // std::logic_error.
    void ReadOnce() { m_once = true; }
    // The bytes the sorted runs hold now.
    size_t StoreBytes() const;

private:
    struct Cursor {
        size_t at = 0;   // where its next record is in m_store
        size_t left = 0; // records still to read
        size_t length = 0;
        char name[kLongestName + 1];
    };

    void Seal();
    uint8_t* Room(size_t size);
    void Read(Cursor& cursor);
    bool Before(uint32_t a, uint32_t b) const;
    void Rewind();
    void Step();
    void Leave(size_t block);

    NameArena m_raw; // the run being taken
    std::vector<uint32_t> m_rawNames;
    size_t m_rawBytes = 0;
    // The sealed runs, in blocks that a record never spans; a record is the length shared with
    // the name before it, the length of the rest, and the rest.
    std::vector<std::unique_ptr<uint8_t[]>> m_store;
    size_t m_end = 0;                              // where the next record goes
    std::vector<std::pair<size_t, size_t>> m_runs; // where each begins, and its names
    size_t m_count = 0;
    // The reading: a cursor per run, the heap of those with names left, the one last given.
    std::vector<Cursor> m_cursors;
    std::vector<uint32_t> m_heap;
    size_t m_next = 0; // the index of the name that Step gives next
    std::optional<uint32_t> m_given;
    bool m_once = false;
    bool m_released = false;           // a block has been let go: no going back
    std::vector<uint32_t> m_blockRuns; // with m_once: the runs in each block not yet read past it
};

// A folder held open, so that its files are opened by their names in it: the folder's path is
// not looked up again for each, and a folder renamed meanwhile is still the one listed.
class FolderDescriptor {
public:
    FolderDescriptor() = default;
    explicit FolderDescriptor(int fd) : m_fd(fd) {}
    FolderDescriptor(FolderDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FolderDescriptor& operator=(FolderDescriptor&& other) noexcept;
    ~FolderDescriptor();
    int Get() const { return m_fd; } // -1 when the folder could not be opened

private:
    int m_fd = -1;
};

struct FolderEntries {
    std::string prefix;      // the folder with a '/' at its end
    FolderDescriptor folder; // the folder the names are in
    // Mutable, as reading the names in order moves through them: one thread at a time.
    mutable SortedNames names;
    std::optional<ErrorReport> error; // why the folder could not be read (to its end)

    size_t Count() const { return names.Count(); }
    // Ended by a '\0' just past the view; valid until the next call of Name or Path. Read in
    // order from 0 up they cost nothing; another order starts over from the first each time.
    std::string_view Name(size_t i) const { return names.At(i); }
    std::string Path(size_t i) const { return prefix + std::string(names.At(i)); }
    // For a reader that takes the names once, in order (SortedNames::ReadOnce).
    void ReadOnce() const { names.ReadOnce(); }
};

// Whether a file name (without a folder) is one of the kind being read.
using NameTest = bool (*)(std::string_view fileName);

// The entries of the folder by the rule above; what was read before an error is kept.
FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind);

// The entries of the subfolder of that name in a folder read, by the same rule; nullopt when
// there is no real subfolder by that name (none, a file, or a link, which is never followed).
// One that is there but cannot be read comes with its error.
std::optional<FolderEntries> ReadSubfolder(const FolderEntries& parent, std::string_view name,
                                           NameTest namedAsKind);

// Calls f(entries, i, fromSecond) for each name of two folders read, in name order across
// both (of two names alike, the first folder's first), while f returns true. Each folder's
// names are read from 0 up, as SortedNames::ReadOnce allows.
template <typename F>
void ForEachInNameOrder(const FolderEntries& first, const FolderEntries* second, F f) {
    const size_t n = first.Count();
    const size_t m = second ? second->Count() : 0;
    for (size_t i = 0, j = 0; i < n || j < m;) {
        const bool fromSecond = j < m && (i >= n || second->Name(j) < first.Name(i));
        if (!(fromSecond ? f(*second, j++, true) : f(first, i++, false)))
            return;
    }
}

// A folder given to a reader, and the subfolder of a name given in it (ReadSubfolder), their
// names to be read once, in name order across both.
struct FolderPair {
    FolderEntries first;
    std::optional<FolderEntries> second; // none asked for, or none there

    size_t Count() const { return first.Count() + (second ? second->Count() : 0); }
    // f(entries, i, fromSecond) as ForEachInNameOrder calls it.
    template <typename F> void ForEach(F f) const {
        ForEachInNameOrder(first, second ? &*second : nullptr, f);
    }
    // What could not be listed, the folder's first: the folder's path and why.
    std::vector<std::pair<std::string, std::string>> Errors(const std::string& path) const;
};

// The folder at path and, unless subfolder is empty, its subfolder of that name.
FolderPair ReadFolderPair(const std::string& path, NameTest namedAsKind,
                          std::string_view subfolder);

// Whether the path names a folder, or a link to one.
bool IsFolder(const std::string& path);

} // namespace pelmora
