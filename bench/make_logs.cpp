// Writes N results logs of full drills with varied times into a folder, for the review benchmark.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "results/ResultsLog.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_logs FOLDER COUNT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    std::mt19937 random(42);
    for (int i = 0; i < count; ++i) {
        pelmora::AnswerRecords r{};
        for (size_t p = 0; p < r.size(); ++p) {
            r[p].m_dwTime = 800 + random() % 4000;
            r[p].m_nOrder = static_cast<int32_t>(100 - p);
            if (random() % 20 == 0)
                r[p].m_nWrong = static_cast<int32_t>(random() % 100);
        }
        const auto bytes = pelmora::EncodeResultsLog(r, static_cast<int32_t>(i % 4));
        const std::string path = folder + "/log" + std::to_string(i);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::perror(path.c_str());
            return 1;
        }
        std::fclose(f);
    }
    return 0;
}
