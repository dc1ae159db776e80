#pragma once
// pelmora-review's standard output: a buffered stream straight onto a file descriptor that
// remembers why a write failed, so that a full disk or a closed pipe is never taken for success.
#include <array>
#include <ostream>
#include <streambuf>

namespace pelmora {

class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    ~FdOutputBuffer() override; // what is still buffered is written, unchecked

    // The errno of the first write that failed or wrote nothing; 0 while all went out.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool WriteAll(const char* text, size_t count);
    bool Drain();

    int m_fd;
    int m_error = 0;
    std::array<char, 65536> m_buffer;
};

// The errno behind a stream's failed write when its buffer is an FdOutputBuffer; 0 otherwise.
int OutputError(const std::ostream& stream);

} // namespace pelmora
