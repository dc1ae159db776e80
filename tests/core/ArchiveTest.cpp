/*
 * Pins the byte format of the archive and what its reader does with input it cannot use. Values
 * are written to memory with ArchiveWriter, compared with bytes worked out by hand, then read back
 * through ArchiveReader from a MemorySource or, in one test, a FileSource. Reads must follow the
 * order of the writes, since the numbers carry no tag. Failures come as CArchiveException, whose
 * cause tells missing bytes from a bad format or an unknown version.
 */
#include <gtest/gtest.h>

#include "platform/File.h"
#include "results/AnswerInfo.h"
#include "results/Archive.h"
#include "results/Errors.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

namespace pelmora {
namespace {

using test::Ascii;
using test::Cat;
using test::Hex;

// The raw bytes of one string, prefix included, so that tests can compare them without the
// reader's help.
std::vector<uint8_t> Stored(std::string_view s) {
    ArchiveWriter ar;
    ar << s;
    return ar.Bytes();
}

// Reads one string from the start of the bytes; a CArchiveException passes through to the caller.
std::string Loaded(const std::vector<uint8_t>& bytes, size_t* left = nullptr) {
    MemorySource source(bytes);
    ArchiveReader ar(source);
    std::string s;
    ar >> s;
    if (left)
        *left = source.Remaining();
    return s;
}

// Up to 254 the length is one byte; from 255 it is FF and a word, least byte first; from 65534 it
// is FF, the word FFFF and four bytes. 65534 cannot be a word, because FF FE FF opens a wide
// string. 70000 is 0x11170, hence 70 11 01 00.
TEST(ArchiveStrings, LengthPrefixAtEachLimit) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, Hex("00")},
        {3, Hex("03")},
        {254, Hex("FE")},
        {255, Hex("FF FF 00")},
        {65533, Hex("FF FD FF")},
        {65534, Hex("FF FF FF FE FF 00 00")},
        {70000, Hex("FF FF FF 70 11 01 00")},
    };
    for (const auto& c : cases) {
        const std::string s(c.length, 'q');
        const auto bytes = Stored(s);
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        // The writer has no such cap: 70000 characters are stored, but the reader refuses them
        // although every byte is there.
        if (c.length <= kMaxStringBytes) {
            EXPECT_EQ(Loaded(bytes), s) << "round trip of " << c.length;
        } else {
            try {
                Loaded(bytes);
                ADD_FAILURE() << c.length << " characters read back";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << "beyond the cap";
            }
        }
    }
    EXPECT_EQ(Stored("abc"), Hex("03 61 62 63"));
}

TEST(ArchiveStrings, ReaderAcceptsFormsNoWriterMakes) {
    // A length of 3 would fit one byte, yet the longer prefix is read just the same.
    EXPECT_EQ(Loaded(Cat({Hex("FF 03 00"), Ascii("abc")})), "abc");
    // FF FE FF marks a wide string; the count behind it is in characters of two bytes, so 02
    // stands for four bytes.
    EXPECT_EQ(Loaded(Hex("FF FE FF 02 68 00 69 00")), "hi");
    // A wide string with a long second prefix, and one outside the code page.
    EXPECT_EQ(Loaded(Hex("FF FE FF FF 02 00 68 00 69 00")), "hi");
    // 41 01 is U+0141, least byte first; the caller gets it as UTF-8.
    EXPECT_EQ(Loaded(Hex("FF FE FF 01 41 01")), "Ł");
    EXPECT_EQ(Loaded(Hex("FF FE FF 00")), "");
}

TEST(ArchiveStrings, CodePageTextRoundTripsAsEightBit) {
    // The length counts the bytes stored, 3, not the 7 bytes that the text takes in UTF-8.
    EXPECT_EQ(Stored("÷€é"), Hex("03 F7 80 E9"));
    EXPECT_EQ(Loaded(Hex("03 F7 80 E9")), "÷€é");
}

TEST(ArchiveStrings, NameOutsideCodePageIsWrittenWide) {
    const auto bytes = Stored("Łukasz");
    // One letter outside the code page makes the whole name wide: 3 bytes of marker, a count of 6,
    // then 12 bytes of text.
    EXPECT_EQ(bytes, Hex("FF FE FF 06 41 01 75 00 6B 00 61 00 73 00 7A 00"));
    EXPECT_EQ(Loaded(bytes), "Łukasz");
}

TEST(ArchiveStrings, TruncatedOrAbsurdLengthIsEndOfFile) {
    // In turn: no prefix at all, two of three characters, half a length word, a huge narrow
    // length, a huge wide one, and three of the four bytes of a wide text.
    const std::vector<std::vector<uint8_t>> cases = {
        Hex(""),
        Hex("03 61 62"),
        Hex("FF 03"),
        Hex("FF FF FF FF FF FF FF"), // claims 4 GiB: refused before any allocation
        Hex("FF FE FF FF FF FF FF FF FF"),
        Hex("FF FE FF 02 68 00 69"),
    };
    for (const auto& bytes : cases) {
        try {
            Loaded(bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes without error";
        } catch (const CArchiveException& e) {
            // Missing bytes are reported as the end of the file even where the length is also
            // beyond the cap, as in the two huge cases.
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            EXPECT_EQ(e.ErrorMessage(),
                      "An attempt was made to access an unnamed file past its end.");
        }
    }
}

TEST(ArchiveStrings, LengthsBeyondTheCapAreBadFormatEvenWhenTheFileHoldsThem) {
    // 0x8001 wide characters take 0x10002 bytes, two more than the cap of 0x10000. The cap
    // therefore holds for bytes: the count alone would pass.
    const std::vector<uint8_t> wide =
        Cat({Hex("FF FE FF FF 01 80"), std::vector<uint8_t>(0x10002)});
    // 0x10001 bytes, one more than the cap, all of them present so that the end of the file cannot
    // be the cause.
    const std::vector<uint8_t> narrow =
        Cat({Hex("FF FF FF 01 00 01 00"), Ascii("x"), std::vector<uint8_t>(0x10000, 'q')});
    for (const auto& bytes : {wide, narrow}) {
        try {
            Loaded(bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            EXPECT_EQ(e.ErrorMessage(), "an unnamed file has a bad format.");
        }
    }
    // At the cap itself the string is read.
    EXPECT_EQ(Loaded(Cat({Hex("FF FF FF 00 00 01 00"), std::vector<uint8_t>(0x10000, 'q')})),
              std::string(0x10000, 'q'));
}

TEST(ArchiveStrings, MarkerBehindMarkerIsBadFormat) {
    // Behind a wide marker only a length may follow; a second marker must not be taken for the
    // length 0xFFFE.
    EXPECT_THROW(Loaded(Hex("FF FE FF FF FE FF 00")), CArchiveException);
}

TEST(ArchiveNumbers, LittleEndianEncodings) {
    ArchiveWriter ar;
    ar << int32_t{-1} << uint16_t{100} << uint32_t{0x12345678} << int32_t{INT32_MIN};
    // 4 + 2 + 4 + 4 bytes with no padding or tags between them.
    EXPECT_EQ(ar.Bytes(), Hex("FF FF FF FF 64 00 78 56 34 12 00 00 00 80"));
    MemorySource source(ar.Bytes());
    ArchiveReader in(source);
    int32_t a = 0, d = 0;
    uint16_t b = 0;
    uint32_t c = 0;
    in >> a >> b >> c >> d;
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(c, 0x12345678u);
    EXPECT_EQ(d, INT32_MIN);
    // All 14 bytes are used up, so even a two-byte read must throw.
    EXPECT_THROW(in >> b, CArchiveException);
}

TEST(ArchiveFile, ValuesAcrossTheReadBufferAndTheFileEnd) {
    // A file read 4096 bytes at a time: a number and a string that straddle the buffer's end
    // read whole, and the length taken under the lock bounds every value.
    test::TempDir tmp;
    ArchiveWriter ar;
    ar << std::string_view(); // one byte, then 8188 of filler: the next value crosses 8192
    for (int i = 0; i < 4094; ++i)
        ar << static_cast<uint16_t>(0);
    // The number starts at offset 8189 and ends at 8192, one byte into the third buffer. The
    // string's 5000 characters are longer than a buffer and cross 12288 as well. The temporary
    // string lives until the statement ends, so the view into it stays valid.
    ar << uint32_t{0xA1B2C3D4} << std::string_view(std::string(5000, 'z')) << uint16_t{7};
    const std::string path = tmp.Path("straddles");
    test::WriteAll(path, ar.Bytes());
    File file;
    ASSERT_EQ(file.Open(path, FileMode::Read), 0);
    FileSource source(file, path);
    ArchiveReader in(source);
    // Filled beforehand to show that reading an empty string clears the target.
    std::string text = "x";
    in >> text;
    EXPECT_EQ(text, "");
    uint16_t w = 0;
    int zeros = 0;
    for (int i = 0; i < 4094; ++i)
        zeros += (in >> w, w == 0);
    EXPECT_EQ(zeros, 4094);
    uint32_t dw = 0;
    in >> dw >> text >> w;
    EXPECT_EQ(dw, 0xA1B2C3D4u);
    EXPECT_EQ(text, std::string(5000, 'z'));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_THROW(in >> w, CArchiveException) << "past the end";
}

// A record is 14 bytes: the version word 2, then time, wrong answer and order in four bytes each.
// 1235 is 0x4D3, stored as D3 04 00 00; -5 is FB FF FF FF; no wrong answer is 00 00 00 80.
TEST(AnswerRecord, StoresItsWorkedBytes) {
    CAnswerInfo fresh;
    fresh.m_nOrder = 0;
    CAnswerInfo correct;
    correct.m_dwTime = 1235; // answered after 1234 ms
    correct.m_nOrder = 7;
    CAnswerInfo wrong42 = correct;
    wrong42.m_nWrong = 42;
    CAnswerInfo wrongMinus5 = correct;
    wrongMinus5.m_nWrong = -5;
    const struct {
        const char* what;
        CAnswerInfo record;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"new", fresh, Hex("02 00 00 00 00 00 00 00 00 80 00 00 00 00")},
        {"correct", correct, Hex("02 00 D3 04 00 00 00 00 00 80 07 00 00 00")},
        {"wrong 42", wrong42, Hex("02 00 D3 04 00 00 2A 00 00 00 07 00 00 00")},
        {"wrong -5", wrongMinus5, Hex("02 00 D3 04 00 00 FB FF FF FF 07 00 00 00")},
    };
    for (const auto& c : cases) {
        ArchiveWriter ar;
        c.record.Serialize(ar);
        EXPECT_EQ(ar.Bytes(), c.bytes) << c.what;
        MemorySource source(ar.Bytes());
        ArchiveReader in(source);
        CAnswerInfo back;
        back.Serialize(in);
        EXPECT_EQ(back, c.record) << c.what;
    }
}

TEST(AnswerRecord, OlderVersionsHaveNoOrderAndNewerAreRefused) {
    // Version 1 and 0: ten bytes, the order kept; the next value starts right after them.
    for (const char* version : {"01 00", "00 00"}) {
        const auto bytes = Cat({Hex(version), Hex("D3 04 00 00 2A 00 00 00 63 00")});
        MemorySource source(bytes);
        ArchiveReader in(source);
        CAnswerInfo record;
        // A value the bytes do not hold, which tells an order left alone from one set to 0 or
        // misread from the 99 behind the record.
        record.m_nOrder = 55;
        record.Serialize(in);
        EXPECT_EQ(record.m_dwTime, 1235u);
        EXPECT_EQ(record.m_nWrong, 42);
        EXPECT_EQ(record.m_nOrder, 55);
        uint16_t next = 0;
        in >> next;
        EXPECT_EQ(next, 99);
    }
    const auto v3 = Hex("03 00 D3 04 00 00 2A 00 00 00 07 00 00 00");
    MemorySource source(v3);
    ArchiveReader in(source);
    CAnswerInfo record;
    try {
        record.Serialize(in);
        FAIL() << "version 3 accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        EXPECT_EQ(e.ErrorMessage(), "an unnamed file contains an incorrect schema.");
        // 14 bytes less the version word: the version has to be checked before any field is taken.
        EXPECT_EQ(source.Remaining(), 12u) << "nothing after the version word is read";
    }
    // Ends in the middle of the wrong answer; a record cut short must throw and not pass as a
    // whole one.
    const auto cut = Hex("02 00 D3 04 00 00 2A 00");
    MemorySource cutSource(cut);
    ArchiveReader cutIn(cutSource);
    EXPECT_THROW(record.Serialize(cutIn), CArchiveException);
}

// Kind and number together choose the sentence, and an empty name becomes "an unnamed file".
TEST(ErrorTexts, NameTheFileOrAnUnnamedOne) {
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::File, 3, "/x/results/Mtables3ff.dat"}.Text()),
              "/x/results/Mtables3ff.dat contains an invalid path.");
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::File, 11, "f"}.Text()),
              "A sharing violation occurred while accessing f.");
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::File, 13, ""}.Text()),
              "Disk full while accessing an unnamed file.");
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::File, 9, "f"}.Text()), "Seek failed on f");
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::Archive, 1, ""}.Text()),
              "An unknown error occurred while accessing an unnamed file.");
    // The name holds "%1" itself and must come out unchanged, not be taken for a place to fill in.
    EXPECT_EQ((ErrorReport{ErrorReport::Kind::Archive, 5, "100%1.txt"}.Text()),
              "100%1.txt has a bad format.");
}

} // namespace
} // namespace pelmora
