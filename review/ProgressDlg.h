#pragma once
// The progress window (Display > Progress...): every results log in the results folder, read
// once when it opens, shown for one pupil and one operation at a time.
//
// ProgressDlg holds the aggregate (review/Progress.h) and the two choices; FactMapView paints the
// 10 x 10 facts coloured from fast to slow against the pupil's own median, with wrong answers
// and trends marked by shapes as well; DrillChart draws the pupil's drills over time. The map
// and the chart together are the picture that Save Picture... writes as PNG.
#include <QDialog>
#include <array>
#include <optional>

#include "drill/AppState.h"
#include "review/Progress.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pelmora {

class FactMapView final : public QWidget {
    Q_OBJECT
public:
    struct Cell {
        bool asked = false;
        double median = 0; // seconds; NaN when no answer was right
        uint32_t wrong = 0;
        int trend = 0; // -1 faster, 1 slower
        QString history;
    };

    explicit FactMapView(QWidget* parent = nullptr);
    // The pupil's facts under an operation; nullptr for none.
    void SetFacts(const Progress* progress, const FactMap* facts, int32_t operation,
                  double pupilMedian);

    // Where the fact of table a and other number b (1..10) is painted.
    QRect CellRect(int a, int b) const;
    // The smallest cell that still holds a median such as "10.5" under its marks.
    QSize MinimumCell() const;
    QSize CellSize() const;
    // The cell that arrow keys move and the text beside the map describes (problem index).
    int Current() const { return m_current; }
    void SetCurrent(int problem);
    const Cell& CellAt(int problem) const { return m_cells[static_cast<size_t>(problem)]; }
    QFont MedianFont() const;
    QFont MarkFont() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int problem);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<int> ProblemAt(QPoint pos) const;
    QColor Colour(const Cell& cell) const;
    struct LegendItem {
        int kind; // what is drawn before the text
        QString text;
        int group; // a new group starts a new line
    };
    std::vector<LegendItem> LegendItems() const;
    // Each item's place with its left edge relative to the legend's and its line; the legend
    // wraps to the width it is given.
    std::vector<QPoint> LegendPlaces(int width, int* lines = nullptr) const;
    int LegendHeight(int width) const;
    int LegendItemWidth(const LegendItem& item) const;
    void PaintLegend(QPainter& painter, int top);

    std::array<Cell, kProblemCount> m_cells{};
    int32_t m_operation = 1;
    double m_pupilMedian = 0;
    int m_current = 0;
};

class DrillChart final : public QWidget {
    Q_OBJECT
public:
    explicit DrillChart(QWidget* parent = nullptr);
    void SetDrills(std::vector<DrillSummary> drills);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DrillSummary> m_drills;
};

class ProgressDlg final : public QDialog {
    Q_OBJECT
public:
    ProgressDlg(const AppState& app, QWidget* parent = nullptr);
    int DoModal();
    // The size the window opens at on a screen whose available area is the given one: as
    // large as it likes, but never beyond the screen with its frame.
    QSize FittingSize(const QRect& available) const;

    QComboBox* PupilBox() const { return m_comboPupil; }
    QComboBox* OperationBox() const { return m_comboOperation; }
    FactMapView* Map() const { return m_map; }
    DrillChart* Chart() const { return m_chart; }
    QLabel* Details() const { return m_labelDetails; }
    const Progress& Data() const { return m_progress; }

    // The map and the chart as one image, as Save Picture... writes it.
    QImage Picture() const;
    bool SavePicture(const QString& path) const;

private:
    void OnChoice();
    void OnCurrentFact(int problem);
    void OnSavePicture();

    Progress m_progress;
    QString m_folder;
    QComboBox* m_comboPupil = nullptr;
    QComboBox* m_comboOperation = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelDetails = nullptr;
    QLabel* m_labelFailures = nullptr;
    QWidget* m_picture = nullptr;
    FactMapView* m_map = nullptr;
    DrillChart* m_chart = nullptr;
    QPushButton* m_buttonSave = nullptr;
    QPushButton* m_buttonClose = nullptr;
};

} // namespace pelmora
