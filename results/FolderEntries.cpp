#include "results/FolderEntries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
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

FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind) {
    FolderEntries entries;
    entries.prefix = folder.empty() || folder.back() != '/' ? folder + '/' : folder;
    entries.folder = FolderDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The listing reads a descriptor of its own, so that the one kept stays open after it.
    const int listed =
        entries.folder.Get() < 0 ? -1 : ::fcntl(entries.folder.Get(), F_DUPFD_CLOEXEC, 0);
    const std::unique_ptr<DIR, CloseFolder> dir(listed < 0 ? nullptr : ::fdopendir(listed));
    if (!dir) {
        entries.error = CFileException(errno, folder).Report();
        if (listed >= 0)
            ::close(listed);
        return entries;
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
            const std::optional<uint32_t> where = entries.names.Add(name);
            if (!where) {
                entries.error = CFileException(ENOMEM, folder).Report();
                break;
            }
            entries.sorted.push_back(*where);
        }
    } catch (const std::bad_alloc&) {
        entries.error = CFileException(ENOMEM, folder).Report();
    }
    const NameArena& names = entries.names;
    std::sort(entries.sorted.begin(), entries.sorted.end(), [&names](uint32_t a, uint32_t b) {
        return std::strcmp(names.At(a), names.At(b)) < 0;
    });
    return entries;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace pelmora
