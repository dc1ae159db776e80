#pragma once
// Where the results folder is: one answer for the drill, the browser and pelmora-review.
//   1. the environment variable PELMORA_RESULTS (a class's shared folder, for one session);
//   2. the settings entry Settings/ResultsFolder (the same, set by an administrator);
//   3. results/ beside the executable, where it exists or can be made, and can be written (a
//      portable copy, or the build tree);
//   4. otherwise the per-user data folder: $XDG_DATA_HOME (or ~/.local/share), then
//      "Korvane Software/Pelmora/results", the folder Qt's AppDataLocation names.
// A folder named by 1 or 2 is taken as given: if it cannot be written, the drill's message
// names it, rather than the results going where the teacher does not look.
#include <string>

#include "settings/Settings.h"

namespace pelmora {

enum class ResultsSource { Environment, Setting, ProgramFolder, PerUser };

struct ResultsLocation {
    std::string folder; // without a trailing '/'
    ResultsSource source = ResultsSource::PerUser;
    // A settings file that is not UTF-8: its values are not used, and it is never rewritten.
    std::string refusedSettings{};
    bool operator==(const ResultsLocation&) const = default;
};

// What the choice is made from. LocateResultsFolder gathers it; tests give it.
struct ResultsInputs {
    std::string environment;   // PELMORA_RESULTS; empty when unset
    std::string setting;       // Settings/ResultsFolder; empty when unset
    std::string programFolder; // folder of the executable, ending in '/'
    std::string perUser;       // PerUserResultsFolder()
};

ResultsLocation ChooseResultsFolder(const ResultsInputs& in);

// Relative names are taken from the current folder, so every reader sees the same place.
std::string AbsoluteFolder(const std::string& path);

// Settings/ResultsFolder (settings/Settings.h); empty when unset or not a plain text. A
// settings file that is not UTF-8 is refused, and named.
using ResultsSetting = TextSetting;
ResultsSetting ReadResultsSetting();
// What the user is told of a refused settings file: "<file> has a bad format."
std::string RefusedSettingsText(const std::string& file);
std::string ResultsFolderSetting();
// The per-user results folder: Qt's AppDataLocation for the program's names, plus "results".
std::string PerUserResultsFolder();

// The folder of the running executable, ending in '/'; empty when it cannot be told.
std::string ExecutableFolder();

// The choice from this process's environment and settings.
ResultsLocation LocateResultsFolder(const std::string& programFolder);

// For the per-user folder: makes the folders above results/, so that the first save can make
// results/ itself as it does beside the program. Anything else is left as it is.
void PrepareResultsFolder(const ResultsLocation& location);

} // namespace pelmora
