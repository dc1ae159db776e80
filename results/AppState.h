#pragma once
// The program-wide state that the windows read: program folder, table mask, operation.
#include <cstdint>
#include <string>

#include "platform/Numerals.h"
#include "results/Problems.h"
#include "results/ResultsLog.h"

namespace pelmora {

struct AppState {
    std::string m_strDirectory;        // folder of the executable, ending in '/'
    std::string m_strSelectedEntry;    // settings entry of the current operation
    uint16_t m_wSelected = kAllTables; // bit n-1 = table n
    int32_t m_nOperation = kMultiplication;
    std::string m_resultsFolder{}; // chosen at start-up (settings/Location.h); empty: the program's
    bool m_showCorrection = false; // a wrong answer is followed by the right one (Settings)
    Numerals m_numerals = Numerals::Western; // the digits the windows show problems in (Settings)
    // Practice (Settings): the fluency bar, a round's problems and a session's rounds at most.
    double m_fluentSeconds = 3.0;
    int32_t m_practiceProblems = 15;
    int32_t m_practiceRounds = 5;

    // The results folder, without a trailing '/': every reader and writer takes it from here.
    std::string ResultsFolder() const {
        return m_resultsFolder.empty() ? pelmora::ResultsFolder(m_strDirectory) : m_resultsFolder;
    }
};

// Takes another operation while the program runs: the application object stores the selection
// of the operation it leaves and loads that of the one it takes, as an end of the program and a
// new start with that operation's letter would.
class IOperationSwitch {
public:
    virtual ~IOperationSwitch() = default;
    virtual void SwitchOperation(int32_t operation) = 0;
};

} // namespace pelmora
