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

// Where a reader's bytes come from. Remaining() bounds every length that a prefix claims.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills exactly size bytes or throws archive error 3; may throw a file error.
    virtual void ReadExact(uint8_t* out, size_t size) = 0;
    virtual uint64_t Remaining() const = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    void ReadExact(uint8_t* out, size_t size) override;
    uint64_t Remaining() const override { return m_bytes.size() - m_pos; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
};

// Reads an open file through a 4096-byte buffer. Its length is the one taken under the lock.
class FileSource final : public ByteSource {
public:
    FileSource(File& file, std::string path) : m_file(file), m_path(std::move(path)) {}
    void ReadExact(uint8_t* out, size_t size) override;
    uint64_t Remaining() const override;

private:
    File& m_file;
    std::string m_path;
    uint8_t m_buffer[4096];
    size_t m_begin = 0;
    size_t m_end = 0;
    uint64_t m_consumed = 0; // bytes handed out so far
};

class ArchiveReader {
public:
    explicit ArchiveReader(ByteSource& source) : m_source(source) {}
    ArchiveReader& operator>>(uint16_t& w);
    ArchiveReader& operator>>(uint32_t& dw);
    ArchiveReader& operator>>(int32_t& n);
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
