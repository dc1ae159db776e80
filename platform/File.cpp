#include "platform/File.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace pelmora {

namespace {

std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The folder above path, path taken relative to the folder descriptor at (or AT_FDCWD).
bool ParentFolderExists(int at, const char* path) {
    struct stat st {};
    return ::fstatat(at, ParentFolder(path).c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// Atomic: a test may shorten the wait while another thread opens a file.
std::atomic<std::chrono::milliseconds::rep> g_lockWait{kLockWait.count()};

ReplaceFaultHook& FaultHook() {
    static ReplaceFaultHook hook;
    return hook;
}

int Fault(ReplaceStep step, size_t& size) {
    return FaultHook() ? FaultHook()(step, size) : 0;
}

int Fault(ReplaceStep step) {
    size_t none = 0;
    return Fault(step, none);
}

int CloseKeepingErrno(int fd, int err) {
    ::close(fd);
    return err;
}

// Waits for a lock that another holds, retrying until the deadline; 0, kErrLockHeld or
// another errno.
int LockBefore(int fd, int operation, std::chrono::steady_clock::time_point deadline) {
    // Spread the retries of several waiting copies so that they do not wake in step.
    auto pause = std::chrono::microseconds(500 + ::getpid() % 500);
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline)
            return kErrLockHeld;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(8000));
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
    }
}

// Only a regular file is one of ours: 0, EISDIR for a folder, EACCES for anything else.
int KindError(const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : EACCES;
}

// The hidden name of a new temporary file in the folder; unique per process and call.
std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char tail[64];
    std::snprintf(tail, sizeof tail, "%x-%x-%lx", static_cast<unsigned>(::getpid()), counter++,
                  static_cast<unsigned long>(now.tv_nsec));
    return folder + "/" + std::string(kTemporaryPrefix) + tail;
}

// Writes size bytes at offset; each chunk is a step of the fault hook.
int WriteWhole(int fd, const uint8_t* p, size_t size, off_t offset, ReplaceStep step) {
    while (size > 0) {
        size_t chunk = size;
        if (const int err = Fault(step, chunk))
            return err;
        const ssize_t n = ::pwrite(fd, p, chunk, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return 0;
}

// Ends a write in place: synced unless it already failed, then closed; the first error counts.
int SyncAndClose(int fd, int err) {
    if (err == 0)
        err = Fault(ReplaceStep::SyncInPlace);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

// A folder whose entries may be added but never renamed or removed (chattr +a).
bool AppendOnlyFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    int flags = 0;
    const bool appendOnly = ::ioctl(dir, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
    ::close(dir);
    return appendOnly;
}

// The folder, not the file, says no: a sticky folder where the file is another user's, or a
// teacher's folder that pupils may not write in, holding a list that they may write.
bool FolderRefuses(int err) {
    return err == EACCES || err == EPERM;
}

using Deadline = std::chrono::steady_clock::time_point;

// Not an errno: the name is to be opened again (another copy made it or replaced it meanwhile).
constexpr int kOpenAgain = -1000;

// Opens the name, creating it for an update when it is missing; 0 with fd set, kOpenAgain, or
// the errno the caller reports.
int OpenDescriptor(int at, const char* path, FileMode mode, Deadline deadline, int& fd) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; such a file is refused
    // later anyway. O_NOFOLLOW: a link planted under the name must not lead the write elsewhere.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    flags |= mode == FileMode::Update ? O_RDWR : O_RDONLY;
    fd = ::openat(at, path, flags, 0666);
    // An existing file is opened without O_CREAT: in a sticky shared folder the kernel
    // (fs.protected_regular) refuses O_CREAT on another user's file. A missing one is
    // created exclusively; if another copy made it meanwhile, open that one.
    if (fd < 0 && errno == ENOENT && mode == FileMode::Update && ParentFolderExists(at, path)) {
        fd = ::openat(at, path, flags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST && std::chrono::steady_clock::now() < deadline)
            return kOpenAgain;
    }
    if (fd >= 0)
        return 0;
    const int err = errno;
    // Linux says ENOENT for a missing folder too; the user is told "invalid path" then.
    if (err == ENOENT && !ParentFolderExists(at, path))
        return ENOTDIR;
    // ELOOP: a link at the name. ENXIO: a socket, which no open reaches.
    return err == ELOOP || err == ENXIO ? EACCES : err;
}

// A lock nobody holds is taken at once, and the file is then looked at once. Only a held lock
// is waited for, and not on what is no file of ours, which is refused now. waited says which.
int TakeLock(int fd, int lock, Deadline deadline, bool& waited) {
    waited = ::flock(fd, lock | LOCK_NB) != 0;
    if (!waited)
        return 0;
    const int err = errno;
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return errno;
    if (const int kind = KindError(before))
        return kind;
    if (err != EWOULDBLOCK && err != EINTR)
        return err;
    return LockBefore(fd, lock, deadline);
}

// Looks at the locked file only now: the holder may have replaced it meanwhile, and then this
// one is an old copy that no longer has the name (kOpenAgain).
int LookAtLocked(int at, const char* path, int fd, FileMode mode, bool waited, struct stat& held) {
    if (::fstat(fd, &held) != 0)
        return errno;
    if (const int kind = KindError(held))
        return kind;
    // A replacement renames a new file over the name, which leaves the old one with no link:
    // opened again. A reader that got its lock at once, on a file with its one link, has what
    // the name held when it was opened, with no writer in it, and reads it without a look at
    // the name. After a wait, or with other links (a second name may be all that is left of the
    // file), the name is checked, as a writer always checks it.
    bool stale = held.st_nlink == 0;
    if (!stale && (mode != FileMode::Read || waited || held.st_nlink != 1)) {
        struct stat named {};
        stale = ::fstatat(at, path, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                named.st_dev != held.st_dev || named.st_ino != held.st_ino;
    }
    return stale ? kOpenAgain : 0;
}

// A new file's errno as the user is told it: a missing folder is an invalid path.
int NewFileError(int err) {
    return err == ENOENT ? ENOTDIR : err;
}

// A new hidden temporary file in the folder, its name in temporary: the descriptor, or -errno.
int OpenTemporary(const std::string& folder, std::string& temporary) {
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryName(folder);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 100)
            return -errno;
    }
}

// The new file keeps the old one's permissions and group (a class's list that the class may
// read and update): 0, or the errno of the permissions' change. A group this user is not in
// cannot be given; the file then has the group that a new file gets. The group goes first: a
// change of it clears set-id bits.
int KeepOwnership(int fd, unsigned mode, unsigned gid) {
    struct stat made {};
    if (::fstat(fd, &made) == 0 && made.st_gid != gid &&
        ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(gid)) != 0) {
        // not in that group: the new file keeps the group it was made with
    }
    return ::fchmod(fd, mode) != 0 ? errno : 0;
}

// Fills a temporary file and syncs it, unless err says that its preparation failed; then
// closes it. The first error counts. Its link or rename is the commit point: the data must be
// on the disk before it.
int WriteAndSync(int fd, std::span<const uint8_t> bytes, int err) {
    if (err == 0)
        err = WriteWhole(fd, bytes.data(), bytes.size(), 0, ReplaceStep::WriteTemporary);
    if (err == 0)
        err = Fault(ReplaceStep::SyncTemporary);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

// A new name lasts only once its folder is synced. A file system that cannot sync a folder
// says EINVAL, and a folder that may be written but not listed (a hand-in folder) cannot be
// opened to sync it; the new file is in place all the same.
int SyncFolder(const std::string& folder) {
    int err = Fault(ReplaceStep::SyncFolder);
    if (err != 0)
        return err;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno == EACCES ? 0 : errno;
    if (::fsync(dir) != 0 && errno != EINVAL)
        err = errno;
    ::close(dir);
    return err;
}

// Where no temporary file can be linked into place: the new file is created exclusively under
// the first free name and written there. One that could not be written whole is taken away
// again, where the folder lets it.
int CreateInPlace(std::span<const uint8_t> bytes, int tries,
                  const std::function<std::string(int)>& name, std::string& path) {
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < tries; ++attempt) {
        path = name(attempt);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return NewFileError(errno);
    const int err =
        SyncAndClose(fd, WriteWhole(fd, bytes.data(), bytes.size(), 0, ReplaceStep::WriteInPlace));
    if (err != 0)
        ::unlink(path.c_str());
    return err;
}

} // namespace

std::chrono::milliseconds LockWait() {
    return std::chrono::milliseconds(g_lockWait.load(std::memory_order_relaxed));
}

void SetLockWait(std::chrono::milliseconds wait) {
    g_lockWait.store(wait.count(), std::memory_order_relaxed);
}

void SetReplaceFaultHook(ReplaceFaultHook hook) {
    FaultHook() = std::move(hook);
}

int FileErrorCause(int err) {
    switch (err) {
    case 0:
        return 0;
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR:
        return 5;
    case kErrLockHeld:
        return 11;
    case EIO:
        return 10;
    case ENOSPC:
    case EDQUOT:
        return 13;
    default:
        return 1;
    }
}

File::File(File&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_open(std::exchange(other.m_open, false)),
      m_size(std::exchange(other.m_size, 0)), m_mode(std::exchange(other.m_mode, 0)),
      m_gid(std::exchange(other.m_gid, 0)), m_exclusive(std::exchange(other.m_exclusive, false)),
      m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_open = std::exchange(other.m_open, false);
        m_size = std::exchange(other.m_size, 0);
        m_mode = std::exchange(other.m_mode, 0);
        m_gid = std::exchange(other.m_gid, 0);
        m_exclusive = std::exchange(other.m_exclusive, false);
        m_path = std::move(other.m_path);
    }
    return *this;
}

File::~File() {
    Close();
}

int File::Open(const std::string& path, FileMode mode) {
    return OpenIn(AT_FDCWD, path.c_str(), mode);
}

int File::OpenToRead(int folder, const char* name) {
    return OpenIn(folder, name, FileMode::Read);
}

int File::OpenIn(int at, const char* path, FileMode mode) {
    Close();
    const int lock = mode == FileMode::Read ? LOCK_SH : LOCK_EX;
    const Deadline deadline = std::chrono::steady_clock::now() + LockWait();
    for (;;) {
        int fd = -1;
        int err = OpenDescriptor(at, path, mode, deadline, fd);
        if (err == kOpenAgain)
            continue;
        if (err != 0)
            return err;
        bool waited = false;
        struct stat held {};
        err = TakeLock(fd, lock, deadline, waited);
        if (err == 0)
            err = LookAtLocked(at, path, fd, mode, waited, held);
        if (err == kOpenAgain) {
            ::close(fd);
            if (std::chrono::steady_clock::now() >= deadline)
                return kErrLockHeld; // replaced again and again: as good as held
            continue;
        }
        if (err != 0)
            return CloseKeepingErrno(fd, err);
        // A regular file reads and writes the same with O_NONBLOCK; a writer's descriptor
        // is made an ordinary one all the same.
        if (mode != FileMode::Read)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        m_fd = fd;
        m_open = true;
        m_size = static_cast<uint64_t>(held.st_size);
        m_mode = held.st_mode & 07777;
        m_gid = held.st_gid;
        m_exclusive = lock == LOCK_EX;
        m_path = path;
        return 0;
    }
}

long File::Read(void* buffer, size_t size) {
    if (m_fd < 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

int File::ReplaceWith(std::span<const uint8_t> bytes, InPlace inPlace) {
    if (m_fd < 0)
        return EBADF;
    const std::string folder = ParentFolder(m_path);
    // An append-only folder lets a temporary file be made but neither renamed nor removed: it
    // would stay behind. There the file is written in place, as in a folder that refuses.
    if (AppendOnlyFolder(folder))
        return RewriteInPlace(bytes, inPlace, EPERM);
    std::string temporary;
    const int fd = OpenTemporary(folder, temporary);
    if (fd < 0)
        return FolderRefuses(-fd) ? RewriteInPlace(bytes, inPlace, -fd) : NewFileError(-fd);
    if (const int err = WriteAndSync(fd, bytes, KeepOwnership(fd, m_mode, m_gid))) {
        ::unlink(temporary.c_str());
        return err;
    }
    int err = Fault(ReplaceStep::Rename);
    if (err == 0 && ::rename(temporary.c_str(), m_path.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.c_str());
        return FolderRefuses(err) ? RewriteInPlace(bytes, inPlace, err) : err;
    }
    return SyncFolder(folder);
}

int File::RewriteInPlace(std::span<const uint8_t> bytes, InPlace inPlace, int refusal) {
    if (m_fd < 0 || !m_exclusive || inPlace == InPlace::Refused)
        return refusal; // no old file, or not ours to change
    // By name again, as the locked descriptor may be read-only: not through a link, and only
    // if the name still leads to the very file that is locked.
    const int fd =
        ::open(m_path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refusal; // the file may not be written either
    struct stat held {};
    struct stat opened {};
    if (::fstat(m_fd, &held) != 0 || ::fstat(fd, &opened) != 0 || opened.st_dev != held.st_dev ||
        opened.st_ino != held.st_ino)
        return CloseKeepingErrno(fd, refusal);
    // A second name may be another user's file, planted here as a hard link: writing through it
    // would change their file. The rename breaks such a link; a write in place would not.
    if (held.st_nlink > 1)
        return CloseKeepingErrno(fd, refusal);
    // The part past the old end goes first, so that a full disk is found while the old bytes
    // are all still there, and is cut off again. The file is shortened only at the end.
    const size_t oldSize = static_cast<size_t>(held.st_size);
    const size_t common = std::min(oldSize, bytes.size());
    int err = WriteWhole(fd, bytes.data() + common, bytes.size() - common,
                         static_cast<off_t>(common), ReplaceStep::WriteInPlace);
    if (err != 0) {
        if (::ftruncate(fd, static_cast<off_t>(oldSize)) != 0) {
            // the write's error is the one to report
        }
        return CloseKeepingErrno(fd, err);
    }
    err = WriteWhole(fd, bytes.data(), common, 0, ReplaceStep::WriteInPlace);
    if (err == 0 && bytes.size() < oldSize &&
        ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        err = errno;
    return SyncAndClose(fd, err);
}

int CreateWith(std::span<const uint8_t> bytes, int tries,
               const std::function<std::string(int)>& name, std::string& path) {
    path = name(0);
    const std::string folder = ParentFolder(path);
    if (AppendOnlyFolder(folder))
        return CreateInPlace(bytes, tries, name, path); // a temporary file could never be removed
    std::string temporary;
    const int fd = OpenTemporary(folder, temporary);
    if (fd < 0)
        return NewFileError(-fd);
    int err = WriteAndSync(fd, bytes, 0);
    bool linkUnsupported = false;
    // Unlike a rename, a link never takes the place of what the name holds.
    for (int attempt = 0; err == 0 && attempt < tries; ++attempt) {
        path = name(attempt);
        err = Fault(ReplaceStep::Link);
        if (err == 0 && ::link(temporary.c_str(), path.c_str()) != 0)
            err = errno;
        linkUnsupported = err == EPERM || err == EOPNOTSUPP;
        if (err != EEXIST || attempt + 1 == tries)
            break;
        err = 0;
    }
    ::unlink(temporary.c_str());
    if (linkUnsupported)
        return CreateInPlace(bytes, tries, name, path); // a file system without hard links
    return err != 0 ? err : SyncFolder(folder);
}

void File::Close() {
    if (m_fd >= 0)
        ::close(m_fd); // also releases the lock
    m_fd = -1;
    m_open = false;
    m_size = 0;
    m_mode = 0;
    m_gid = 0;
    m_exclusive = false;
    m_path.clear();
}

} // namespace pelmora
