#pragma once
// How many threads read a set of files, for pelmora-review and the progress window alike, and
// work on the figures of many pupils at once.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace pelmora {

// The processors this process may run on, at most four: past that the kernel's opens and
// reads of small files gain nothing, and a shared machine keeps its other processors.
inline constexpr unsigned kMostReadingThreads = 4;
unsigned ReadingThreads();

// How many ranges ForRangesInParallel cuts count items into: one a thread, of least items at
// least.
inline size_t ParallelRanges(size_t count, size_t least) {
    return std::clamp<size_t>(count / least, 1, ReadingThreads());
}

// Calls fill(range, first, last) for the ParallelRanges ranges of the items [0, count) on a few
// threads, the caller's among them, for items whose work is each its own. The ranges are
// counted here, so a caller with something per range holds kMostReadingThreads of them: the
// processors it may run on can change between its count and this one. Threads that cannot
// be started leave their ranges to the caller; what one throws is thrown here once all have
// ended.
template <typename F> void ForRangesInParallel(size_t count, size_t least, F fill) {
    const size_t ranges = ParallelRanges(count, least);
    const size_t share = (count + ranges - 1) / ranges;
    std::vector<std::exception_ptr> failures(ranges);
    const auto run = [&](size_t range) {
        try {
            fill(range, std::min(count, range * share), std::min(count, (range + 1) * share));
        } catch (...) {
            failures[range] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<size_t> left{0};
    for (size_t range = 1; range < ranges; ++range) {
        try {
            threads.emplace_back(run, range);
        } catch (const std::system_error&) {
            left.push_back(range);
        }
    }
    for (const size_t range : left)
        run(range);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace pelmora
