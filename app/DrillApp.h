#pragma once
// The application object: reads the command line, finds the program folder, loads the table
// selection of the operation from the settings store, runs the drill window until it closes,
// and stores the selection again at exit.
#include <string>

#include "drill/CommandLine.h"
#include "results/AppState.h"
#include "settings/Settings.h"

namespace pelmora {

class CDrillApp final : public IOperationSwitch {
public:
    // Everything up to running the window; exposed so tests can check start-up alone.
    void LoadState(const std::string& commandLine, const std::string& programFolder);
    // LoadState, then the drill window until the quit question is answered Yes.
    void InitInstance(const std::string& commandLine);
    // Stores the mask cut to its ten table bits; returns the exit code.
    int ExitInstance();
    // The Operation menu: ExitInstance for the operation left, then LoadState for the letter of
    // the one taken; the layout and the options of this run stay.
    void SwitchOperation(int32_t operation) override;

    AppState m_state;
    Layout m_layout = Layout::Wide;
    // A settings file that is not UTF-8: the user is told at start, and the selection is not
    // stored into it, since Qt would write it back with its bytes replaced.
    std::string m_refusedSettings;

    // What the user is told at start of a Numerals entry that names no numerals (the default's
    // are shown); empty when it names one or is unset.
    std::string UnknownNumeralsText() const;
    // The same for a FluentSeconds entry that is not a number in its range (the default is
    // used); empty when it is one or is unset.
    std::string RefusedFluentText() const;

private:
    ChoiceSetting m_numeralsSetting;     // as read at the last LoadState
    DecimalSetting m_fluentSetting;      // as read at the last LoadState
    bool m_storedShowCorrection = false; // as read: the store is written only when it changed
};

} // namespace pelmora
