// A practice round chosen from a pupil's history, the reading of their logs included: the
// folder is read into the progress aggregate, and the first round of multiplication over all
// tables chosen for Anna. Prints the median and maximum, in milliseconds (goal: within 50 ms
// over 1,000 logs).
//   practice-bench FOLDER [RUNS]   FOLDER written by `make_logs FOLDER 1000 1` (Anna's logs)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "practice/PracticeSession.h"
#include "review/Progress.h"

namespace {

using Clock = std::chrono::steady_clock;

// Not the clock: the same draws every run, so every run chooses the same round.
class FixedRandom final : public pelmora::IRandom {
public:
    uint32_t Below(uint32_t n) override { return (m_next = m_next * 1103515245u + 12345u) % n; }

private:
    uint32_t m_next = 1;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: practice-bench FOLDER [RUNS]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const long runs = argc == 3 ? std::clamp(std::strtol(argv[2], nullptr, 10), 1L, 100000L) : 21;
    std::vector<double> ms;
    size_t drills = 0, chosen = 0, round = 0;
    for (long i = 0; i <= runs; ++i) {
        const auto start = Clock::now();
        const pelmora::Progress progress = pelmora::ReadProgress({folder});
        FixedRandom random;
        const pelmora::PracticeSession session = pelmora::StartPractice(
            progress, "Anna", pelmora::kMultiplication, pelmora::kAllTables, {}, random);
        const auto end = Clock::now();
        if (i == 0)
            continue; // the first run warms the cache
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drills = progress.drills.size();
        chosen = session.Chosen().size();
        round = session.Round().size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("practice round from %zu logs: median %.2f ms, max %.2f ms (%ld runs; %zu facts "
                "chosen, %zu in the round)\n",
                drills, ms[ms.size() / 2], ms.back(), runs, chosen, round);
    return 0;
}
