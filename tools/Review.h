#pragma once
// pelmora-review: reads results logs and hall of fame files for teachers and scripts. It never
// creates or writes a file. Kept apart from main() so its output is tested as a function.
//
//   tools/ReviewOptions.h     the command line and its table of options
//   tools/ReviewHelp.h        the usage lines and --help
//   tools/ReportOutput.h      the plain report of a log
//   tools/CsvOutput.h         --csv
//   tools/HallOfFameOutput.h  --hall-of-fame
//   tools/ProgressOutput.h    --progress and --facts
//   tools/ClassOutput.h       --class
//   tools/Escape.h            names and paths made inert for a terminal or a spreadsheet
#include <iosfwd>
#include <string>
#include <vector>

namespace pelmora {

// Runs the command with argv[1..]. Each file's output is written to out as soon as it is made;
// complaints go to err (out is flushed first, so the two stay in order on a terminal). Returns
// the exit status: 0, 1 when a file could not be read, 2 for bad arguments.
int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace pelmora
