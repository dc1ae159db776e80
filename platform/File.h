#pragma once
// A data file in the results folder, held with an advisory lock while it is used: shared by
// readers, exclusive for writers, waited for up to LockWait() before a held lock is a sharing
// violation. Everything about the file is looked at once the lock is held. A link at the last
// component, or anything but a regular file, is refused. Writers do not change a file in place:
// ReplaceWith writes a hidden temporary file beside it, syncs it and renames it over the name,
// so a reader finds the old content or the new, whole, after a crash or a power cut. Only in a
// folder that refuses the temporary file or the rename (sticky, or not writable by this user)
// is a file that this user may write rewritten in place under its lock, which a crash can tear.
// A file that must be new (a results log) is created by CreateWith: written and synced under a
// hidden name, then linked to its own, which fails when the name is taken.
// Errors are errno values; FileErrorCause turns them into the causes the user's messages are
// keyed by.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace pelmora {

enum class FileMode {
    Read,   // shared lock; the file must exist
    Update, // exclusive lock; created empty when absent, never shortened in place
};

// Sentinel "errno" for a held lock, kept apart from EWOULDBLOCK of ordinary reads.
constexpr int kErrLockHeld = -11;
constexpr std::chrono::milliseconds kLockWait{2000};

// How long Open waits for a held lock: kLockWait, which the program never changes. A test of
// what a held lock leads to sets a short wait, so as not to sit through the real one.
std::chrono::milliseconds LockWait();
void SetLockWait(std::chrono::milliseconds wait);

// Sets the wait for as long as it lives, then gives back the one before it.
class ScopedLockWait {
public:
    explicit ScopedLockWait(std::chrono::milliseconds wait) : m_previous(LockWait()) {
        SetLockWait(wait);
    }
    ~ScopedLockWait() { SetLockWait(m_previous); }
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;

private:
    std::chrono::milliseconds m_previous;
};

// Temporary files start with this; the dot keeps them out of folder listings.
constexpr std::string_view kTemporaryPrefix = ".pelmora-";

// The file-error cause (0..14) for an errno value, or for kErrLockHeld.
int FileErrorCause(int err);

// Whether a file that the folder will not let be replaced may be rewritten in place instead: only
// one that reads as ours. A file with more than one link never is.
enum class InPlace { Allowed, Refused };

class File {
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // Returns 0 on success, else the errno (or kErrLockHeld). A folder gives EISDIR; a link, a
    // device, a pipe or a socket gives EACCES.
    int Open(const std::string& path, FileMode mode);
    // Open(name, FileMode::Read) with name taken relative to the open folder descriptor: a
    // folder's files are then read without looking up the folder's path again for each.
    int OpenToRead(int folder, const char* name);
    // True once Open succeeded.
    bool IsOpen() const { return m_open; }

    // Bytes read (0 at the end), or -1 with errno set.
    long Read(void* buffer, size_t size);
    // Length of the file when its lock was taken; 0 when there was no file.
    uint64_t Size() const { return m_size; }
    // Puts bytes in place of the whole file; 0, or the errno of the step that failed, and then
    // the file is as it was and no temporary file is left (rewritten in place, see above, only
    // a failed write over the old bytes leaves it torn). The new file keeps the permissions
    // of the old one, and its group where this user may give it. The lock is kept until Close.
    int ReplaceWith(std::span<const uint8_t> bytes, InPlace inPlace = InPlace::Allowed);
    void Close();

private:
    // Open with path taken relative to the folder descriptor at, or to the current folder for
    // AT_FDCWD.
    int OpenIn(int at, const char* path, FileMode mode);
    // In a folder that refuses the new file or the rename, a file that may itself be written
    // is rewritten in place under its lock; else the folder's refusal is returned.
    int RewriteInPlace(std::span<const uint8_t> bytes, InPlace inPlace, int refusal);

    int m_fd = -1;
    bool m_open = false;
    uint64_t m_size = 0;
    unsigned m_mode = 0; // permission bits of the locked file
    unsigned m_gid = 0;  // and its group
    bool m_exclusive = false;
    std::string m_path;
};

// Puts a new file holding bytes under the first free one of the names name(0) ... name(tries -
// 1), all in one folder, never in place of anything already there (a file, a link, a folder):
// 0 with path set to the name it took, else the errno of the step that failed (EEXIST when all
// the names are taken), path the name tried last, and no file of its own left behind. The bytes
// are written and synced once, under a hidden name, and then linked to each name in turn until
// a link succeeds: until then no reader sees the file, and then the whole of it. In an
// append-only folder, or on a file system without hard links, the file is created exclusively
// under the name and written there.
int CreateWith(std::span<const uint8_t> bytes, int tries,
               const std::function<std::string(int)>& name, std::string& path);

// For tests of crashes and failing devices: called before each step of a replacement, with
// the size of a write, which the hook may shorten. A nonzero result fails the step with it.
enum class ReplaceStep {
    WriteTemporary,
    SyncTemporary,
    Rename,
    Link, // CreateWith's commit: the temporary file's link to the new name
    SyncFolder,
    WriteInPlace, // in a folder that refuses the rename
    SyncInPlace,
};
using ReplaceFaultHook = std::function<int(ReplaceStep step, size_t& size)>;
void SetReplaceFaultHook(ReplaceFaultHook hook);

} // namespace pelmora
