/*
 * Carries one run from command line and settings to the drill window and back to the settings
 * store. InitInstance calls LoadState, reports refused settings and runs the window; ExitInstance
 * stores the table selection. SwitchOperation does the storing and loading again while the window
 * is open, so m_state always belongs to the operation in m_nOperation.
 */
#include "app/DrillApp.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "app/DisplayWindows.h"
#include "drillwindow/DrillDlg.h"
#include "settings/Location.h"
#include "settings/Settings.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/QuitSignals.h"

namespace pelmora {

void CDrillApp::LoadState(const std::string& commandLine, const std::string& programFolder) {
    const CommandLine parsed = ParseCommandLine(commandLine);
    m_state.m_nOperation = parsed.operation;
    m_layout = parsed.layout;
    m_state.m_strSelectedEntry = SelectedEntryName(parsed.operation);
    // SwitchOperation passes m_strDirectory itself as programFolder; this is then a
    // self-assignment, which std::string allows.
    m_state.m_strDirectory = programFolder;
    const ResultsLocation location = LocateResultsFolder(programFolder);
    m_state.m_resultsFolder = location.folder;
    m_refusedSettings = location.refusedSettings;
    // Bits 10 to 15 select nothing, so they must not name a list of their own either: the
    // entry's kind drops them.
    m_state.m_wSelected = static_cast<uint16_t>(SettingNumber(SelectedSetting(parsed.operation)));
    // The second copy is the baseline that ExitInstance compares with to see whether the pupil
    // changed the option.
    m_state.m_showCorrection = m_storedShowCorrection = SettingSwitch(settings::kShowCorrection);
    m_numeralsSetting = SettingChoice(settings::kNumerals);
    // The choice's number becomes the enumerator directly, so the setting's choices and Numerals
    // must keep the same order.
    m_state.m_numerals = static_cast<Numerals>(m_numeralsSetting.value);
    m_fluentSetting = SettingDecimal(settings::kFluentSeconds);
    m_state.m_fluentSeconds = m_fluentSetting.value;
    m_state.m_practiceProblems = SettingNumber(settings::kPracticeProblems);
    m_state.m_practiceRounds = SettingNumber(settings::kPracticeRounds);
}

std::string CDrillApp::UnknownNumeralsText() const {
    if (m_numeralsSetting.unknown.empty())
        return {};
    QStringList words;
    for (const std::string_view word : kNumeralsNames)
        words << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    return QCoreApplication::translate("pelmora::CDrillApp",
                                       "Numerals=%1 in %2 is none of %3: the digits 0 to 9 are "
                                       "shown.")
        .arg(IsolatedName(QString::fromStdString(m_numeralsSetting.unknown)),
             IsolatedName(QString::fromStdString(m_numeralsSetting.file)),
             words.join(QStringLiteral(", ")))
        .toStdString();
}

std::string CDrillApp::RefusedFluentText() const {
    if (m_fluentSetting.unknown.empty())
        return {};
    const auto seconds = [](int thousandths) {
        // The setting's limits and default are whole thousandths. Dividing by 1000.0 keeps the
        // fraction: 1500 is shown as 1.5, where integer division would give 1.
        return NumberLocale().toString(thousandths / 1000.0);
    };
    const Setting& bar = settings::kFluentSeconds;
    return QCoreApplication::translate("pelmora::CDrillApp",
                                       "FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 "
                                       "seconds are used.")
        .arg(IsolatedName(QString::fromStdString(m_fluentSetting.unknown)),
             IsolatedName(QString::fromStdString(m_fluentSetting.file)), seconds(bar.least),
             seconds(bar.most), seconds(bar.defaultValue))
        .toStdString();
}

void CDrillApp::InitInstance(const std::string& commandLine) {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // LoadState gets the folder with a closing slash: "/opt/drill" becomes "/opt/drill/", while
    // "/" stays as it is.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    PrepareResultsFolder(LocateResultsFolder(folder));
    // Has to precede the choice of language, which depends on m_refusedSettings.
    LoadState(commandLine, folder);
    // A refused settings file names no language either: the desktop's is used.
    InstallLanguage(m_refusedSettings.empty()
                        ? QString::fromStdString(SettingText(settings::kLanguage).value)
                        : QString());
    const QuitOnSignals politeEnd;
    // A lost X server ends the process inside the drill window: the selection is still stored.
    const OnLostDisplay lostDisplay([this] { ExitInstance(); });
    // The notices wait for InstallLanguage, because their texts are translated when they are
    // built.
    if (!m_refusedSettings.empty())
        ShowMessage(nullptr, RefusedSettingsText(m_refusedSettings), MessageButtons::Ok);
    // Named once, here: the Operation menu's reloads of the settings keep quiet about it.
    if (const std::string unknown = UnknownNumeralsText(); !unknown.empty())
        ShowMessage(nullptr, unknown, MessageButtons::Ok);
    if (const std::string refused = RefusedFluentText(); !refused.empty())
        ShowMessage(nullptr, refused, MessageButtons::Ok);
    DisplayWindows windows(m_state);
    // Declared after windows, which it uses, and so destroyed before it.
    CDrillDlg dlg(m_state, windows, m_layout);
    dlg.SetOperationSwitch(this);
    dlg.DoModal();
}

int CDrillApp::ExitInstance() {
    // Drops bits that stand for no table: 0x1005 is stored as 0x0005. Repeating the call changes
    // nothing, which matters because it also runs at each switch of operation.
    m_state.m_wSelected &= kAllTables;
    std::vector<SettingValue> values{{SelectedSetting(m_state.m_nOperation), m_state.m_wSelected}};
    // Written only when the pupil changed it, so an administrator's default keeps reaching
    // every user who did not.
    if (m_state.m_showCorrection != m_storedShowCorrection)
        values.push_back({settings::kShowCorrection, int{m_state.m_showCorrection}});
    StoreSettings(values, m_refusedSettings);
    return 0;
}

void CDrillApp::SwitchOperation(int32_t operation) {
    // Must run before LoadState, while m_nOperation and m_wSelected still belong to the operation
    // being left; later, its selection would already be overwritten.
    ExitInstance();
    const Layout layout = m_layout;
    const bool showCorrection = m_state.m_showCorrection;
    // The lone letter carries no "/s", so LoadState resets the layout. A run started with "D/s"
    // would lose its card layout on a switch to addition if the saved value were not put back.
    LoadState(std::string(1, OperationLetter(operation)), m_state.m_strDirectory);
    m_layout = layout;
    // Restores the pupil's choice but not the baseline. If the store did not take a change, the
    // two still differ and the next ExitInstance tries again.
    m_state.m_showCorrection = showCorrection;
}

} // namespace pelmora
