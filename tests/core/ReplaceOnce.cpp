// Ends one drill into a folder: a results log and a top-ten update, as the drill window does.
// The system calls it makes are what tests/core/synced.sh checks.
#include <cstdio>
#include <ctime>

#include "halloffame/TopTen.h"
#include "results/Operations.h"
#include "results/ResultsLog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replace-once FOLDER\n");
        return 2;
    }
    pelmora::AnswerRecords answers{};
    for (int32_t p = 0; p < 10; ++p) {
        answers[p].m_dwTime = 1001;
        answers[p].m_nOrder = 10 - p;
    }
    std::tm noon{};
    noon.tm_year = 126;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    const auto log = pelmora::WriteResultsLog(argv[1], 1, "pupil", answers, noon);
    const auto fame = pelmora::UpdateTopTen(argv[1], 'M', pelmora::kAllTables, "pupil", 10000);
    if (log || fame.error) {
        std::fprintf(stderr, "%s\n", (log ? *log : *fame.error).Text().c_str());
        return 1;
    }
    return 0;
}
