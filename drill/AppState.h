#pragma once
// The program-wide state that the windows read: program folder, table mask, operation.
#include <cstdint>
#include <string>

#include "drill/Problems.h"
#include "results/ResultsLog.h"

namespace pelmora {

struct AppState {
    std::string m_strDirectory;        // folder of the executable, ending in '/'
    std::string m_strSelectedEntry;    // settings entry of the current operation
    uint16_t m_wSelected = kAllTables; // bit n-1 = table n
    int32_t m_nOperation = kMultiplication;
    std::string m_resultsFolder{}; // chosen at start-up (results/Location.h); empty: the program's

    // The results folder, without a trailing '/': every reader and writer takes it from here.
    std::string ResultsFolder() const {
        return m_resultsFolder.empty() ? pelmora::ResultsFolder(m_strDirectory) : m_resultsFolder;
    }
};

} // namespace pelmora
