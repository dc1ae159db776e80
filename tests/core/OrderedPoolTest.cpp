#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <thread>
#include <vector>

#include "review/OrderedPool.h"

namespace pelmora {
namespace {

// Jobs 0 to count-1 through a pool of that many threads and slots: job i makes i * 2, which
// finish checks and records; finish stops after stopAfter, work throws at failAt.
struct Jobs {
    std::vector<int> made;
    std::vector<size_t> finished;
};

void RunJobs(Jobs& run, size_t count, unsigned threads, size_t slots, size_t stopAfter,
             size_t failAt) {
    run.made.assign(count, 0);
    std::vector<size_t> job(slots);
    OrderedPool pool(
        threads, slots,
        [&](size_t slot) {
            const size_t i = job[slot];
            if (i == failAt)
                throw std::bad_alloc();
            if (i % 37 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            run.made[i] = static_cast<int>(i) * 2;
        },
        [&](size_t slot) {
            const size_t i = job[slot];
            EXPECT_EQ(run.made[i], static_cast<int>(i) * 2) << "finished before it was made";
            run.finished.push_back(i);
            return i != stopAfter;
        });
    for (size_t i = 0; i < count && !pool.Stopped(); ++i) {
        job[pool.NextSlot()] = i;
        pool.Submit();
    }
    pool.Drain();
}

TEST(OrderedPool, FinishesInOrderStopsWhenToldAndPassesFailuresOn) {
    // No thread (the calling thread works), one, and four; a ring far smaller than the jobs.
    for (const unsigned threads : {0u, 1u, 4u}) {
        for (const size_t slots : {size_t{7}, size_t{1024}}) {
            Jobs run;
            RunJobs(run, 500, threads, slots, 300, SIZE_MAX);
            ASSERT_EQ(run.finished.size(), 301u) << threads << " threads, " << slots;
            for (size_t i = 0; i < run.finished.size(); ++i)
                ASSERT_EQ(run.finished[i], i) << threads << " threads, " << slots;
            Jobs all;
            RunJobs(all, 500, threads, slots, SIZE_MAX, SIZE_MAX);
            EXPECT_EQ(all.finished.size(), 500u) << "all of them, when none stops";
            Jobs failed;
            EXPECT_THROW(RunJobs(failed, 100, threads, slots, SIZE_MAX, 42), std::bad_alloc);
            EXPECT_EQ(failed.finished.size(), 42u)
                << "everything before the failure, nothing after: " << threads << " threads";
        }
    }
}

} // namespace
} // namespace pelmora
