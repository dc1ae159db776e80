// Writes N results logs of full drills with varied times into a folder, for the benchmarks.
//   make_logs FOLDER COUNT            files "log0", "log1", ...: the review benchmark's
//   make_logs FOLDER COUNT PUPILS     named as the drill names them, a few minutes apart, for
//                                     PUPILS pupils who get faster over the weeks and find the
//                                     higher tables harder: the progress benchmark's
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "results/ResultsLog.h"

namespace {

const char* const kNames[] = {"Anna", "Ben", "Chloe", "Dmitri", "Emma", "Farid", "Greta", "Hugo"};

std::string PupilName(int k) {
    constexpr int known = sizeof kNames / sizeof *kNames;
    return k < known ? kNames[k] : std::string(kNames[k % known]) + " " + std::to_string(k);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_logs FOLDER COUNT [PUPILS]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    const int pupils = argc == 4 ? std::max(1, std::atoi(argv[3])) : 0;
    std::mt19937 random(42);
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 8; // 1 September
    when.tm_mday = 1;
    when.tm_hour = 8;
    for (int i = 0; i < count; ++i) {
        pelmora::AnswerRecords r{};
        const int32_t operation = pupils ? (i / pupils) % 4 == 3 ? 0 : 1 : i % 4;
        // Over the run the times come down to 60 %.
        const double practice = pupils ? 1.0 - 0.4 * i / std::max(1, count - 1) : 1.0;
        for (size_t p = 0; p < r.size(); ++p) {
            const int a = static_cast<int>(p / 10) + 1, b = static_cast<int>(p % 10) + 1;
            const double hard = pupils ? 1.0 + 0.25 * (a >= 6 && b >= 6) * (a + b - 10) : 1.0;
            const uint32_t base = pupils ? 1200 + random() % 1600 : 800 + random() % 4000;
            r[p].m_dwTime = static_cast<uint32_t>(base * hard * practice);
            r[p].m_nOrder = static_cast<int32_t>(100 - p);
            if (random() % static_cast<unsigned>(!pupils ? 20 : hard > 1.5 ? 12 : 60) == 0)
                r[p].m_nWrong = static_cast<int32_t>(random() % 100);
        }
        const auto bytes = pelmora::EncodeResultsLog(r, operation);
        std::string path = folder + "/log" + std::to_string(i);
        if (pupils) {
            std::tm local = when;
            // Spread over four months, and at least seven minutes apart.
            local.tm_min += i * std::max(7, 4 * 30 * 24 * 60 / std::max(1, count));
            std::mktime(&local);
            path = pelmora::ResultsLogPath(folder, local, operation, PupilName(i % pupils));
        }
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::perror(path.c_str());
            return 1;
        }
        std::fclose(f);
    }
    return 0;
}
