#pragma once
// pelmora-review --csv: one row per problem asked, under one header for all the logs.
#include <string>

#include "results/ResultsLog.h"

namespace pelmora {

constexpr const char* kCsvHeader =
    "file,operation,problem,expected,response_ms,wrong_answer,order,z_score,date,name\n";

// The rows of the log read from path.
void AppendCsvRows(const std::string& path, const ResultsLogRead& log, std::string& out);

} // namespace pelmora
