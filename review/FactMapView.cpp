/*
 * Draws a pupil's hundred facts under one operation as a ten by ten grid with a legend below, and
 * lets one fact be picked by mouse or arrow keys. SetFacts works out what each cell shows,
 * including its tooltip text, and painting and tooltips then read those cells without going back
 * to the facts. Cell geometry is not stored: it is worked out from the font, the widget's size and
 * the legend's height whenever it is asked for, so painting and hit testing agree. Mouse and keys
 * both move the current fact through SetCurrent, which repaints and emits currentChanged.
 */
#include "review/FactMapView.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "review/FactLegend.h"
#include "review/PaceScale.h"
#include "review/ProgressWindowText.h"
#include "review/Shapes.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// Every text is marked where it stands, for lupdate.
QString Tr(const char* text) {
    // The lookup goes by context as well as text, so this context must stay the same as the one in
    // the QT_TRANSLATE_NOOP marks, or the texts come out untranslated.
    return QCoreApplication::translate("pelmora::FactMapView", text);
}

QString Seconds(double seconds) {
    return Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1 s"))
        .arg(LocalNumberText(SecondsText(seconds)));
}

// What a fact's tooltip tells, as FactHistoryText has it, in the pupil's language and numbers.
QString HistoryText(const Progress& progress, const FactStats& fact, int32_t p, int32_t operation) {
    QString text = Text(FactText(p, operation)) + QLatin1Char('\n');
    if (fact.asked == 0)
        return text + Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "not asked yet"));
    // English keeps its two wordings; a translation gives each count its plural form.
    text += fact.asked == 1
                ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "asked 1 time, %1 wrong"))
                      .arg(fact.wrong)
                : QCoreApplication::translate("pelmora::FactMapView", "asked %n times, %1 wrong",
                                              nullptr, fact.asked)
                      .arg(fact.wrong);
    // The median is NaN without a correct answer among the latest, and bestMs is 0 while there is
    // none. Each is then shown as a dash, not as a time of 0 s.
    const double median = fact.Median();
    const QString none = QStringLiteral("-");
    text += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "median %1, best %2"))
                                    .arg(std::isnan(median) ? none : Seconds(median),
                                         fact.bestMs ? Seconds(fact.bestMs / 1000.0) : none);
    // Both halves of the trend are NaN together, with fewer than four correct answers, so testing
    // one is enough to leave the line out.
    if (const FactStats::Trend t = fact.GetTrend(); !std::isnan(t.recent)) {
        const int direction = fact.TrendDirection();
        text +=
            QLatin1Char('\n') +
            (direction > 0 ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView",
                                                  "last three %1 against %2 before: slower"))
             : direction < 0
                 ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView",
                                        "last three %1 against %2 before: faster"))
                 : Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "last three %1 against %2 before")))
                .arg(Seconds(t.recent), Seconds(t.earlier));
    }
    // Only the ten newest answers are listed: of 100 kept, those from place 90 on. The sizes are
    // unsigned, so the test also keeps a fact with, say, 4 answers from wrapping round to a huge
    // start.
    const size_t from = fact.latest.size() > 10 ? fact.latest.size() - 10 : 0;
    for (size_t i = from; i < fact.latest.size(); ++i) {
        const FactAnswer& a = fact.latest[i];
        // An answer holds its drill's index and not its date, so the facts must belong to this
        // same progress and carry its current numbering.
        const QString date = Text(StampText(progress.drills[a.drill].stamp).substr(0, 16));
        text += QLatin1Char('\n') +
                (a.wrong ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2  wrong"))
                         : Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2")))
                    .arg(date, Seconds(a.ms / 1000.0));
    }
    return text;
}

} // namespace

namespace {

constexpr int kLegendTop = 8; // the gap between the cells and the legend

} // namespace

FactMapView::FactMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factMap"));
    // A diagram drawn to its own geometry (the tables down, the other numbers across, time to
    // the right): its texts are placed as drawn in every language, not mirrored.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Facts"));
}

// Used both to measure the smallest cell and to paint the median, so the two cannot drift apart.
QFont FactMapView::MedianFont() const {
    QFont big = font();
    big.setPointSizeF(font().pointSizeF() * 1.25);
    return big;
}

QFont FactMapView::MarkFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// The numbers follow where PaintCell puts things: the count starts 14 pixels in, after the cross,
// and the trend mark takes the last 12. A change to either place belongs here too.
QSize FactMapView::MinimumCell() const {
    const QFontMetrics big(MedianFont()), bold(MarkFont());
    // Across: the cross with a two-digit count, a gap, then the trend mark; or the median.
    const int across = std::max(14 + bold.horizontalAdvance(QStringLiteral("10")) + 4 + 12,
                                big.horizontalAdvance(QStringLiteral("10.5")) + 8);
    // Down: the median is centred below the first 6 pixels, with room to spare.
    const int down = 6 + big.height() + 6;
    return {across, down};
}

// A tenth of the room left by header and legend, held to a shape and never below the smallest
// cell, even if the grid then runs past the widget. With a least cell of 50 by 30, room for 120 by
// 40 gives 80 by 40, and room for 60 by 100 gives 60 by 60. The 1 taken off is for the grid's
// closing line.
QSize FactMapView::CellSize() const {
    const QSize least = MinimumCell();
    int w = std::max(least.width(), (width() - kHeader - 1) / 10);
    int h = std::max(least.height(), (height() - kHeader - 1 - LegendHeight(width())) / 10);
    // Not much taller than wide nor much wider than tall: the map keeps roughly its shape.
    w = std::max(least.width(), std::min(w, 2 * h));
    h = std::max(least.height(), std::min(h, w));
    return {w, h};
}

QSize FactMapView::sizeHint() const {
    return {kPreferredWidth, kHeader + 10 * kCellHeight + 1 + LegendHeight(kPreferredWidth)};
}

QSize FactMapView::minimumSizeHint() const {
    const QSize least = MinimumCell();
    // The width comes first because the legend's height depends on it; it must hold both ten
    // smallest cells and the legend's widest item.
    const int w = std::max(kHeader + 10 * least.width() + 1, kHeader + Legend().WidestItem() + 2);
    return {w, kHeader + 10 * least.height() + 1 + LegendHeight(w)};
}

FactLegend FactMapView::Legend() const {
    return FactLegend(font(), m_pupilMedian);
}

int FactMapView::LegendHeight(int width) const {
    return kLegendTop + Legend().Height(width - kHeader);
}

// Without facts, every cell reads as not asked and progress is not touched; with facts, progress
// must be there too. Neither pointer is kept, so later changes to the facts show only after
// another call.
void FactMapView::SetFacts(const Progress* progress, const FactMap* facts, int32_t operation,
                           double pupilMedian) {
    m_operation = operation;
    m_pupilMedian = pupilMedian;
    for (int p = 0; p < kProblemCount; ++p) {
        Cell& cell = m_cells[static_cast<size_t>(p)];
        cell = {};
        if (!facts) {
            cell.history = Text(FactText(p, operation)) + QLatin1Char('\n') +
                           Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "not asked yet"));
            continue;
        }
        // The map makes this FactStats on the spot; binding it to a const reference keeps it alive
        // to the end of the pass.
        const FactStats& f = (*facts)[static_cast<size_t>(p)];
        cell.asked = f.asked > 0;
        cell.median = f.Median();
        cell.wrong = f.wrong;
        cell.trend = f.TrendDirection();
        cell.history = HistoryText(*progress, f, p, operation);
    }
    setToolTip({});
    update();
    // Emitted though the index is the same, since the fact behind it may have changed.
    emit currentChanged(m_current);
}

// Takes a and b from 1 to 10. Each rectangle is one pixel larger than the step between cells, so
// neighbours share a border line: with cells 50 wide, the first ends on the pixel where the second
// starts.
QRect FactMapView::CellRect(int a, int b) const {
    const QSize cell = CellSize();
    return {kHeader + (b - 1) * cell.width(), kHeader + (a - 1) * cell.height(), cell.width() + 1,
            cell.height() + 1};
}

void FactMapView::SetCurrent(int problem) {
    problem = std::clamp(problem, 0, kProblemCount - 1);
    if (problem == m_current)
        return;
    m_current = problem;
    update();
    emit currentChanged(problem);
}

std::optional<int> FactMapView::ProblemAt(QPoint pos) const {
    const QSize cell = CellSize();
    const int b = (pos.x() - kHeader) / cell.width() + 1,
              a = (pos.y() - kHeader) / cell.height() + 1;
    // The header is tested by position because integer division rounds toward zero: 5 pixels left
    // of the grid, -5 / 50 is 0, which would pass for column 1.
    if (pos.x() < kHeader || pos.y() < kHeader || a > 10 || b > 10)
        return std::nullopt;
    return (a - 1) * 10 + (b - 1);
}

void FactMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection()); // not the application's
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont bold = MarkFont(), big = MedianFont();
    PaintLabels(painter, bold);
    for (int p = 0; p < kProblemCount; ++p)
        PaintCell(painter, m_cells[static_cast<size_t>(p)], CellRect(p / 10 + 1, p % 10 + 1), bold,
                  big);
    // Drawn after all the cells, whose fills would otherwise cover it.
    if (hasFocus()) {
        const QRect r = CellRect(m_current / 10 + 1, m_current % 10 + 1).adjusted(2, 2, -3, -3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(r);
    }
    Legend().Paint(painter, QPoint(kHeader, kHeader + 10 * CellSize().height() + 1 + kLegendTop),
                   width() - kHeader, palette().windowText().color());
}

// The operation's sign in the corner, the other numbers across and the tables down.
void FactMapView::PaintLabels(QPainter& painter, const QFont& bold) {
    painter.setPen(palette().windowText().color());
    painter.setFont(bold);
    painter.drawText(QRect(0, 0, kHeader, kHeader), Qt::AlignCenter,
                     QString::fromUtf8(Operation(m_operation).sign));
    for (int n = 1; n <= 10; ++n) {
        // The labels take their places from the cells' own rectangles, so they stay in line at any
        // size.
        const QRect column = CellRect(1, n), row = CellRect(n, 1);
        painter.drawText(QRect(column.left(), 0, column.width(), kHeader), Qt::AlignCenter,
                         QString::number(n));
        painter.drawText(QRect(0, row.top(), kHeader, row.height()), Qt::AlignCenter,
                         QString::number(n));
    }
}

// The fill and frame, the median, the wrong mark with its count at the top left and the trend
// mark at the top right.
void FactMapView::PaintCell(QPainter& painter, const Cell& cell, const QRect& r, const QFont& bold,
                            const QFont& big) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r, FactColour(cell.asked, cell.median, m_pupilMedian));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, so one
    // is taken off to keep the frame inside r, on the line shared with the next cell.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(big);
    const QString median = !cell.asked               ? QString()
                           : std::isnan(cell.median) ? QStringLiteral("-")
                                                     : LocalNumberText(SecondsText(cell.median));
    painter.drawText(r.adjusted(0, 6, 0, 0), Qt::AlignCenter, median);
    if (cell.wrong) {
        PaintCross(painter, QPointF(r.left() + 4, r.top() + 4), 7);
        painter.setFont(bold);
        painter.drawText(QRect(r.left() + 14, r.top() + 1, r.width() - 16, 14),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(cell.wrong));
    }
    if (cell.trend)
        PaintTrend(painter, QPointF(r.right() - 11, r.top() + 4), 8, cell.trend);
}

bool FactMapView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // The cell's rectangle goes along so that the tip closes once the mouse leaves that cell.
        if (const std::optional<int> p = ProblemAt(help->pos()))
            QToolTip::showText(help->globalPos(), m_cells[static_cast<size_t>(*p)].history, this,
                               CellRect(*p / 10 + 1, *p % 10 + 1));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// Moves stop at the edges: from problem 29, the end of its row, Right stays at 29 and does not go
// on to 30. Other keys go to QWidget, so that a parent can still handle them.
void FactMapView::keyPressEvent(QKeyEvent* e) {
    const int a = m_current / 10, b = m_current % 10;
    switch (e->key()) {
    case Qt::Key_Left:
        SetCurrent(a * 10 + std::max(b - 1, 0));
        break;
    case Qt::Key_Right:
        SetCurrent(a * 10 + std::min(b + 1, 9));
        break;
    case Qt::Key_Up:
        SetCurrent(std::max(a - 1, 0) * 10 + b);
        break;
    case Qt::Key_Down:
        SetCurrent(std::min(a + 1, 9) * 10 + b);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

// A press outside the cells takes the focus but leaves the current fact as it was.
void FactMapView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (const std::optional<int> p = ProblemAt(e->pos()))
        SetCurrent(*p);
    update();
}

} // namespace pelmora
