#pragma once
// The top-ten list of one operation and table selection, kept in "<letter>tables<mask>.dat" in
// the results folder. Scores are milliseconds; lower ranks higher; a tie ranks the newer first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "results/Archive.h"
#include "results/Errors.h"

namespace pelmora {

constexpr std::string_view kHallOfFameSignature = "8AF65B29_E86C_11D4_9404_0010A4D12DCA";
constexpr size_t kTopTenSize = 10;

struct TopTenEntry {
    int32_t score = 0;
    std::string name;
    bool operator==(const TopTenEntry&) const = default;
};

struct TopTenResult {
    std::vector<TopTenEntry> entries; // rank order, at most ten
    std::optional<size_t> newIndex;   // where the new entry stands, if it was placed
    std::optional<ErrorReport> error; // to be shown before the list
    // The list could be read but not written (a read-only class folder, another pupil's list):
    // the new entry is placed and shown all the same, but the file does not hold it.
    bool unsaved = false;
    bool readFailed = false; // the device failed or memory ran out while reading
    // Why the reading stopped short (genericException: another signature). The dialog passes
    // over it in silence; pelmora-review reports it.
    std::optional<ErrorReport> formatError;
};

// In the results folder (without a trailing '/').
std::string HallOfFamePath(const std::string& folder, char letter, uint16_t mask);

// Reads the list and, for a score other than 0, places (name, score) and replaces the file
// whole. The file is created when absent and held exclusively meanwhile. A list this user may
// read but not write is read all the same, the new entry placed and marked unsaved. A file that
// does not read as a list (another signature, cut short) is replaced whole where the folder
// allows it, but never rewritten in place.
TopTenResult UpdateTopTen(const std::string& folder, char letter, uint16_t mask,
                          const std::string& name, int32_t score);

// The reading loop alone, placing (name, score) as it goes; a format error ends it silently.
// Device errors pass out as CFileException.
void ReadTopTen(ArchiveReader& ar, const std::string& name, int32_t score, TopTenResult& result);

// Reads a list under a shared lock, without creating or changing anything.
TopTenResult ReadTopTenFile(const std::string& path);
// The list named name in the open folder descriptor; path names it in errors.
TopTenResult ReadTopTenFile(int folder, const char* name, const std::string& path);

std::vector<uint8_t> EncodeTopTen(const std::vector<TopTenEntry>& entries);

// "%s = %d.%03d": the name and the score in seconds with three decimals ("-1.500" below zero).
std::string TopTenLine(const TopTenEntry& entry);

} // namespace pelmora
