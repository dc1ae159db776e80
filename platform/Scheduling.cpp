#include "platform/Scheduling.h"

#include <cstdint>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pelmora {
namespace {

// The kernel's struct sched_attr (its first version, which every kernel since 3.14 takes); the C
// library has no wrapper for sched_getattr and sched_setattr before glibc 2.41.
struct SchedAttr {
    uint32_t size = sizeof(SchedAttr);
    uint32_t policy = 0;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    uint64_t runtimeNs = 0; // for an ordinary thread, its slice (0: the kernel's own)
    uint64_t deadlineNs = 0;
    uint64_t periodNs = 0;
};

constexpr uint64_t kResetOnFork = 0x01; // SCHED_FLAG_RESET_ON_FORK

} // namespace

bool AskShortSlice(std::chrono::microseconds slice) {
#if defined(__linux__) && defined(SYS_sched_getattr) && defined(SYS_sched_setattr)
    SchedAttr attr;
    if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) != 0 || attr.policy != SCHED_OTHER)
        return false;
    attr.size = sizeof attr;
    attr.flags &= kResetOnFork; // a flag the thread was given stays
    attr.runtimeNs = static_cast<uint64_t>(std::chrono::nanoseconds(slice).count());
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
#else
    (void)slice;
    return false;
#endif
}

} // namespace pelmora
