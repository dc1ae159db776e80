#pragma once
// The progress window (Display > Progress...): every results log in the results folder, read
// once when it opens, shown for one pupil and one operation at a time. The folder is read on a
// thread of its own (progress/FolderReading.h) while the window shows a count and a bar. Esc or
// Close stops the reading.
//
// ProgressDlg holds the aggregate (review/Progress.h) and the choices (its rows are built in
// ProgressDlgLayout.cpp, what it saves and prints in ProgressDlgOutputs.cpp); FactMapView
// paints the pupil's facts and DrillChart their drills over time. The map and the chart together
// are the picture that Save Picture... writes as PNG. The View choice shows the whole class instead
// (progress/ClassView.h); Print... and Save PDF... put what is shown on paper
// (progress/ProgressReport.h).
#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "progress/ClassView.h"
#include "progress/DrillChart.h"
#include "progress/FactMapView.h"
#include "progress/FolderReading.h"
#include "progress/ProgressReport.h"
#include "results/AppState.h"
#include "review/Progress.h"

class QComboBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace pelmora {

class Announcer;

class ProgressDlg final : public QDialog {
    Q_OBJECT
public:
    // `pupil`: who has just drilled, shown first when the folder has their drills; empty: whoever
    // drilled last.
    ProgressDlg(const AppState& app, QWidget* parent = nullptr, std::string pupil = {});
    // Stops the reading, if it still runs, at its next file, without waiting for it.
    ~ProgressDlg() override;
    int DoModal();
    // Whether the folder is still being read; the choices and the picture come after.
    bool Reading() const;
    // Called on the reading thread at each count it reports, before the window hears of it; a
    // test holds the reading there, as a slow folder would.
    using ReadingHook = std::function<void(size_t done, size_t total)>;
    static void SetReadingHook(ReadingHook hook);
    // The size the window opens at on a screen whose available area is the given one: as
    // large as it likes, but never beyond the screen with its frame.
    QSize FittingSize(const QRect& available) const;
    // Lets the picture scroll where the window with the whole picture would not fit the
    // available area, so that the choices and the buttons always do.
    void FitPictureTo(const QRect& available);
    // With the lines the failures take when they wrap at the least width.
    QSize minimumSizeHint() const override;

    QComboBox* PupilBox() const { return m_comboPupil; }
    QComboBox* OperationBox() const { return m_comboOperation; }
    // What the View choice shows, in the order of its items.
    enum class View { Pupil, Class };
    QComboBox* ViewBox() const { return m_comboView; }
    ClassView* Class() const { return m_classView; }
    FactMapView* Map() const { return m_map; }
    DrillChart* Chart() const { return m_chart; }
    QLabel* Details() const { return m_labelDetails; }
    // "fluent: 64 of 100" for the pupil and operation shown.
    QLabel* Fluent() const { return m_labelFluent; }
    QProgressBar* ReadingBar() const { return m_barReading; }
    QLabel* ReadingCount() const { return m_labelCount; }
    const Progress& Data() const { return m_progress; }

    // The map and the chart as one image, as Save Picture... writes it.
    QImage Picture() const;
    bool SavePicture(const QString& path) const;
    // What Print... and Save PDF... put on paper: the pupil shown or the class.
    ReportInput Report() const;
    bool SavePdf(const QString& path, QPageSize::PageSizeId size) const;

private:
    void done(int result) override;

    // The steps of construction, in order; each Build returns a row or a page of the window.
    QLayout* BuildChoices(int operation);
    QWidget* BuildPicture();
    QWidget* ScrolledPicture(); // the picture's page, scrolled where the screen is small
    QWidget* BuildReading();
    QLayout* BuildButtons();
    void ReadFolder(const std::string& folder);
    // On the window's thread: the count as the reading reported it, and the reading's end.
    void ShowCount(size_t done, size_t total);
    void OnRead();
    // Once read: the pupils, the last choice, the failures and the picture.
    void FillIn();
    void RestoreLastChoice(int operation);
    // Beside the buttons: which files could not be read, or that there are none to read.
    void ShowFailures();

    bool ClassShown() const;
    QSize FrameSize() const;
    void OnChoice();
    void OnCurrentFact(int problem);
    void ShowFluent(bool pupilShown);
    // The current pupil's name as stored, for a file name; empty for none.
    QString PupilFileName() const;
    void OnSavePicture();
    void OnView();
    // Wide enough for the class's columns where the screen allows.
    void FitClass();
    void OnPupilChosen(uint32_t pupil);
    void OnPrint();
    void OnSavePdf();

    Progress m_progress;
    QString m_folder;
    int m_firstOperation = kMultiplication;
    double m_fluentSeconds = kDefaultFluentSeconds; // the bar a fluent fact is within
    std::string m_firstPupil;
    std::unique_ptr<FolderReading> m_reading; // until it has ended
    QString m_readingFailure;                 // why the folder could not be read as a whole
    QElapsedTimer m_countShown;               // since the reading's count was last shown
    std::pair<size_t, size_t> m_countLatest;
    size_t m_countShownDone = 0;
    bool m_countDue = false; // the latest count is to be shown when its time comes
    QStackedWidget* m_stackPicture = nullptr;
    QWidget* m_panelPicture = nullptr;
    QWidget* m_panelReading = nullptr;
    QLabel* m_labelCount = nullptr;
    QProgressBar* m_barReading = nullptr;
    Announcer* m_announcer = nullptr;
    QComboBox* m_comboPupil = nullptr;
    QComboBox* m_comboOperation = nullptr;
    QComboBox* m_comboView = nullptr;
    ClassView* m_classView = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelFluent = nullptr;
    QLabel* m_labelDetails = nullptr;
    QLabel* m_labelFailures = nullptr;
    QWidget* m_picture = nullptr;
    FactMapView* m_map = nullptr;
    DrillChart* m_chart = nullptr;
    QPushButton* m_buttonSave = nullptr;
    QPushButton* m_buttonPrint = nullptr;
    QPushButton* m_buttonPdf = nullptr;
    QPushButton* m_buttonClose = nullptr;
};

} // namespace pelmora
