// Writes N results logs of full drills with varied times into a folder, for the benchmarks.
//   make_logs FOLDER COUNT            files "log0", "log1", ...: the review benchmark's
//   make_logs FOLDER COUNT PUPILS     named as the drill names them, a few minutes apart, for
//                                     PUPILS pupils who get faster over the weeks and find the
//                                     higher tables harder: the progress benchmark's
//   make_logs FOLDER COUNT PUPILS PRACTICE
//                                     the same, but every PRACTICE-th log a practice round of
//                                     that log's 15 slowest facts, in FOLDER/practice
//   make_logs FOLDER COUNT fame       full hall of fame lists "fame0.dat", "fame1.dat", ...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"

namespace {

const char* const kNames[] = {"Anna", "Ben", "Chloe", "Dmitri", "Emma", "Farid", "Greta", "Hugo"};

std::string PupilName(int k) {
    constexpr int known = sizeof kNames / sizeof *kNames;
    return k < known ? kNames[k] : std::string(kNames[k % known]) + " " + std::to_string(k);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f)
        std::fclose(f);
    if (!written)
        std::perror(path.c_str());
    return written;
}

int WriteLists(const std::string& folder, int count) {
    std::mt19937 random(42);
    for (int i = 0; i < count; ++i) {
        std::vector<pelmora::TopTenEntry> entries;
        int32_t score = 20000;
        for (int k = 0; k < 10; ++k) {
            score += static_cast<int32_t>(random() % 9000);
            entries.push_back({score, PupilName(static_cast<int>(random() % 30))});
        }
        if (!WriteFile(folder + "/fame" + std::to_string(i) + ".dat",
                       pelmora::EncodeTopTen(entries)))
            return 1;
    }
    return 0;
}

// Only the record's slowest facts kept, as a practice round asks a few facts and leaves the
// rest unasked (time 0).
void KeepSlowest(pelmora::AnswerRecords& r, size_t keep) {
    std::vector<size_t> order(r.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return r[a].m_dwTime > r[b].m_dwTime; });
    for (size_t i = keep; i < order.size(); ++i)
        r[order[i]] = pelmora::CAnswerInfo{};
    for (size_t i = 0; i < keep && i < order.size(); ++i)
        r[order[i]].m_nOrder = static_cast<int32_t>(keep - i);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: make_logs FOLDER COUNT [PUPILS [PRACTICE] | fame]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    if (argc == 4 && std::string(argv[3]) == "fame")
        return WriteLists(folder, count);
    const int pupils = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 0;
    const int every = argc == 5 ? std::max(1, std::atoi(argv[4])) : 0;
    const std::string practiceFolder = pelmora::PracticeFolder(folder);
    if (every)
        ::mkdir(practiceFolder.c_str(), 0777); // there already is fine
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
        const bool round = every && i % every == every - 1;
        if (round)
            KeepSlowest(r, 15);
        const auto bytes = pelmora::EncodeResultsLog(r, operation);
        std::string path = folder + "/log" + std::to_string(i);
        if (pupils) {
            std::tm local = when;
            // Spread over four months, and at least seven minutes apart.
            local.tm_min += i * std::max(7, 4 * 30 * 24 * 60 / std::max(1, count));
            std::mktime(&local);
            path = pelmora::ResultsLogPath(round ? practiceFolder : folder, local, operation,
                                           PupilName(i % pupils));
        }
        if (!WriteFile(path, bytes))
            return 1;
    }
    return 0;
}
