// The end of a drill on this machine's disk: a results log written and a top-ten update, each
// replacing its file through a synced temporary file and a synced folder. Prints the median,
// p99 and maximum of each, in milliseconds.
//   topten-bench [--updates N] [--dir FOLDER]   (FOLDER defaults to a new one here)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "halloffame/TopTen.h"
#include "results/Operations.h"
#include "results/ResultsLog.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Print(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1))]; };
    std::printf("%-34s median %6.3f   p99 %6.3f   max %7.3f ms   (%zu runs)\n", what, at(0.5),
                at(0.99), ms.back(), ms.size());
}

} // namespace

int main(int argc, char** argv) {
    int updates = 1000;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--updates") && i + 1 < argc) {
            updates = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: topten-bench [--updates N] [--dir FOLDER]\n");
            return 2;
        }
    }
    const bool own = dir.empty();
    if (own) {
        char name[] = "topten-bench-XXXXXX";
        if (!::mkdtemp(name)) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = std::filesystem::absolute(name).string();
    }
    const std::string folder = dir + "/results";
    std::filesystem::create_directories(folder);

    // A full list of long names, so that every update reads and writes ten entries.
    std::vector<double> fame, log, both, read;
    for (int32_t k = 0; k < 10; ++k)
        pelmora::UpdateTopTen(folder, 'M', pelmora::kAllTables,
                              "pupil with a long name " + std::to_string(k), 2'000'000 + k);
    pelmora::AnswerRecords answers{};
    for (size_t p = 0; p < answers.size(); ++p)
        answers[p].m_dwTime = 1000 + static_cast<uint32_t>(p);
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    for (int i = 0; i < updates; ++i) {
        when.tm_sec = i % 60; // a new log name each time, as drills a second apart have
        when.tm_min = i / 60 % 60;
        when.tm_hour = i / 3600;
        const auto t0 = Clock::now();
        const auto logError = pelmora::WriteResultsLog(folder, 1, "pupil", answers, when);
        const auto t1 = Clock::now();
        // Each score ranks first, so each update rewrites the list.
        const auto result =
            pelmora::UpdateTopTen(folder, 'M', pelmora::kAllTables, "pupil", 1'000'000 - i);
        const auto t2 = Clock::now();
        pelmora::ReadTopTenFile(pelmora::HallOfFamePath(folder, 'M', pelmora::kAllTables));
        const auto t3 = Clock::now();
        if (logError || result.error || result.newIndex != std::optional<size_t>(0)) {
            std::fprintf(stderr, "update %d failed\n", i);
            return 1;
        }
        log.push_back(Ms(t1 - t0));
        fame.push_back(Ms(t2 - t1));
        both.push_back(Ms(t2 - t0));
        read.push_back(Ms(t3 - t2));
    }
    std::printf("folder %s\n", dir.c_str());
    Print("top-ten update with its syncs", fame);
    Print("results log with its syncs", log);
    Print("end of a drill (both)", both);
    Print("top-ten read (browser, review)", read);
    if (own)
        std::filesystem::remove_all(dir);
    return 0;
}
