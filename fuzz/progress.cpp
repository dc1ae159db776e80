// Any bytes as a run of named logs: each part is a file name line followed by a log's bytes, the
// parts split at "\n--\n". They go through the progress builder's judgement of a file, the
// aggregate, its grid and its histories.
#include <string>
#include <string_view>

#include "results/ResultsLog.h"
#include "review/ProgressBuilder.h"
#include "tools/ProgressOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pelmora;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ProgressBuilder builder;
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find("\n--\n", at);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view part = input.substr(at, end - at);
        const size_t line = part.find('\n');
        const std::string_view name = part.substr(0, line);
        const std::string_view bytes =
            line == std::string_view::npos ? std::string_view() : part.substr(line + 1);
        MemorySource source({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        const ResultsLogRead log = ParseResultsLog(source);
        // Judged as a file given by its path: named as a log or not, a log or not.
        builder.Add(std::string(name), log, false);
        at = end + 4;
    }
    const Progress progress = std::move(builder).Finish();
    for (const auto& [key, facts] : progress.facts) {
        (void)FactGridText(facts, key.second);
        for (int32_t p = 0; p < kProblemCount; ++p)
            (void)FactHistoryText(progress, facts[static_cast<size_t>(p)], p, key.second);
        (void)progress.PupilMedian(key.first, key.second);
    }
    for (const DrillSummary& d : progress.drills)
        (void)TablesText(d.tables);
    return 0;
}
