/*
 * Builds the texts pelmora-review prints about itself: the short usage lines and the long --help.
 * Both are constant templates with numbered placeholders, filled anew on each call from the
 * program's own constants and the fluency setting, so the printed figures follow when one of those
 * changes. The rest of the wording is fixed text: a new option, CSV column or rule has to be
 * written into the templates by hand. The operations' letters come from one helper, which joins
 * them with separators its caller picks. Nothing is kept between calls, and the functions may be
 * called in any order.
 */
#include "tools/ReviewHelp.h"

#include "platform/MessageFormat.h"
#include "results/Operations.h"
#include "review/FactStats.h"
#include "review/Mastery.h"
#include "settings/Settings.h"
#include "tools/ProgressOutput.h"

namespace pelmora {

namespace {

// %1: the operations' letters.
constexpr const char* kUsage =
    "usage: pelmora-review [--csv | --hall-of-fame] [--] [PATH...]\n"
    "       pelmora-review --progress [--csv] [--name NAME] [--operation %1] [--] [PATH...]\n"
    "       pelmora-review --facts [--name NAME] [--operation %1] [--] [PATH...]\n"
    "       pelmora-review --class [--csv] [--name NAME] [--operation %1] [--] [PATH...]\n"
    "       pelmora-review --where | --help\n";

// %1: the seconds a wrong answer adds to the score; %2: the answers a fact's median is taken
// over; %3: the operations' letters; %4 and %5: the right answers within the fluency bar and the
// latest answers without a wrong one that make a fact fluent; %6, %7, %8: the bar's default,
// least and most seconds.
constexpr const char* kHelp =
    "Reads Pelmora's files without changing them.\n"
    "\n"
    "  pelmora-review PATH...\n"
    "      For each results log: the wrong answers, the answers more than two standard\n"
    "      deviations slower than the mean, the mean and the standard deviation, as the\n"
    "      saved-results browser shows them. With several paths or a folder, each block\n"
    "      starts with its file's path.\n"
    "  pelmora-review --csv PATH...\n"
    "      One CSV row per problem asked: file, operation, problem, expected, response_ms,\n"
    "      wrong_answer (empty when right), order (problems left when it was drawn), z_score,\n"
    "      date and name (from the log's file name).\n"
    "  pelmora-review --hall-of-fame PATH...\n"
    "      The entries of a hall of fame file, one \"name = seconds\" line each, in rank order.\n"
    "  pelmora-review --progress PATH...\n"
    "      One line per drill in date order: date, name, operation, tables, problems asked,\n"
    "      wrong answers, mean seconds per problem and the score (seconds, with %1 s per\n"
    "      wrong answer, on the sum of the answer times: a log holds no elapsed time).\n"
    "      With --csv: date,name,operation,tables,asked,wrong,mean_seconds,score_ms.\n"
    "      Practice rounds are no drills: none is listed.\n"
    "  pelmora-review --facts PATH...\n"
    "      For each pupil and operation, its drills and practice rounds, the fluent facts\n"
    "      (\"fluent: N of M within S s\": M is ten for each table with an answer), a 10 x 10\n"
    "      grid (rows the table, columns the other number) of the median seconds of the\n"
    "      right answers, * where an answer was wrong, with each table's fluent facts in a\n"
    "      last column, then the slowest facts with their counts, best time and trend (the\n"
    "      median of the last three right answers against the one of those before). Each\n"
    "      fact's median and trend are taken over its latest %2 answers, practice rounds'\n"
    "      answers included. A fact is fluent when its last %4 right answers were within\n"
    "      the fluency bar and none of its last %5 answers was wrong.\n"
    "  pelmora-review --class PATH...\n"
    "      For each operation, one line per pupil: drills, the date of the last one, its\n"
    "      mean seconds per problem and their trend against the earlier drills' median (a\n"
    "      tenth faster or slower), the share of wrong answers, the fluent facts of the\n"
    "      facts of the tables answered, and for each table the median seconds of its right\n"
    "      answers with *N for N wrong answers and fN for N fluent facts (. not asked). A\n"
    "      pupil who only practised has a line without drill figures (-). With --csv: one\n"
    "      row per pupil and operation, the header naming the fields; fluent, fluent_of\n"
    "      and table1_fluent to table10_fluent at the end.\n"
    "  --name NAME, --operation %3\n"
    "      With --progress, --facts and --class: only that pupil (as the file names spell it; may "
    "be\n"
    "      given more than once) or that operation.\n"
    "\n"
    "The date, time and name of a drill come from its log's file name, as the drill names\n"
    "it (\"YYYYMMDD HHMMSS M name\"); --progress, --facts and --class name a log called\n"
    "otherwise.\n"
    "\n"
    "Options may stand anywhere before \"--\"; every argument after it is a path. A folder\n"
    "stands for the files in it that are results logs (hall of fame files with\n"
    "--hall-of-fame), in name order, so logs come in date order; hidden files, subfolders\n"
    "and files of other names that are not of that kind are left out without a word.\n"
    "With --facts and --class, a folder also stands for the logs of its subfolder\n"
    "practice (not a link), read as practice rounds: their answers count for the facts,\n"
    "and never as drills. A path given is read as it is: the practice folder given\n"
    "itself is read as drills.\n"
    "\n"
    "The fluency bar is FluentSeconds in [Settings] (%6 s unless set, from %7 to %8; a\n"
    "value that is not such a number is named on standard error, makes the exit status\n"
    "1, and %6 s are used).\n"
    "\n"
    "Control characters, bytes that are not UTF-8, bidirectional controls and invisible\n"
    "format characters in names and paths are printed escaped, as \\x1b, \\u202e or\n"
    "\\U000e0041, and a backslash as \\\\. In CSV, a text field that starts with =, +, - or @\n"
    "is prefixed with ' (a tab or carriage return is escaped first).\n"
    "\n"
    "A file that cannot be read, is not of the kind asked for, is damaged or holds no\n"
    "answers is passed over, named on standard error and makes the exit status 1, in every\n"
    "mode and in a folder as when named alone. Bad arguments give the exit status 2.\n"
    "Output that cannot be written (a full disk) is named on standard error and gives the\n"
    "exit status 1; a closed pipe gives 1 without a word.\n"
    "\n"
    "Without a PATH, the results folder is read: the one pelmora writes to, which\n"
    "pelmora-review --where prints. It is the environment variable PELMORA_RESULTS, else\n"
    "ResultsFolder in [Settings] of ~/.config/Korvane Software/Pelmora.conf (or of\n"
    "/etc/xdg/Korvane Software/Pelmora.conf), else results/ beside the program where it can\n"
    "be written, else ~/.local/share/Korvane Software/Pelmora/results.\n";

} // namespace

// Joins the letters in operation order, with one separator between neighbours and another before
// the last. With three letters A, B and C, the separators ", " and " or " give "A, B or C";
// passing "|" for both gives "A|B|C", the form the usage lines need.
std::string OperationLetters(std::string_view between, std::string_view beforeLast) {
    std::string text;
    for (int32_t op = 0; op < kOperationCount; ++op) {
        // The separator goes in front of a letter, so none leads or trails. With three operations,
        // op 1 takes between (2 is not 3) and op 2 takes beforeLast (3 is 3). With two, only
        // beforeLast is used, and with one, neither.
        if (op > 0)
            text += op + 1 == kOperationCount ? beforeLast : between;
        text += Operation(op).letter;
    }
    return text;
}

// The one argument fills %1 at each place it stands in the template, so the three modes that take
// --operation list the same letters. The text ends with a newline: RunReview's extra one before
// HelpText therefore makes a blank line, and after a bad argument nothing needs adding.
std::string UsageText() {
    return FormatMessage(kUsage, {OperationLetters("|", "|")});
}

// Only the long part: RunReview prints the usage lines before it for --help.
std::string HelpText() {
    // The same setting whose least and most ReadFluencyBar names when it refuses a value, so the
    // help and that complaint give one range.
    const Setting& bar = settings::kFluentSeconds;
    // Arguments are matched by position, the first to %1 and the eighth to %8: one put in the
    // middle shifts the numbers after it, and the template has to be renumbered with it. The
    // counts are cast so that each is passed as an int32_t, whatever type its constant has. The
    // setting's bounds are in thousandths of a second and are divided by 1000.0 to keep the
    // fraction, so a bound of 750 reads "0.75"; the default is in seconds already and goes in
    // undivided.
    return FormatMessage(kHelp,
                         {kWrongPenaltyMs / 1000, static_cast<int32_t>(FactStats::kKeptAnswers),
                          OperationLetters("|", "|"), static_cast<int32_t>(kFluentRightAnswers),
                          static_cast<int32_t>(kRecentAnswers), BarText(kDefaultFluentSeconds),
                          BarText(bar.least / 1000.0), BarText(bar.most / 1000.0)});
}

} // namespace pelmora
