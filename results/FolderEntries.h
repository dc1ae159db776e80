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
    std::string prefix;               // the folder with a '/' at its end
    FolderDescriptor folder;          // the folder the names are in
    NameArena names;                  // a folder of 100,000 logs is a few blocks, not strings
    std::vector<uint32_t> sorted;     // where each name is in names, in byte order
    std::optional<ErrorReport> error; // why the folder could not be read (to its end)

    size_t Count() const { return sorted.size(); }
    // Ended by a '\0' just past the view.
    std::string_view Name(size_t i) const { return names.At(sorted[i]); }
    std::string Path(size_t i) const { return prefix + names.At(sorted[i]); }
};

// Whether a file name (without a folder) is one of the kind being read.
using NameTest = bool (*)(std::string_view fileName);

// The entries of the folder by the rule above; what was read before an error is kept.
FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind);

// Whether the path names a folder, or a link to one.
bool IsFolder(const std::string& path);

} // namespace pelmora
