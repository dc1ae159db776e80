#include "app/DrillApp.h"

#include <QCoreApplication>
#include <QSettings>

#include "drill/DrillDlg.h"
#include "results/Location.h"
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
}

void CDrillApp::InitInstance(const std::string& commandLine) {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    PrepareResultsFolder(LocateResultsFolder(folder));
    LoadState(commandLine, folder);
    const QuitOnSignals politeEnd;
    if (!m_refusedSettings.empty())
        ShowMessage(nullptr, RefusedSettingsText(m_refusedSettings), MessageButtons::Ok);
    CDrillDlg dlg(m_state, m_layout);
    dlg.DoModal();
}

int CDrillApp::ExitInstance() {
    m_state.m_wSelected &= kAllTables;
    QSettings store = Store();
    if (!m_refusedSettings.empty() && store.fileName().toStdString() == m_refusedSettings)
        return 0;
    store.setValue(Key(m_state.m_strSelectedEntry), int{m_state.m_wSelected});
    store.sync(); // a failed write is not reported
    return 0;
}

} // namespace pelmora
