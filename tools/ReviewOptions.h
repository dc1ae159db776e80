#pragma once
// pelmora-review's command line, parsed into ReviewOptions by a table of options
// (ReviewOptions.cpp, kOptions): a new option is one row there and, if it needs one, a member
// here. Options may stand anywhere before "--"; every argument after it is a path.
#include <string>
#include <vector>

#include "review/Mastery.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

struct ReviewOptions {
    enum class Mode { Report, Csv, HallOfFame, Progress, Facts, Class };
    Mode mode = Mode::Report;
    std::string modeOption; // the option that chose the mode, for messages
    bool help = false;
    bool where = false; // print the results folder; it is also read when no path is given
    std::vector<std::string> paths; // files and folders, in the order given
    // --progress, --facts and --class only: the pupils and operations to keep.
    ProgressFilter filter;
    bool csv = false; // --progress --csv, --class --csv
    // --facts and --class: the fluency bar, FluentSeconds in the settings (not an option).
    double fluentSeconds = kDefaultFluentSeconds;
};

struct ReviewArgs {
    ReviewOptions options;
    std::string error; // non-empty when the arguments are bad: the message, without usage
};

ReviewArgs ParseReviewArgs(const std::vector<std::string>& args);

} // namespace pelmora
