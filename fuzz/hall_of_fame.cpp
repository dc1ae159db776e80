// Any bytes as a hall of fame file, with a score to place, then the rewrite's encoding.
#include "halloffame/TopTen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pelmora::MemorySource source({data, size});
    pelmora::ArchiveReader ar(source);
    pelmora::TopTenResult result;
    pelmora::ReadTopTen(ar, "fuzz", 40000, result);
    // At most ten entries, and a placed entry stands where its index says.
    if (result.entries.size() > pelmora::kTopTenSize)
        __builtin_trap();
    if (result.newIndex && result.entries.at(*result.newIndex).name != "fuzz")
        __builtin_trap();
    for (const auto& e : result.entries)
        (void)pelmora::TopTenLine(e);
    (void)pelmora::EncodeTopTen(result.entries);
    return 0;
}
