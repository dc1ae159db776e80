#pragma once
// A hint to the kernel's scheduler for the threads that carry a key press to the next problem's
// pixels.
#include <chrono>

namespace pelmora {

// Asks the kernel to run the calling thread, and every thread it starts from then on, in slices
// of at most slice. On Linux 6.12 and later a thread that wakes with a shorter slice than the one
// running takes the processor from it at once, where it would otherwise wait for that one's
// slice (about 3 ms) to end; it gets no larger share of the processor for it, and any user may
// ask it for their own threads. Only an ordinary thread (SCHED_OTHER) is changed, its nice value
// kept: one the user or the desktop gave another policy keeps it. False where nothing was changed
// (another policy, or a kernel without scheduling attributes); an older kernel takes the request
// and keeps its own slices.
bool AskShortSlice(std::chrono::microseconds slice);

} // namespace pelmora
