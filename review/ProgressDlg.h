#pragma once
// The progress window (Display > Progress...): every results log in the results folder, read
// once when it opens, shown for one pupil and one operation at a time.
//
// ProgressDlg holds the aggregate (review/Progress.h) and the choices; FactMapView paints the
// pupil's facts and DrillChart their drills over time. The map and the chart together are the
// picture that Save Picture... writes as PNG. The View choice shows the whole class instead
// (review/ClassView.h); Print... and Save PDF... put what is shown on paper
// (review/ProgressReport.h).
#include <QDialog>
#include <string>

#include "drill/AppState.h"
#include "review/ClassView.h"
#include "review/DrillChart.h"
#include "review/FactMapView.h"
#include "review/Progress.h"
#include "review/ProgressReport.h"

class QComboBox;
class QLabel;
class QLayout;
class QPushButton;

namespace pelmora {

class ProgressDlg final : public QDialog {
    Q_OBJECT
public:
    ProgressDlg(const AppState& app, QWidget* parent = nullptr);
    int DoModal();
    // The size the window opens at on a screen whose available area is the given one: as
    // large as it likes, but never beyond the screen with its frame.
    QSize FittingSize(const QRect& available) const;
    // With the lines the failures take when they wrap at the least width.
    QSize minimumSizeHint() const override;

    QComboBox* PupilBox() const { return m_comboPupil; }
    QComboBox* OperationBox() const { return m_comboOperation; }
    // 0: one pupil, 1: the class.
    QComboBox* ViewBox() const { return m_comboView; }
    ClassView* Class() const { return m_classView; }
    FactMapView* Map() const { return m_map; }
    DrillChart* Chart() const { return m_chart; }
    QLabel* Details() const { return m_labelDetails; }
    const Progress& Data() const { return m_progress; }

    // The map and the chart as one image, as Save Picture... writes it.
    QImage Picture() const;
    bool SavePicture(const QString& path) const;
    // What Print... and Save PDF... put on paper: the pupil shown or the class.
    ReportInput Report() const;
    bool SavePdf(const QString& path, QPageSize::PageSizeId size) const;

private:
    // The steps of construction, in order; each Build returns its row of the window.
    void ReadFolder(const std::string& folder);
    QLayout* BuildChoices(int operation);
    QLayout* BuildPicture();
    QLayout* BuildButtons();
    void RestoreLastChoice(int operation);
    // Beside the buttons: which files could not be read, or that there are none to read.
    void ShowFailures();

    void OnChoice();
    void OnCurrentFact(int problem);
    void OnSavePicture();
    void OnView();
    void OnPupilChosen(uint32_t pupil);
    void OnPrint();
    void OnSavePdf();

    Progress m_progress;
    QString m_folder;
    QComboBox* m_comboPupil = nullptr;
    QComboBox* m_comboOperation = nullptr;
    QComboBox* m_comboView = nullptr;
    ClassView* m_classView = nullptr;
    QLabel* m_labelTitle = nullptr;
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
