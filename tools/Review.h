#pragma once
// pelmora-review: reads results logs and hall of fame files for teachers and scripts. It never
// creates or writes a file. Kept apart from main() so its output is tested as a function.
#include <string>
#include <vector>

namespace pelmora {

// Runs the command with argv[1..]; output goes to out, complaints to err. Returns the exit
// status: 0, 1 when a file could not be read, 2 for bad arguments.
int RunReview(const std::vector<std::string>& args, std::string& out, std::string& err);

} // namespace pelmora
