#pragma once
// A file opened "shared with nobody": opened, then locked with flock(LOCK_EX | LOCK_NB), so a
// second copy of the program gets a sharing violation. Errors are errno values; FileErrorCause
// turns them into the causes the user's messages are keyed by.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pelmora {

enum class FileMode {
    ReadExclusive,        // read only; the file must exist
    CreateEmptyExclusive, // write; create, or empty once the lock is held
    CreateNoTruncate,     // read and write; create when absent, never shorten
};

// Sentinel "errno" for a held lock, kept apart from EWOULDBLOCK of ordinary reads.
constexpr int kErrLockHeld = -11;

// The file-error cause (0..14) for an errno value, or for kErrLockHeld.
int FileErrorCause(int err);

class File {
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // Returns 0 on success, else the errno (or kErrLockHeld). A folder is refused with EISDIR.
    int Open(const std::string& path, FileMode mode);
    bool IsOpen() const { return m_fd >= 0; }

    // Bytes read (0 at the end), or -1 with errno set.
    long Read(void* buffer, size_t size);
    // 0, or the errno of the write that failed.
    int WriteAll(const void* data, size_t size);
    int SeekToBegin();
    // Length of a regular file when it was opened; 0 for devices and pipes.
    uint64_t Size() const { return m_size; }
    void Close();

private:
    int m_fd = -1;
    uint64_t m_size = 0;
};

} // namespace pelmora
