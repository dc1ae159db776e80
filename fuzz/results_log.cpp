// Any bytes as a results log, then through the analysis and the list lines.
#include "results/ResultsLog.h"
#include "review/Analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pelmora::MemorySource source({data, size});
    const auto read = pelmora::ParseResultsLog(source);
    if (read.status == pelmora::ResultsLogRead::Status::Log) {
        const auto analysis = pelmora::AnalyzeTimes(read.records);
        (void)pelmora::FillLists(read.records, analysis, read.operation);
    }
    return 0;
}
