// Any bytes as a file on disk, read by both file readers: the lock, the size taken under it,
// the prefix check of the signature and strings read as they come from the file.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const struct Scratch {
        std::string path = "/tmp/pelmora-fuzz-" + std::to_string(::getpid());
        ~Scratch() { ::unlink(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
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
