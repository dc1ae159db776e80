#pragma once
// The drill chart of the progress window: a pupil's drills under one operation in date order,
// the mean seconds per problem as a line against the left-hand scale and the wrong answers as
// hatched bars against the right-hand one.
#include <QWidget>
#include <vector>

#include "review/Progress.h"

namespace pelmora {

class DrillChart final : public QWidget {
    Q_OBJECT
public:
    explicit DrillChart(QWidget* parent = nullptr);
    void SetDrills(std::vector<DrillSummary> drills);
    // The drills charted, in date order.
    const std::vector<DrillSummary>& Drills() const { return m_drills; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the key above the plot puts its two entries, for a plot starting at left: each
    // text's box holds the whole text, however long its translation.
    struct KeyPlaces {
        QRect meanText;
        QRectF hatch;
        QRect wrongText;
    };
    KeyPlaces KeyAt(int left) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Scales {
        double maxSeconds = 1;
        int maxWrong = 1;
    };
    static Scales ScalesOf(const std::vector<DrillSummary>& drills);
    // The middle of drill i's place across the plot.
    double DrillX(const QRect& plot, size_t i) const;
    void PaintWrongBars(QPainter& painter, const QRect& plot, int maxWrong);
    void PaintMeanLine(QPainter& painter, const QRect& plot, double maxSeconds);
    void PaintScales(QPainter& painter, const QRect& plot, const Scales& scales);
    void PaintDates(QPainter& painter, const QRect& plot);
    void PaintKey(QPainter& painter, const QRect& plot);

    std::vector<DrillSummary> m_drills;
};

} // namespace pelmora
