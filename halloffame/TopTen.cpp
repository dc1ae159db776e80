#include "halloffame/TopTen.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include "platform/File.h"

namespace pelmora {

std::string HallOfFamePath(const std::string& folder, char letter, uint16_t mask) {
    char name[32];
    std::snprintf(name, sizeof name, "/%ctables%03x.dat", letter, unsigned{mask});
    return folder + name;
}

void ReadTopTen(ArchiveReader& ar, const std::string& name, int32_t score, TopTenResult& result) {
    auto& list = result.entries;
    try {
        if (!ar.ReadSignature(kHallOfFameSignature))
            throw CArchiveException(CArchiveException::genericException);
        uint16_t version = 0;
        ar >> version; // any version reads as 1
        int32_t count = 0;
        ar >> count;
        for (int32_t k = 0; k < count && list.size() < kTopTenSize; ++k) {
            int32_t stored = 0;
            ar >> stored;
            if (!result.newIndex && score != 0 && stored >= score) {
                result.newIndex = list.size();
                list.push_back({score, name});
                if (list.size() == kTopTenSize)
                    break;
            }
            std::string storedName;
            ar >> storedName;
            list.push_back({stored, std::move(storedName)});
        }
    } catch (const CArchiveException& e) {
        // Another kind of file, or one that ends early: keep what was read completely.
        result.formatError = e.Report();
    }
    if (!result.newIndex && score != 0 && list.size() < kTopTenSize) {
        result.newIndex = list.size();
        list.push_back({score, name});
    }
}

std::vector<uint8_t> EncodeTopTen(const std::vector<TopTenEntry>& entries) {
    ArchiveWriter ar;
    ar << kHallOfFameSignature << uint16_t{1} << static_cast<int32_t>(entries.size());
    for (const TopTenEntry& e : entries)
        ar << e.score << std::string_view(e.name);
    return ar.Bytes();
}

namespace {

// Opens the list in the mode given and reads it, placing (name, score). False when the file
// could not be opened, or the device failed or memory ran out while reading; the error then
// says why, and a new entry placed before the failure is taken out again, since the file will
// not hold it.
bool OpenAndRead(File& file, const std::string& path, FileMode mode, const std::string& name,
                 int32_t score, TopTenResult& result) {
    if (const int err = file.Open(path, mode)) {
        result.error = CFileException(err, path).Report();
        return false;
    }
    std::optional<ErrorReport> failure;
    try {
        FileSource source(file, path);
        ArchiveReader ar(source);
        ReadTopTen(ar, name, score, result);
    } catch (const CFileException& e) {
        failure = e.Report();
    } catch (const std::bad_alloc&) {
        failure = CFileException(ENOMEM, path).Report(); // the file's own text, never an abort
    }
    if (failure) {
        result.error = failure;
        result.readFailed = true;
        if (result.newIndex) {
            result.entries.erase(result.entries.begin() +
                                 static_cast<std::ptrdiff_t>(*result.newIndex));
            result.newIndex.reset();
        }
        return false;
    }
    return true;
}

} // namespace

TopTenResult UpdateTopTen(const std::string& folder, char letter, uint16_t mask,
                          const std::string& name, int32_t score) {
    TopTenResult result;
    const std::string path = HallOfFamePath(folder, letter, mask);
    File file;
    if (!OpenAndRead(file, path, FileMode::Update, name, score, result))
        return result; // nothing is written after a failed open or read
    if (result.newIndex)
        if (const int err = file.ReplaceWith(EncodeTopTen(result.entries)))
            result.error = CFileException(err, path).Report();
    return result;
}

TopTenResult ReadTopTenFile(const std::string& path) {
    TopTenResult result;
    File file;
    OpenAndRead(file, path, FileMode::Read, {}, 0, result);
    return result;
}

std::string TopTenLine(const TopTenEntry& entry) {
    char number[32];
    std::snprintf(number, sizeof number, " = %d.%03d", entry.score / 1000, entry.score % 1000);
    return entry.name + number;
}

} // namespace pelmora
