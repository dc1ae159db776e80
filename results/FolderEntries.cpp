#include "results/FolderEntries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace {

struct CloseFolder {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsRegularFile(DIR* dir, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_REG;
    // Some file systems do not say in the entry: then the entry itself, not what it links to.
    struct stat st {};
    return ::fstatat(::dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode);
}

} // namespace

std::optional<uint32_t> NameArena::Add(std::string_view name) {
    const size_t size = name.size() + 1;
    if (size > kBlockSize)
        return std::nullopt;
    if (m_used + size > kBlockSize) {
        if (m_blocks.size() == size_t{1} << (32 - kBlockBits))
            return std::nullopt;
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        m_used = 0;
    }
    char* at = m_blocks.back().get() + m_used;
    std::memcpy(at, name.data(), name.size());
    at[name.size()] = '\0';
    const auto where = static_cast<uint32_t>(((m_blocks.size() - 1) << kBlockBits) | m_used);
    m_used += size;
    return where;
}

bool SortedNames::Add(std::string_view name) {
    if (name.empty() || name.size() > kLongestName)
        return false;
    if (m_rawBytes + name.size() + 1 > kRunBytes)
        Seal();
    const std::optional<uint32_t> where = m_raw.Add(name);
    if (!where)
        return false;
    m_rawNames.push_back(*where);
    m_rawBytes += name.size() + 1;
    ++m_count;
    m_given.reset(); // a reading starts over
    return true;
}

// The run taken so far goes to the store, sorted, each name without the start it shares with
// the one before it.
void SortedNames::Seal() {
    if (m_rawNames.empty())
        return;
    const NameArena& raw = m_raw;
    std::sort(m_rawNames.begin(), m_rawNames.end(),
              [&raw](uint32_t a, uint32_t b) { return std::strcmp(raw.At(a), raw.At(b)) < 0; });
    m_runs.emplace_back(m_end, m_rawNames.size());
    std::string_view before;
    for (const uint32_t where : m_rawNames) {
        const std::string_view name = raw.At(where);
        const size_t common =
            std::mismatch(name.begin(), name.end(), before.begin(), before.end()).first -
            name.begin();
        const size_t rest = name.size() - common;
        uint8_t* record = Room(2 + rest);
        record[0] = static_cast<uint8_t>(common);
        record[1] = static_cast<uint8_t>(rest);
        std::memcpy(record + 2, name.data() + common, rest);
        before = name;
    }
    m_raw = NameArena();
    std::vector<uint32_t>().swap(m_rawNames);
    m_rawBytes = 0;
}

// Room for a record in the last block, or else in a new one; a block's unused end is marked
// with an empty record where it has room for one.
uint8_t* SortedNames::Room(size_t size) {
    const size_t used = m_store.empty() ? NameArena::kBlockSize
                                        : m_end - (m_store.size() - 1) * NameArena::kBlockSize;
    if (used + size > NameArena::kBlockSize) {
        if (used + 2 <= NameArena::kBlockSize) {
            m_store.back()[used] = 0;
            m_store.back()[used + 1] = 0;
        }
        m_store.push_back(std::make_unique_for_overwrite<uint8_t[]>(NameArena::kBlockSize));
        m_end = (m_store.size() - 1) * NameArena::kBlockSize;
    }
    uint8_t* room = m_store.back().get() + (m_end % NameArena::kBlockSize);
    m_end += size;
    return room;
}

void SortedNames::Read(Cursor& cursor) {
    for (;;) {
        const size_t block = cursor.at / NameArena::kBlockSize;
        const size_t offset = cursor.at % NameArena::kBlockSize;
        if (offset + 2 <= NameArena::kBlockSize) {
            const uint8_t* record = m_store[block].get() + offset;
            if (record[0] != 0 || record[1] != 0) {
                std::memcpy(cursor.name + record[0], record + 2, record[1]);
                cursor.length = size_t{record[0]} + record[1];
                cursor.name[cursor.length] = '\0';
                cursor.at += 2 + size_t{record[1]};
                if (--cursor.left == 0)
                    Leave(block); // the name is the cursor's own copy
                return;
            }
        }
        cursor.at = (block + 1) * NameArena::kBlockSize;
        Leave(block);
    }
}

size_t SortedNames::StoreBytes() const {
    return NameArena::kBlockSize *
           static_cast<size_t>(std::count_if(m_store.begin(), m_store.end(),
                                             [](const auto& block) { return block != nullptr; }));
}

// A run's cursor has read past the block: with ReadOnce, the last run to do so lets it go.
void SortedNames::Leave(size_t block) {
    if (m_once && block < m_blockRuns.size() && --m_blockRuns[block] == 0) {
        m_store[block].reset();
        m_released = true;
    }
}

// For the heap, whose top is the least name.
bool SortedNames::Before(uint32_t a, uint32_t b) const {
    return std::strcmp(m_cursors[a].name, m_cursors[b].name) > 0;
}

void SortedNames::Rewind() {
    if (m_released)
        throw std::logic_error("names read once are read in order");
    Seal();
    // Which runs have records in each block, for letting the blocks go as they are read past.
    m_blockRuns.assign(m_once ? m_store.size() : 0, 0);
    for (size_t r = 0; r < m_runs.size() && m_once; ++r) {
        const size_t end = r + 1 < m_runs.size() ? m_runs[r + 1].first : m_end;
        for (size_t b = m_runs[r].first / NameArena::kBlockSize;
             b <= (end - 1) / NameArena::kBlockSize; ++b)
            ++m_blockRuns[b];
    }
    m_cursors.assign(m_runs.size(), Cursor{});
    m_heap.clear();
    for (size_t r = 0; r < m_runs.size(); ++r) {
        m_cursors[r].at = m_runs[r].first;
        m_cursors[r].left = m_runs[r].second;
        Read(m_cursors[r]);
        m_heap.push_back(static_cast<uint32_t>(r));
    }
    const auto before = [this](uint32_t a, uint32_t b) { return Before(a, b); };
    std::make_heap(m_heap.begin(), m_heap.end(), before);
    m_given.reset();
    m_next = 0;
}

// Gives the next name: the least of the runs' current ones. The run it came from moves on
// only at the next step, so that the name holds until then.
void SortedNames::Step() {
    const auto before = [this](uint32_t a, uint32_t b) { return Before(a, b); };
    if (m_given) {
        Cursor& cursor = m_cursors[*m_given];
        if (cursor.left > 0) {
            Read(cursor);
            m_heap.push_back(*m_given);
            std::push_heap(m_heap.begin(), m_heap.end(), before);
        }
    }
    std::pop_heap(m_heap.begin(), m_heap.end(), before);
    m_given = m_heap.back();
    m_heap.pop_back();
    ++m_next;
}

std::string_view SortedNames::At(size_t i) {
    if (i >= m_count)
        return {};
    if (m_given && i + 1 == m_next) {
        const Cursor& cursor = m_cursors[*m_given];
        return {cursor.name, cursor.length};
    }
    if (i < m_next || !m_given)
        Rewind();
    while (m_next <= i)
        Step();
    const Cursor& cursor = m_cursors[*m_given];
    return {cursor.name, cursor.length};
}

FolderDescriptor& FolderDescriptor::operator=(FolderDescriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FolderDescriptor::~FolderDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// The names of the folder held in entries.folder, by the rule of results/FolderEntries.h.
void ListFolder(FolderEntries& entries, const std::string& folder, NameTest namedAsKind) {
    // The listing reads a descriptor of its own, so that the one kept stays open after it.
    const int listed =
        entries.folder.Get() < 0 ? -1 : ::fcntl(entries.folder.Get(), F_DUPFD_CLOEXEC, 0);
    const std::unique_ptr<DIR, CloseFolder> dir(listed < 0 ? nullptr : ::fdopendir(listed));
    if (!dir) {
        entries.error = CFileException(errno, folder).Report();
        if (listed >= 0)
            ::close(listed);
        return;
    }
    try {
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir.get());
            if (!entry) {
                if (errno != 0)
                    entries.error = CFileException(errno, folder).Report();
                break;
            }
            const std::string_view name = entry->d_name;
            if (name.front() == '.')
                continue;
            if (!IsRegularFile(dir.get(), *entry) && !(namedAsKind && namedAsKind(name)))
                continue;
            if (!entries.names.Add(name)) {
                entries.error = CFileException(ENOMEM, folder).Report();
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        entries.error = CFileException(ENOMEM, folder).Report();
    }
}

std::string WithSlash(const std::string& folder) {
    return folder.empty() || folder.back() != '/' ? folder + '/' : folder;
}

} // namespace

FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind) {
    FolderEntries entries;
    entries.prefix = WithSlash(folder);
    entries.folder = FolderDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ListFolder(entries, folder, namedAsKind);
    return entries;
}

std::optional<FolderEntries> ReadSubfolder(const FolderEntries& parent, std::string_view name,
                                           NameTest namedAsKind) {
    if (parent.folder.Get() < 0)
        return std::nullopt;
    const std::string leaf(name);
    const std::string folder = parent.prefix + leaf;
    // Opened by its name in the folder already open, and never through a link.
    const int fd = ::openat(parent.folder.Get(), leaf.c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP))
        return std::nullopt; // none there, or a link or a file by that name
    const int openError = errno;
    FolderEntries entries;
    entries.prefix = WithSlash(folder);
    entries.folder = FolderDescriptor(fd);
    errno = openError; // the listing names it when the folder did not open
    ListFolder(entries, folder, namedAsKind);
    return entries;
}

FolderPair ReadFolderPair(const std::string& path, NameTest namedAsKind,
                          std::string_view subfolder) {
    FolderPair pair{ReadFolder(path, namedAsKind), std::nullopt};
    if (!subfolder.empty())
        pair.second = ReadSubfolder(pair.first, subfolder, namedAsKind);
    // The names' memory goes as their files are read.
    pair.first.ReadOnce();
    if (pair.second)
        pair.second->ReadOnce();
    return pair;
}

std::vector<std::pair<std::string, std::string>> FolderPair::Errors(const std::string& path) const {
    std::vector<std::pair<std::string, std::string>> errors;
    if (first.error)
        errors.emplace_back(path, first.error->Text());
    if (second && second->error) // its prefix ends in the '/' the path does not
        errors.emplace_back(second->prefix.substr(0, second->prefix.size() - 1),
                            second->error->Text());
    return errors;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace pelmora
