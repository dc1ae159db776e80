#include "app/DrillApp.h"

#include <QCoreApplication>
#include <QSettings>

#include "app/DisplayWindows.h"
#include "drillwindow/DrillDlg.h"
#include "settings/Location.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/QuitSignals.h"

namespace pelmora {

namespace {

QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Korvane Software"), QStringLiteral("Pelmora"));
}

QString Key(const std::string& entry) {
    return QStringLiteral("Settings/") + QString::fromStdString(entry);
}

// ShowCorrection: an administrator's file for every user, or the user's own, may set it; what
// is neither true nor false (1 and 0, yes and no, on and off count) leaves it off.
bool ShowCorrectionSetting(const QSettings& store) {
    const QVariant value = store.value(QStringLiteral("Settings/ShowCorrection"));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString word = value.toString().trimmed().toLower();
    return word == QLatin1String("true") || word == QLatin1String("1") ||
           word == QLatin1String("yes") || word == QLatin1String("on");
}

} // namespace

void CDrillApp::LoadState(const std::string& commandLine, const std::string& programFolder) {
    const CommandLine parsed = ParseCommandLine(commandLine);
    m_state.m_nOperation = parsed.operation;
    m_layout = parsed.layout;
    m_state.m_strSelectedEntry = SelectedEntryName(parsed.operation);
    m_state.m_strDirectory = programFolder;
    const ResultsLocation location = LocateResultsFolder(programFolder);
    m_state.m_resultsFolder = location.folder;
    m_refusedSettings = location.refusedSettings;
    bool ok = false;
    const QVariant stored = Store().value(Key(m_state.m_strSelectedEntry));
    const int value = stored.toInt(&ok);
    // Bits 10 to 15 select nothing, so they must not name a list of their own either.
    m_state.m_wSelected = static_cast<uint16_t>(ok ? value : kAllTables) & kAllTables;
    m_state.m_showCorrection = m_storedShowCorrection = ShowCorrectionSetting(Store());
}

void CDrillApp::InitInstance(const std::string& commandLine) {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    PrepareResultsFolder(LocateResultsFolder(folder));
    LoadState(commandLine, folder);
    // A refused settings file names no language either: the desktop's is used.
    InstallLanguage(m_refusedSettings.empty()
                        ? Store().value(QStringLiteral("Settings/Language")).toString()
                        : QString());
    const QuitOnSignals politeEnd;
    if (!m_refusedSettings.empty())
        ShowMessage(nullptr, RefusedSettingsText(m_refusedSettings), MessageButtons::Ok);
    DisplayWindows windows(m_state);
    CDrillDlg dlg(m_state, windows, m_layout);
    dlg.SetOperationSwitch(this);
    dlg.DoModal();
}

int CDrillApp::ExitInstance() {
    m_state.m_wSelected &= kAllTables;
    QSettings store = Store();
    if (!m_refusedSettings.empty() && store.fileName().toStdString() == m_refusedSettings)
        return 0;
    store.setValue(Key(m_state.m_strSelectedEntry), int{m_state.m_wSelected});
    // Written only when the pupil changed it, so an administrator's default keeps reaching
    // every user who did not.
    if (m_state.m_showCorrection != m_storedShowCorrection)
        store.setValue(QStringLiteral("Settings/ShowCorrection"), m_state.m_showCorrection);
    store.sync(); // a failed write is not reported
    return 0;
}

void CDrillApp::SwitchOperation(int32_t operation) {
    ExitInstance();
    const Layout layout = m_layout;
    const bool showCorrection = m_state.m_showCorrection;
    LoadState(std::string(1, OperationLetter(operation)), m_state.m_strDirectory);
    m_layout = layout;
    m_state.m_showCorrection = showCorrection;
}

} // namespace pelmora
