/*
 * Opens each window as a local object that lives only until its modal run returns. All but the
 * program information draw on the application state, held by reference, so that state must outlive
 * this object.
 */
#include "app/DisplayWindows.h"

#include "about/AboutDlg.h"
#include "app/HistoryReading.h"
#include "browser/ResultsFileDlg.h"
#include "halloffamewindow/HallOfFameDlg.h"
#include "progress/ProgressDlg.h"

namespace pelmora {

void DisplayWindows::ProgramInformation(QWidget* parent) {
    CAboutDlg dlg(parent);
    dlg.DoModal();
}

void DisplayWindows::HallOfFame(QWidget* parent, const std::string& name, int32_t score,
                                std::optional<ErrorReport> alreadyTold) {
    CHallOfFameDlg dlg(m_app, name, score, parent);
    dlg.SetAlreadyTold(std::move(alreadyTold));
    dlg.DoModal();
}

void DisplayWindows::SavedResults(QWidget* parent, const QString& log) {
    CResultsFileDlg dlg(parent);
    dlg.setDirectory(QString::fromStdString(m_app.ResultsFolder()));
    // An empty name opens the browser on the folder alone; otherwise the folder is set before the
    // log in it is selected.
    if (!log.isEmpty()) {
        dlg.selectFile(log);
        dlg.OnFileNameChange(log);
    }
    dlg.DoModal();
}

void DisplayWindows::Progress(QWidget* parent, const std::string& pupil) {
    ProgressDlg dlg(m_app, parent, pupil);
    dlg.DoModal();
}

std::optional<IDisplayWindows::PupilHistory>
DisplayWindows::ReadHistory(QWidget* parent, const std::string& pupil, int32_t operation) {
    // Narrows the reading to one pupil and one operation; nullopt means that the pupil cancelled.
    return ReadPupilHistory(parent, m_app.ResultsFolder(), ProgressFilter{{pupil}, {operation}});
}

} // namespace pelmora
