/*
 * Collects stream output in a fixed buffer and passes it to a file descriptor. Small pieces are
 * copied in; overflow, sync and destruction drain the buffer, and all writing goes through
 * WriteAll. The first failure is kept in m_error, and from then on nothing more is written.
 */
#include "tools/FdOutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace pelmora {

FdOutputBuffer::FdOutputBuffer(int fd) : m_fd(fd) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FdOutputBuffer::~FdOutputBuffer() {
    Drain();
}

bool FdOutputBuffer::WriteAll(const char* text, size_t count) {
    if (m_error)
        return false;
    while (count > 0) {
        const ssize_t n = ::write(m_fd, text, count);
        // A signal that came before any byte was taken is no failure, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error would loop for ever: a full disk.
            m_error = n < 0 ? errno : ENOSPC;
            return false;
        }
        text += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool FdOutputBuffer::Drain() {
    const bool ok = WriteAll(pbase(), static_cast<size_t>(pptr() - pbase()));
    // Emptied even after a failure: the text is dropped, and the buffer has room again.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return ok;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch) {
    if (!Drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize FdOutputBuffer::xsputn(const char* text, std::streamsize count) {
    const auto room = static_cast<std::streamsize>(epptr() - pptr());
    // Text that just fills the room is still copied. Anything longer drains the buffer first, so
    // that earlier text stays ahead of it.
    if (count <= room) {
        std::memcpy(pptr(), text, static_cast<size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // A large part goes out whole rather than through the buffer.
    if (!Drain() || !WriteAll(text, static_cast<size_t>(count)))
        return 0;
    return count;
}

int FdOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}

int OutputError(const std::ostream& stream) {
    const auto* buffer = dynamic_cast<const FdOutputBuffer*>(stream.rdbuf());
    return buffer ? buffer->Error() : 0;
}

} // namespace pelmora
