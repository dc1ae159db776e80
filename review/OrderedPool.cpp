#include "review/OrderedPool.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace pelmora {

OrderedPool::OrderedPool(unsigned threads, size_t slots, std::function<void(size_t)> work,
                         std::function<bool(size_t)> finish)
    : m_slots(slots ? slots : 1), m_work(std::move(work)), m_finish(std::move(finish)),
      m_done(std::make_unique<std::atomic<bool>[]>(m_slots)), m_failures(m_slots) {
    try {
        m_threads.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            m_threads.emplace_back([this] { Run(); });
    } catch (const std::system_error&) {
        // Fewer threads, or none under a tight process limit.
    } catch (const std::bad_alloc&) {
    }
}

OrderedPool::~OrderedPool() {
    Stop();
}

bool OrderedPool::Take(size_t& job) {
    for (;;) {
        size_t taken = m_taken.load();
        while (taken < m_submitted.load())
            if (m_taken.compare_exchange_weak(taken, taken + 1)) {
                job = taken;
                return true;
            }
        std::unique_lock lock(m_lock);
        ++m_idle; // seen by Submit, which stores its job before it looks
        while (!m_ending.load() && m_taken.load() >= m_submitted.load())
            m_jobGiven.wait(lock);
        --m_idle;
        if (m_ending.load())
            return false;
    }
}

void OrderedPool::Run() {
    for (size_t job = 0; Take(job);) {
        const size_t slot = job % m_slots;
        try {
            m_work(slot);
        } catch (...) {
            m_failures[slot] = std::current_exception();
        }
        m_done[slot].store(true);
        if (job >= m_waitingFor.load()) {
            // The caller set m_waiting under the lock: once it is taken here, the caller waits.
            { const std::lock_guard lock(m_lock); }
            m_jobDone.notify_one();
        }
    }
}

size_t OrderedPool::NextSlot() {
    while (!m_stopped && m_submitted.load(std::memory_order_relaxed) - m_finished == m_slots)
        FinishOldest();
    return m_submitted.load(std::memory_order_relaxed) % m_slots;
}

void OrderedPool::Submit() {
    if (m_stopped)
        return;
    if (m_threads.empty()) {
        // On the calling thread: a failure is thrown from here at once.
        const size_t slot = m_submitted.load(std::memory_order_relaxed) % m_slots;
        m_submitted.store(m_submitted.load(std::memory_order_relaxed) + 1);
        m_work(slot);
        m_done[slot].store(true, std::memory_order_relaxed);
    } else {
        // An idle thread is woken once a few jobs wait, not for each: a wake-up costs about as
        // much as reading a small file. The caller wakes them all before it waits.
        const size_t submitted = m_submitted.load(std::memory_order_relaxed) + 1;
        m_submitted.store(submitted);
        if (m_idle.load() && submitted - m_taken.load() >= kWakeAt) {
            { const std::lock_guard lock(m_lock); }
            m_jobGiven.notify_one();
        }
    }
    FinishDone();
}

void OrderedPool::Drain() {
    while (!m_stopped && m_finished < m_submitted.load(std::memory_order_relaxed))
        FinishOldest();
}

void OrderedPool::FinishDone() {
    while (!m_stopped && m_finished < m_submitted.load(std::memory_order_relaxed) &&
           m_done[m_finished % m_slots].load(std::memory_order_acquire))
        FinishOldest();
}

void OrderedPool::FinishOldest() {
    const size_t slot = m_finished % m_slots;
    if (!m_done[slot].load(std::memory_order_acquire)) {
        // Woken once a batch is done, not for every job: then they are finished together.
        const size_t last = m_submitted.load(std::memory_order_relaxed) - 1;
        WaitFor(std::min(m_finished + m_slots / 4, last));
        WaitFor(m_finished);
    }
    m_done[slot].store(false, std::memory_order_relaxed);
    ++m_finished;
    if (std::exception_ptr failure = std::exchange(m_failures[slot], nullptr)) {
        Stop();
        std::rethrow_exception(failure);
    }
    if (!m_finish(slot))
        Stop();
}

void OrderedPool::WaitFor(size_t job) {
    std::atomic<bool>& done = m_done[job % m_slots];
    if (done.load(std::memory_order_acquire))
        return;
    std::unique_lock lock(m_lock);
    if (m_idle.load() && m_taken.load() < m_submitted.load())
        m_jobGiven.notify_all(); // the few jobs left that did not wake one
    m_waitingFor.store(job);     // a thread that finishes it or a later one wakes the caller
    while (!done.load())
        m_jobDone.wait(lock);
    m_waitingFor.store(kNobody);
}

void OrderedPool::Stop() {
    m_stopped = true;
    {
        const std::lock_guard lock(m_lock);
        m_ending.store(true);
    }
    m_jobGiven.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

} // namespace pelmora
