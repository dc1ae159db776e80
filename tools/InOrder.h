#pragma once
// Work on many files at once with results taken one by one in their order: pelmora-review reads
// and formats a batch of files on a few threads, and writes each file's output and complaints in
// the order given, as if they had been read one after another.
#include <cstddef>
#include <functional>

namespace pelmora {

// Runs work(i) for every i below count on up to threads threads, and emit(i) on the calling
// thread in the order of i, each as soon as work(i) is done. When emit returns false, no work
// is begun after it. An exception thrown by work(i) is thrown again from here in place of
// emit(i), once the threads have stopped. Threads that cannot be started leave the work to
// those that could, or to the calling thread.
void InOrder(size_t count, unsigned threads, const std::function<void(size_t)>& work,
             const std::function<bool(size_t)>& emit);

} // namespace pelmora
