/*
 * Answers two command lines with text and leaves the rest to the drill by returning nullopt. The
 * help text is partly computed: it includes the results folder that applies to the current run.
 */
#include "app/ProgramInfo.h"

#include "res/VersionInfo.h"
#include "settings/Location.h"

namespace pelmora {

std::optional<std::string> ProgramInformation(const std::string& commandLine) {
    // The whole command line is compared, so "--version M" does not match and goes on to the
    // drill.
    if (commandLine == "--version") {
        const VersionTable* table = ProgramVersionTable();
        // Without a version table there is still a line to print, so the caller does not start a
        // drill instead.
        if (!table)
            return std::string("Pelmora (no version information)\n");
        return std::string(table->productName) + " " + table->fileVersion + "\n" +
               table->legalCopyright + "\n";
    }
    if (commandLine != "--help")
        return std::nullopt;
    // The folder comes from LocateResultsFolder, which the drill uses too. PrepareResultsFolder is
    // not called here. The order listed below it is fixed text, to be kept in step with that
    // function by hand.
    return "usage: pelmora [A|M|S|D][/s]\n"
           "       pelmora --help | --version\n"
           "\n"
           "Drills the arithmetic tables: every problem of the tables ticked in the Select menu\n"
           "is asked once, in random order, and each answer is timed to the millisecond.\n"
           "The Operation menu picks the operation and the card layout in the window too.\n"
           "\n"
           "The first character of the command line picks the operation: A addition,\n"
           "M multiplication, S subtraction, D division (anything else, or nothing, means\n"
           "multiplication). /s directly behind it, in either case, selects the card layout:\n"
           "M/s and D/S do, M /s does not.\n"
           "\n"
           "Results logs and hall of fame files are kept in\n"
           "  " +
           LocateResultsFolder(ExecutableFolder()).folder +
           "\n"
           "chosen from, in this order: the environment variable PELMORA_RESULTS; the entry\n"
           "ResultsFolder in [Settings] of ~/.config/Korvane Software/Pelmora.conf or of\n"
           "/etc/xdg/Korvane Software/Pelmora.conf; results/ beside the program where it can\n"
           "be written; the per-user folder ~/.local/share/Korvane Software/Pelmora/results.\n"
           "pelmora-review reads them.\n"
           "\n"
           "ShowCorrection=true in the same [Settings] shows the right answer after a mistake.\n";
}

} // namespace pelmora
