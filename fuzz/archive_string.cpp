// Any bytes as a run of archive strings: never a crash, and no allocation beyond the input.
#include "results/Archive.h"
#include "results/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pelmora::MemorySource source({data, size});
    pelmora::ArchiveReader ar(source);
    try {
        for (;;) {
            std::string s;
            ar >> s;
        }
    } catch (const pelmora::CArchiveException&) {
    }
    return 0;
}
