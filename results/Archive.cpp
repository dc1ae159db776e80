/*
 * Turns values into little-endian bytes and back. The writer appends to a vector in memory; the
 * reader pulls from a ByteSource, whose window is refilled from the file as it runs out. A
 * string's length prefix also tells its encoding, so WriteLength and ReadLength must change
 * together. Lengths are checked against Remaining() before bytes are copied, and short or
 * malformed input leaves as an exception.
 */
#include "results/Archive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Cp1252.h"
#include "results/Errors.h"

namespace pelmora {

namespace {

// Cannot clash with a real length, which has at most 32 bits.
constexpr uint64_t kWideMarker = UINT64_MAX;

} // namespace

ArchiveWriter& ArchiveWriter::operator<<(uint16_t w) {
    m_bytes.push_back(static_cast<uint8_t>(w));
    m_bytes.push_back(static_cast<uint8_t>(w >> 8));
    return *this;
}

ArchiveWriter& ArchiveWriter::operator<<(uint32_t dw) {
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<uint8_t>(dw >> shift));
    return *this;
}

ArchiveWriter& ArchiveWriter::operator<<(int32_t n) {
    return *this << static_cast<uint32_t>(n);
}

// 254 is written as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00. The two-byte form
// stops below 0xFFFE because that word marks a wide string.
void ArchiveWriter::WriteLength(uint64_t n) {
    if (n < 0xFF) {
        m_bytes.push_back(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        m_bytes.push_back(0xFF);
        *this << static_cast<uint16_t>(n);
    } else {
        m_bytes.push_back(0xFF);
        *this << static_cast<uint16_t>(0xFFFF) << static_cast<uint32_t>(n);
    }
}

ArchiveWriter& ArchiveWriter::operator<<(std::string_view utf8) {
    if (const auto ansi = Utf8ToCp1252(utf8)) {
        WriteLength(ansi->size());
        m_bytes.insert(m_bytes.end(), ansi->begin(), ansi->end());
        return *this;
    }
    const std::u16string wide = Utf8ToUtf16(utf8);
    m_bytes.push_back(0xFF);
    *this << static_cast<uint16_t>(0xFFFE);
    // Counts UTF-16 units, not bytes; the reader doubles it.
    WriteLength(wide.size());
    for (const char16_t u : wide)
        *this << static_cast<uint16_t>(u);
    return *this;
}

const uint8_t* ByteSource::TakeAcross(size_t size) {
    ReadExact(m_across, size); // size is at most kMaxTaken
    return m_across;
}

void ByteSource::ReadExact(uint8_t* out, size_t size) {
    // Checked before the first copy, so a request that is too long takes nothing.
    if (size > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    // A four-byte value with one byte left in the window takes that byte, refills, then takes the
    // other three.
    while (size > 0) {
        if (m_next == m_end)
            Refill();
        const size_t take = std::min(size, static_cast<size_t>(m_end - m_next));
        std::memcpy(out, m_next, take);
        m_next += take;
        out += take;
        size -= take;
    }
}

void MemorySource::Refill() {
    throw CArchiveException(CArchiveException::endOfFile); // never: nothing lies beyond
}

FileSource::FileSource(File& file, std::string path) : m_file(file), m_path(std::move(path)) {
    // Starts with an empty window and the whole file beyond it, so the first read fills the
    // buffer.
    SetWindow(m_buffer, 0, m_file.Size());
}

void FileSource::Refill() {
    // Capped by Beyond(), so bytes added to the file after its size was taken are not read.
    const long n = m_file.Read(m_buffer, std::min<uint64_t>(sizeof m_buffer, Beyond()));
    if (n < 0)
        throw CFileException(errno, m_path);
    if (n == 0) // shortened since it was opened
        throw CArchiveException(CArchiveException::endOfFile);
    SetWindow(m_buffer, static_cast<size_t>(n), Beyond() - static_cast<uint64_t>(n));
}

uint64_t ArchiveReader::ReadLength() {
    const uint8_t b = *m_source.Take(1);
    if (b < 0xFF)
        return b;
    uint16_t w = 0;
    *this >> w;
    if (w == 0xFFFE)
        return kWideMarker;
    if (w != 0xFFFF)
        return w;
    uint32_t dw = 0;
    *this >> dw;
    return dw;
}

ArchiveReader& ArchiveReader::operator>>(std::string& utf8) {
    uint64_t length = ReadLength();
    const bool wide = length == kWideMarker;
    if (wide) {
        length = ReadLength();
        if (length == kWideMarker) // a marker behind a marker means nothing
            throw CArchiveException(CArchiveException::badIndex);
    }
    // The length fits 32 bits, so doubling it cannot overflow. With the limit below, a wide string
    // may have at most 32768 units.
    const uint64_t bytes = wide ? length * 2 : length;
    // Checked before allocating: a prefix never claims more than the file holds, nor more
    // than any string may hold; and the bytes are taken as they come, a buffer at a time.
    if (bytes > m_source.Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    if (bytes > kMaxStringBytes)
        throw CArchiveException(CArchiveException::badIndex);
    std::string raw;
    uint8_t chunk[4096];
    while (raw.size() < bytes) {
        const size_t take = std::min<uint64_t>(sizeof chunk, bytes - raw.size());
        m_source.ReadExact(chunk, take);
        raw.append(reinterpret_cast<const char*>(chunk), take);
    }
    if (!wide) {
        utf8 = Cp1252ToUtf8(raw);
    } else {
        // Low byte first: AC 20 gives 0x20AC. The casts to uint8_t keep a signed char from
        // spreading its sign bit into the high byte.
        std::u16string text(static_cast<size_t>(length), u'\0');
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(static_cast<uint8_t>(raw[2 * i]) |
                                            (static_cast<uint8_t>(raw[2 * i + 1]) << 8));
        utf8 = Utf16ToUtf8(text);
    }
    return *this;
}

bool ArchiveReader::ReadSignature(std::string_view signature) {
    // A file too short to hold the signature is another kind of file, not a damaged one.
    uint8_t b = 0;
    if (m_source.Remaining() < 1)
        return false;
    m_source.ReadExact(&b, 1);
    // A prefix of FF would open a longer form, but here it is compared as a plain length.
    if (b != signature.size() || m_source.Remaining() < b)
        return false;
    char text[0xFF];
    m_source.ReadExact(reinterpret_cast<uint8_t*>(text), b);
    return std::string_view(text, b) == signature;
}

} // namespace pelmora
