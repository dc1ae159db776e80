#include "app/DrillApp.h"

#include <QCoreApplication>
#include <QSettings>

#include "about/VersionInfo.h"
#include "drill/DrillDlg.h"
#include "results/Location.h"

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

void CDrillApp::PrepareToolkit() {
    // Qt draws glyphs above 64 pixels as paths on every paint; the 96-pixel problem font then
    // costs milliseconds per problem, which would delay the start of each response time.
    if (qEnvironmentVariableIsEmpty("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", "160");
}

std::optional<std::string> CDrillApp::InformationFor(const std::string& commandLine) {
    if (commandLine == "--version") {
        const VersionTable* table = ProgramVersionTable();
        if (!table)
            return std::string("Pelmora (no version information)\n");
        return std::string(table->productName) + " " + table->fileVersion + "\n" +
               table->legalCopyright + "\n";
    }
    if (commandLine != "--help")
        return std::nullopt;
    return "usage: pelmora [A|M|S|D][/s]\n"
           "       pelmora --help | --version\n"
           "\n"
           "Drills the arithmetic tables: every problem of the tables ticked in the Select menu\n"
           "is asked once, in random order, and each answer is timed to the millisecond.\n"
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
           "pelmora-review reads them.\n";
}

void CDrillApp::LoadState(const std::string& commandLine, const std::string& programFolder) {
    const CommandLine parsed = ParseCommandLine(commandLine);
    m_state.m_nOperation = parsed.operation;
    m_layout = parsed.layout;
    m_state.m_strSelectedEntry = SelectedEntryName(parsed.operation);
    m_state.m_strDirectory = programFolder;
    m_state.m_strResults = LocateResultsFolder(programFolder).folder;
    bool ok = false;
    const QVariant stored = Store().value(Key(m_state.m_strSelectedEntry));
    const int value = stored.toInt(&ok);
    m_state.m_wSelected = static_cast<uint16_t>(ok ? value : kAllTables);
}

void CDrillApp::InitInstance(const std::string& commandLine) {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    LoadState(commandLine, folder);
    PrepareResultsFolder(LocateResultsFolder(folder));
    CDrillDlg dlg(m_state, m_layout);
    dlg.DoModal();
}

int CDrillApp::ExitInstance() {
    m_state.m_wSelected &= 0x3FF;
    QSettings store = Store();
    store.setValue(Key(m_state.m_strSelectedEntry), int{m_state.m_wSelected});
    store.sync(); // a failed write is not reported
    return 0;
}

} // namespace pelmora
