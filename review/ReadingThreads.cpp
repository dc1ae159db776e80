/*
 * Counts the processors in the affinity mask, or one if that call fails, and caps them: 16 give 4.
 */
#include "review/ReadingThreads.h"

#include <algorithm>
#include <sched.h>

namespace pelmora {

unsigned ReadingThreads() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int available = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return static_cast<unsigned>(std::clamp(available, 1, static_cast<int>(kMostReadingThreads)));
}

} // namespace pelmora
