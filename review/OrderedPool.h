#pragma once
// Jobs done on a few threads, started once for a whole reading, and finished one by one on the
// calling thread in the order they were given: pelmora-review and the progress window read
// their files this way, so that what comes of them is taken as if they had been read one
// after another. Jobs live in a fixed ring of slots that the caller owns, so memory stays flat
// however many files there are.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pelmora {

class OrderedPool {
public:
    // work(slot) runs on a pool thread for the job in that slot (touching nothing but it);
    // finish(slot) runs on the calling thread, job after job in their order, and returns false
    // to stop: no job is begun after it, and the rest are dropped. Threads that cannot be
    // started leave the work to those that could, or, with none, to the calling thread.
    OrderedPool(unsigned threads, size_t slots, std::function<void(size_t)> work,
                std::function<bool(size_t)> finish);
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;
    // Stops: jobs under way end, the others are dropped.
    ~OrderedPool();

    // The slot for the next job, to be filled and then given with Submit. When every slot is
    // taken, the oldest job is waited for and finished first.
    size_t NextSlot();
    // The job in the slot NextSlot gave goes to the threads. Jobs done meanwhile are finished.
    void Submit();
    // Every job given is finished (or dropped, once stopped).
    void Drain();
    // Stops now: jobs under way end, the others are dropped. For a caller that unwinds past
    // what the jobs use (a folder's descriptor), before it goes.
    void Abandon() { Stop(); }
    // A job's finish returned false, or its work threw.
    bool Stopped() const { return m_stopped; }

private:
    static constexpr size_t kWakeAt = 32;
    void Run();
    // The next job for a thread, waiting for one; false once the pool ends.
    bool Take(size_t& job);
    // Finishes the oldest job, waiting for it; an exception its work threw is thrown here, once
    // the threads have stopped.
    void FinishOldest();
    void FinishDone();
    // Sleeps until the job (given, not yet finished) is done.
    void WaitFor(size_t job);
    void Stop();

    const size_t m_slots;
    const std::function<void(size_t)> m_work;
    const std::function<bool(size_t)> m_finish;
    std::unique_ptr<std::atomic<bool>[]> m_done;
    std::vector<std::exception_ptr> m_failures;
    // Jobs are taken and marked done without the lock; it only puts threads to sleep and wakes
    // them, with the counters of sleepers read on the other side.
    std::mutex m_lock;
    std::condition_variable m_jobGiven; // for idle threads
    std::condition_variable m_jobDone;  // for the caller, waiting for the oldest
    std::atomic<size_t> m_submitted{0};
    std::atomic<size_t> m_taken{0};
    std::atomic<bool> m_ending{false};
    std::atomic<unsigned> m_idle{0}; // threads asleep, or going to sleep, for want of a job
    static constexpr size_t kNobody = SIZE_MAX;
    std::atomic<size_t> m_waitingFor{kNobody}; // the caller sleeps until this job is done
    size_t m_finished = 0;                     // the caller's alone
    bool m_stopped = false;                    // the caller's alone
    std::vector<std::thread> m_threads;        // last: joined before the rest goes
};

} // namespace pelmora
