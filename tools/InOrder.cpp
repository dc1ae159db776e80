/*
 * Spreads numbered pieces of work over threads while the calling thread takes the results in
 * number order. Workers claim the next number from a shared counter and raise that number's done
 * flag; the caller waits on the flags from 0 upward. A false from emit or a failed work sets stop,
 * which workers check before claiming again, so work already begun still finishes.
 */
#include "tools/InOrder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace pelmora {

void InOrder(size_t count, unsigned threads, const std::function<void(size_t)>& work,
             const std::function<bool(size_t)>& emit) {
    const auto oneByOne = [&] {
        for (size_t i = 0; i < count; ++i) {
            work(i);
            if (!emit(i))
                return;
        }
    };
    if (threads <= 1 || count <= 1) {
        oneByOne();
        return;
    }
    const auto done = std::make_unique<std::atomic<bool>[]>(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    const auto run = [&] {
        while (!stop.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
            // Set after a failure too, or the caller would wait for ever. The release pairs with
            // the acquire in the wait, so emit sees all that work wrote.
            done[i].store(true, std::memory_order_release);
            done[i].notify_one();
        }
    };
    std::exception_ptr failure;
    {
        // Declared last, so that the threads are joined before what they use goes away.
        std::vector<std::jthread> pool;
        const size_t workers = std::min<size_t>(threads, count);
        try {
            for (size_t t = 0; t < workers; ++t)
                pool.emplace_back(run);
        } catch (const std::system_error&) {
            // Fewer threads, or none under a tight process limit: those started do the work.
        } catch (const std::bad_alloc&) {
        }
        // No worker has run, so no number was claimed and starting from 0 repeats nothing.
        if (pool.empty()) {
            oneByOne();
            return;
        }
        for (size_t i = 0; i < count; ++i) {
            done[i].wait(false, std::memory_order_acquire);
            if (failures[i]) {
                failure = failures[i];
                stop = true;
                break;
            }
            if (!emit(i)) {
                stop = true;
                break;
            }
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace pelmora
