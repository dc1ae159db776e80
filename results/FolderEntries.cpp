#include "results/FolderEntries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <sys/stat.h>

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

FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind) {
    FolderEntries entries;
    entries.prefix = folder.empty() || folder.back() != '/' ? folder + '/' : folder;
    const std::unique_ptr<DIR, CloseFolder> dir(::opendir(folder.c_str()));
    if (!dir) {
        entries.error = CFileException(errno, folder).Report();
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
            if (entries.names.size() + name.size() + 1 > std::numeric_limits<uint32_t>::max()) {
                entries.error = CFileException(ENOMEM, folder).Report();
                break;
            }
            const auto start = static_cast<uint32_t>(entries.names.size());
            entries.names += name;
            entries.names += '\0';
            entries.sorted.push_back(start);
        }
    } catch (const std::bad_alloc&) {
        entries.error = CFileException(ENOMEM, folder).Report();
    }
    const char* names = entries.names.data();
    std::sort(entries.sorted.begin(), entries.sorted.end(),
              [names](uint32_t a, uint32_t b) { return std::strcmp(names + a, names + b) < 0; });
    return entries;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace pelmora
