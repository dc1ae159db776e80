#pragma once
// The byte encoding shared by both data files: values back to back, little-endian, no padding
// or tags; strings carry a 1-, 3- or 7-byte length prefix. Text is UTF-8 in memory and
// Windows-1252 on disk; a string the code page cannot hold is written in the wide UTF-16 form.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/File.h"

namespace pelmora {

class ArchiveWriter {
public:
    ArchiveWriter& operator<<(uint16_t w);
    ArchiveWriter& operator<<(uint32_t dw);
    ArchiveWriter& operator<<(int32_t n);
    ArchiveWriter& operator<<(std::string_view utf8);
    ArchiveWriter& operator<<(const char*) = delete; // say string_view, not a pointer

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    void WriteLength(uint64_t n);
    std::vector<uint8_t> m_bytes;
};

// The most bytes a string may hold: far above any name the program writes, and small enough
// that a file claiming more (a sparse file may report gigabytes) never drives an allocation.
constexpr uint64_t kMaxStringBytes = uint64_t{64} * 1024;

// Where a reader's bytes come from: a window of bytes in memory, refilled when a value runs
// past it. Values wholly in the window are taken in place, without a call: a log's hundreds of
// fields cost no call each. Remaining() bounds every length that a prefix claims.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next size bytes (at most kMaxTaken), valid until the next call; throws archive error 3
    // when fewer remain, and may throw a file error.
    const uint8_t* Take(size_t size) {
        if (size <= static_cast<size_t>(m_end - m_next)) {
            const uint8_t* at = m_next;
            m_next += size;
            return at;
        }
        return TakeAcross(size);
    }
    static constexpr size_t kMaxTaken = 8;
    // Fills exactly size bytes or throws archive error 3; may throw a file error.
    void ReadExact(uint8_t* out, size_t size);
    // The bytes not yet taken.
    uint64_t Remaining() const { return static_cast<uint64_t>(m_end - m_next) + m_beyond; }

protected:
    // The window, and how many bytes are known to follow it.
    void SetWindow(const uint8_t* begin, size_t size, uint64_t beyond) {
        m_next = begin;
        m_end = begin + size;
        m_beyond = beyond;
    }
    uint64_t Beyond() const { return m_beyond; }
    // Called when the window is used up and Beyond() is not 0: sets the next window, which
    // holds at least one byte, or throws.
    virtual void Refill() = 0;

private:
    const uint8_t* TakeAcross(size_t size);
    const uint8_t* m_next = nullptr;
    const uint8_t* m_end = nullptr;
    uint64_t m_beyond = 0;
    uint8_t m_across[kMaxTaken]; // a value that straddles two windows
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) {
        SetWindow(bytes.data(), bytes.size(), 0);
    }

private:
    void Refill() override;
};

// Reads an open file through a 4096-byte buffer, up to the length taken under the lock.
class FileSource final : public ByteSource {
public:
    FileSource(File& file, std::string path);

private:
    void Refill() override;
    File& m_file;
    std::string m_path;
    uint8_t m_buffer[4096];
};

class ArchiveReader {
public:
    explicit ArchiveReader(ByteSource& source) : m_source(source) {}
    ArchiveReader& operator>>(uint16_t& w) {
        const uint8_t* b = m_source.Take(2);
        w = static_cast<uint16_t>(b[0] | (b[1] << 8));
        return *this;
    }
    ArchiveReader& operator>>(uint32_t& dw) {
        const uint8_t* b = m_source.Take(4);
        dw = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
             (uint32_t{b[3]} << 24);
        return *this;
    }
    ArchiveReader& operator>>(int32_t& n) {
        uint32_t dw = 0;
        *this >> dw;
        n = static_cast<int32_t>(dw);
        return *this;
    }
    ArchiveReader& operator>>(std::string& utf8);
    // Reads a signature string when its length prefix is the signature's own (its one-byte
    // form); false, with nothing after the prefix read, when it is not, when the file is too
    // short to hold it, or when the text differs.
    bool ReadSignature(std::string_view signature);

private:
    uint64_t ReadLength(); // UINT64_MAX marks the wide form
    ByteSource& m_source;
};

} // namespace pelmora
