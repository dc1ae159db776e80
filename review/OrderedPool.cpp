#include "review/OrderedPool.h"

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

void OrderedPool::Run() {
    std::unique_lock lock(m_lock);
    while (!m_ending) {
        if (m_taken == m_submitted) {
            ++m_idle;
            m_jobGiven.wait(lock);
            --m_idle;
            continue;
        }
        const size_t slot = m_taken++ % m_slots;
        lock.unlock();
        try {
            m_work(slot);
        } catch (...) {
            m_failures[slot] = std::current_exception();
        }
        lock.lock();
        m_done[slot].store(true, std::memory_order_release);
        if (m_waiting)
            m_jobDone.notify_one();
    }
}

size_t OrderedPool::NextSlot() {
    while (!m_stopped && m_submitted - m_finished == m_slots)
        FinishOldest();
    return m_submitted % m_slots;
}

void OrderedPool::Submit() {
    if (m_stopped)
        return;
    if (m_threads.empty()) {
        // On the calling thread: a failure is thrown from here at once.
        const size_t slot = m_submitted++ % m_slots;
        m_work(slot);
        m_done[slot].store(true, std::memory_order_relaxed);
    } else {
        // An idle thread is woken once a few jobs wait, not for each: a wake-up costs about as
        // much as reading a small file. The caller wakes them all before it waits.
        const std::lock_guard lock(m_lock);
        ++m_submitted;
        if (m_idle && m_submitted - m_taken >= kWakeAt)
            m_jobGiven.notify_one();
    }
    FinishDone();
}

void OrderedPool::Drain() {
    while (!m_stopped && m_finished < m_submitted)
        FinishOldest();
}

void OrderedPool::FinishDone() {
    while (!m_stopped && m_finished < m_submitted &&
           m_done[m_finished % m_slots].load(std::memory_order_acquire))
        FinishOldest();
}

void OrderedPool::FinishOldest() {
    const size_t slot = m_finished % m_slots;
    if (!m_done[slot].load(std::memory_order_acquire)) {
        std::unique_lock lock(m_lock);
        if (m_idle && m_taken < m_submitted)
            m_jobGiven.notify_all();
        m_waiting = true;
        m_jobDone.wait(lock, [&] { return m_done[slot].load(std::memory_order_relaxed); });
        m_waiting = false;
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

void OrderedPool::Stop() {
    m_stopped = true;
    {
        const std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_jobGiven.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

} // namespace pelmora
