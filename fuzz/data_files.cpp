// Any bytes as a file on disk, read by both file readers: the lock, the size taken under it,
// the prefix check of the signature and strings read as they come from the file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"

namespace {

// The file the input is put in, made once under a name of its own: a name that a link or
// another user's file may already hold is never written through.
class Scratch {
public:
    Scratch() {
        const char* folder = std::getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/pelmora-fuzz-XXXXXX";
        m_fd = ::mkstemp(m_path.data());
        if (m_fd < 0)
            Fail("cannot be made");
    }
    ~Scratch() {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }
    // An input that cannot be put in place is no input that passed: the run stops.
    void Hold(const uint8_t* data, size_t size) const {
        if (::ftruncate(m_fd, 0) != 0)
            Fail("cannot be emptied");
        for (off_t at = 0; size > 0;) {
            const ssize_t n = ::pwrite(m_fd, data, size, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                Fail("cannot be written");
            data += n;
            size -= static_cast<size_t>(n);
            at += n;
        }
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        std::fprintf(stderr, "scratch file %s %s: %s\n", m_path.c_str(), what,
                     std::strerror(errno));
        std::abort();
    }

    std::string m_path;
    int m_fd = -1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    scratch.Hold(data, size);
    const std::string& path = scratch.Path();
    const pelmora::ResultsLogRead log = pelmora::ReadResultsLog(path);
    // A short file is never a whole log; a log never names an unknown operation.
    if (log.status == pelmora::ResultsLogRead::Status::Log && (size < 41 || log.operation > 3))
        __builtin_trap();
    const pelmora::TopTenResult list = pelmora::ReadTopTenFile(path);
    if (list.entries.size() > pelmora::kTopTenSize || list.newIndex)
        __builtin_trap();
    for (const auto& e : list.entries)
        if (e.name.size() > 4 * pelmora::kMaxStringBytes) // UTF-8 of at most 64 KiB stored
            __builtin_trap();
    return 0;
}
