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

// Reads the opened list, placing (name, score). False when the device failed or memory ran out
// while reading; the error then says why, and a new entry placed before the failure is taken
// out again, since the file will not hold it.
bool ReadOpened(File& file, const std::string& path, const std::string& name, int32_t score,
                TopTenResult& result) {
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

bool OpenAndRead(File& file, const std::string& path, FileMode mode, const std::string& name,
                 int32_t score, TopTenResult& result) {
    if (const int err = file.Open(path, mode)) {
        result.error = CFileException(err, path).Report();
        return false;
    }
    return ReadOpened(file, path, name, score, result);
}

// The folder or the file says no to writing, though reading may still be allowed.
bool WriteRefused(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
}

} // namespace

TopTenResult UpdateTopTen(const std::string& folder, char letter, uint16_t mask,
                          const std::string& name, int32_t score) {
    TopTenResult result;
    const std::string path = HallOfFamePath(folder, letter, mask);
    File file;
    if (const int refused = file.Open(path, FileMode::Update)) {
        result.error = CFileException(refused, path).Report();
        if (!WriteRefused(refused))
            return result;
        // Shown all the same: the list as it can be read, or none yet, with the new entry.
        const int unreadable = file.Open(path, FileMode::Read);
        if (unreadable == 0 && !ReadOpened(file, path, name, score, result))
            return result; // the reading's own failure is what the user is told
        if (unreadable == ENOENT && score != 0) {
            result.entries.push_back({score, name});
            result.newIndex = 0;
        }
        result.unsaved = result.newIndex.has_value();
        return result;
    }
    if (!ReadOpened(file, path, name, score, result))
        return result; // nothing is written after a failed read
    // A file that did not read as a list is no list of ours: it may be replaced whole, but not
    // overwritten in place. An empty one holds nothing to lose.
    const bool ours = !result.formatError || file.Size() == 0;
    if (result.newIndex)
        if (const int err = file.ReplaceWith(EncodeTopTen(result.entries),
                                             ours ? InPlace::Allowed : InPlace::Refused)) {
            result.error = CFileException(err, path).Report();
            result.unsaved = true;
        }
    return result;
}

TopTenResult ReadTopTenFile(const std::string& path) {
    TopTenResult result;
    File file;
    OpenAndRead(file, path, FileMode::Read, {}, 0, result);
    return result;
}

TopTenResult ReadTopTenFile(int folder, const char* name, const std::string& path) {
    TopTenResult result;
    File file;
    if (const int err = file.OpenToRead(folder, name))
        result.error = CFileException(err, path).Report();
    else
        ReadOpened(file, path, {}, 0, result);
    return result;
}

std::string TopTenLine(const TopTenEntry& entry) {
    const int64_t score = entry.score;
    const int64_t magnitude = score < 0 ? -score : score;
    char number[40];
    std::snprintf(number, sizeof number, " = %s%lld.%03lld", score < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 1000),
                  static_cast<long long>(magnitude % 1000));
    return entry.name + number;
}

} // namespace pelmora
