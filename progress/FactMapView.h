#pragma once
// The fact map of the progress window: a pupil's 10 x 10 facts under one operation, row the
// table and column the other number, coloured from fast to slow against the pupil's own median
// (progress/PaceScale.h), with wrong answers, trends and fluent facts marked by shapes as well and
// the legend under them (progress/FactLegend.h). Arrow keys and clicks choose the fact whose
// history the window shows beside the map.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "review/Mastery.h"
#include "review/Progress.h"

namespace pelmora {

class FactLegend;

class FactMapView final : public QWidget {
    Q_OBJECT
public:
    // The row and column labels' band, and the cells at the size the window likes best; smaller
    // screens get smaller cells, down to MinimumCell(), and larger windows larger ones.
    static constexpr int kHeader = 28;
    static constexpr int kCellWidth = 56;
    static constexpr int kCellHeight = 40;
    // The width the map likes best, which the drill chart under it likes too.
    static constexpr int kPreferredWidth = kHeader + 10 * kCellWidth + 1;

    struct Cell {
        bool asked = false;
        double median = 0; // seconds; NaN when no answer was right
        uint32_t wrong = 0;
        int trend = 0;       // -1 faster, 1 slower
        bool fluent = false; // as review/Mastery.h judges it against the window's bar
        QString history;
    };

    explicit FactMapView(QWidget* parent = nullptr);
    // The pupil's facts under an operation; nullptr for none. A fact is fluent against the bar
    // of fluentSeconds.
    void SetFacts(const Progress* progress, const FactMap* facts, int32_t operation,
                  double pupilMedian, double fluentSeconds = kDefaultFluentSeconds);
    // How many of the facts shown are fluent.
    int FluentCount() const;
    double FluentSeconds() const { return m_fluentSeconds; }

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
    // What a screen reader says for a fact: "7 x 8, median 3.1 seconds, wrong twice, getting
    // faster", "7 x 1, median 0.8 seconds, fluent".
    QString CellDescription(int problem) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int problem);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr int kLegendTop = 8; // the gap between the cells and the legend

    std::optional<int> ProblemAt(QPoint pos) const;
    FactLegend Legend() const;
    // The legend's height under a map of the given width, with the gap above it.
    int LegendHeight(int width) const;
    void PaintLabels(QPainter& painter, const QFont& bold);
    void PaintCell(QPainter& painter, const Cell& cell, const QRect& r, const QFont& bold,
                   const QFont& big);

    // Tells a screen reader that the current fact, or every fact's text, changed.
    void NotifyAccessible(bool allCells);

    std::array<Cell, kProblemCount> m_cells{};
    int32_t m_operation = 1;
    double m_pupilMedian = 0;
    double m_fluentSeconds = kDefaultFluentSeconds;
    int m_current = 0;
};

} // namespace pelmora
