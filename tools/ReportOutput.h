#pragma once
// pelmora-review's plain report of a log: the lists and figures the saved-results browser shows.
#include <string>

#include "results/ResultsLog.h"

namespace pelmora {

void AppendReport(const ResultsLogRead& log, std::string& out);

} // namespace pelmora
