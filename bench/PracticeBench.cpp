// A practice round chosen from a pupil's history, the reading of their logs included: the
// folder is read into the progress aggregate, and the first round of multiplication over all
// tables chosen for Anna. Prints the median and maximum, in milliseconds.
//   practice-bench FOLDER [RUNS]
//       FOLDER written by `make_logs FOLDER 1000 1` (Anna's logs); goal: within 50 ms.
//   practice-bench FOLDER [RUNS] --class
//       FOLDER a class's (`make_logs FOLDER 100000 30 7`: some logs in its practice folder):
//       only Anna's multiplication logs read, as the drill window reads them, against the
//       progress window's reading of the whole folder; goal: within that reading's time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "practice/PracticeSession.h"
#include "review/Progress.h"
#include "review/ProgressReader.h"

namespace {

using Clock = std::chrono::steady_clock;

// Not the clock: the same draws every run, so every run chooses the same round.
class FixedRandom final : public pelmora::IRandom {
public:
    uint32_t Below(uint32_t n) override { return (m_next = m_next * 1103515245u + 12345u) % n; }

private:
    uint32_t m_next = 1;
};

struct Timed {
    std::vector<double> ms;
    double Median() const { return ms[ms.size() / 2]; }
};

// Runs f runs times after one run that warms the cache, the times sorted.
template <typename F> Timed Time(long runs, F f) {
    Timed timed;
    for (long i = 0; i <= runs; ++i) {
        const auto start = Clock::now();
        f();
        const auto end = Clock::now();
        if (i > 0)
            timed.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(timed.ms.begin(), timed.ms.end());
    return timed;
}

} // namespace

int main(int argc, char** argv) {
    const bool ofClass = argc >= 3 && std::strcmp(argv[argc - 1], "--class") == 0;
    const int args = argc - (ofClass ? 1 : 0);
    if (args != 2 && args != 3) {
        std::fprintf(stderr, "usage: practice-bench FOLDER [RUNS] [--class]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const long runs = args == 3 ? std::clamp(std::strtol(argv[2], nullptr, 10), 1L, 100000L) : 21;
    size_t drills = 0, chosen = 0, round = 0;
    const Timed practice = Time(runs, [&] {
        pelmora::ReadingControl control;
        pelmora::ProgressFilter filter;
        if (ofClass)
            filter = {{"Anna"}, {pelmora::kMultiplication}};
        const pelmora::Progress progress = pelmora::ReadProgress({folder}, control, filter);
        FixedRandom random;
        const pelmora::PracticeSession session = pelmora::StartPractice(
            progress, "Anna", pelmora::kMultiplication, pelmora::kAllTables, {}, random);
        drills = progress.drills.size();
        chosen = session.Chosen().size();
        round = session.Round().size();
    });
    std::printf("practice round from %zu logs: median %.2f ms, max %.2f ms (%ld runs; %zu facts "
                "chosen, %zu in the round)\n",
                drills, practice.Median(), practice.ms.back(), runs, chosen, round);
    if (!ofClass)
        return 0;
    size_t all = 0;
    const Timed window = Time(runs, [&] { all = pelmora::ReadProgress({folder}).drills.size(); });
    std::printf("the progress window's reading of all %zu logs: median %.2f ms, max %.2f ms; the "
                "round takes %.2f of it\n",
                all, window.Median(), window.ms.back(), practice.Median() / window.Median());
    return 0;
}
