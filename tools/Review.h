#pragma once
// pelmora-review: reads results logs and hall of fame files for teachers and scripts. It never
// creates or writes a file. Kept apart from main() so its output is tested as a function.
//
// The command line is parsed into ReviewOptions by a table of options (Review.cpp, kOptions):
// a new option is one row there and, if it needs one, a member here. Options may stand
// anywhere before "--"; a folder stands for the files of the mode's kind inside it.
#include <iosfwd>
#include <string>
#include <vector>

namespace pelmora {

struct ReviewOptions {
    enum class Mode { Report, Csv, HallOfFame, Progress, Facts, Class };
    Mode mode = Mode::Report;
    std::string modeOption; // the option that chose the mode, for messages
    bool help = false;
    bool where = false; // print the results folder; it is also read when no path is given
    std::vector<std::string> paths; // files and folders, in the order given
    // --progress, --facts and --class only: the pupils (as the file names spell them) and the
    // operation letters to keep; empty keeps all.
    std::vector<std::string> names;
    std::string operations;
    bool csv = false; // --progress --csv, --class --csv
};

struct ReviewArgs {
    ReviewOptions options;
    std::string error; // non-empty when the arguments are bad: the message, without usage
};

ReviewArgs ParseReviewArgs(const std::vector<std::string>& args);

// Runs the command with argv[1..]. Each file's output is written to out as soon as it is made;
// complaints go to err (out is flushed first, so the two stay in order on a terminal). Returns
// the exit status: 0, 1 when a file could not be read, 2 for bad arguments.
int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace pelmora
