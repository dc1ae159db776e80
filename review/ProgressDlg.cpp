/*
 * Shows a pupil's drill results as a ten by ten map of facts coloured by pace, with a chart of the
 * drills over time below it, and can save both as a PNG. ProgressDlg reads the results folder once
 * while it is constructed; after that each change of pupil or operation goes through OnChoice,
 * which picks the matching data out of m_progress and hands it to the map and the chart.
 * FactMapView keeps ready-made cells, so painting, tooltips and the details label need no further
 * look at the aggregate. The map reports the selected fact through currentChanged, also when new
 * data arrives, and the dialog answers by showing that cell's history. Sizes, legend layout and
 * painting share the same helper functions, so what is reserved and what is drawn agree.
 */
#include "review/ProgressDlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "drill/Problems.h"
#include "results/ResultsLog.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

// The cells at the size the window likes best; smaller screens get smaller cells, down to
// FactMapView::MinimumCell(), and larger windows larger ones.
constexpr int kCellWidth = 56;
constexpr int kCellHeight = 40;
constexpr int kHeader = 28; // the row and column labels
// Pixels between the grid and the legend, and the height of one legend line. LegendHeight reserves
// space with the same two numbers that the painting uses.
constexpr int kLegendTop = 8;
constexpr int kLegendLine = 18;
// One pixel column per step of the colour scale in the legend.
constexpr int kScaleWidth = 120;
constexpr int kChartHeight = 190;
// The chart's preferred and least heights: it may shrink to the lower one when the window is
// short.
constexpr int kChartMinimumHeight = 110;

QString OperationTitle(int operation) {
    return QString::fromUtf8(Operation(operation).title);
}

// Grey and white lie outside the green to red range of PaceColour, so a cell without a pace cannot
// be mistaken for a fast or slow one.
const QColor kNotAsked(0xd8, 0xd8, 0xd8);
const QColor kNoRightAnswer(0xff, 0xff, 0xff);

// From green through yellow to red: half as fast as the pupil's median or better is green, one
// and a half times as slow or worse is red, on a log scale so that both sides weigh the same.
QColor PaceColour(double ratio) {
    // A ratio of 1 gives 0.5, hue 60, yellow. A ratio of 1/1.5 gives 0, hue 120, green; 1.5 gives
    // 1, hue 0, red. Anything beyond is clamped, so a ratio of 0, whose logarithm is minus
    // infinity, still comes out green.
    const double t = std::clamp(0.5 + std::log(ratio) / (2 * std::log(1.5)), 0.0, 1.0);
    return QColor::fromHsv(static_cast<int>(std::lround(120 * (1 - t))), 110, 250);
}

// The wrong mark: a cross drawn as two strokes, so it does not hang on a font's glyphs.
void PaintCross(QPainter& painter, QPointF at, double size) {
    // The save and restore give the caller its own pen back, which the text drawn after the mark
    // depends on. The point given is the top left corner of the mark.
    painter.save();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at, at + QPointF(size, size));
    painter.drawLine(at + QPointF(size, 0), at + QPointF(0, size));
    painter.restore();
}

// The trend mark: a triangle pointing down (the time going down: faster) or up (slower).
void PaintTrend(QPainter& painter, QPointF at, double size, int direction) {
    QPainterPath path;
    if (direction < 0) {
        path.moveTo(at);
        path.lineTo(at + QPointF(size, 0));
        path.lineTo(at + QPointF(size / 2, size));
    } else {
        path.moveTo(at + QPointF(0, size));
        path.lineTo(at + QPointF(size, size));
        path.lineTo(at + QPointF(size / 2, 0));
    }
    path.closeSubpath();
    // The fill differs as well as the direction: faster is solid black, slower is white with a
    // black outline, so the two stay distinct without relying on colour.
    painter.fillPath(path, direction < 0 ? Qt::black : Qt::white);
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
    painter.restore();
}

// The std::string is read as UTF-8, which is what fromStdString expects.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString DrillsText(size_t n) {
    return n == 1 ? QStringLiteral("1 drill") : QStringLiteral("%1 drills").arg(n);
}

} // namespace

// The strong focus policy lets both Tab and a click reach the map, which the arrow keys need.
// WA_OpaquePaintEvent tells Qt not to clear the background first, so paintEvent must cover the
// whole widget itself; its opening fillRect does that.
FactMapView::FactMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factMap"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Facts"));
}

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

// The least cell in which the marks and the median do not collide. The numbers mirror paintEvent:
// the count starts 14 pixels in and the trend mark begins 11 pixels left of the right edge. If a
// mark moves or grows there, this sum has to follow.
QSize FactMapView::MinimumCell() const {
    const QFontMetrics big(MedianFont()), bold(MarkFont());
    // Across: the cross with a two-digit count, a gap, then the trend mark; or the median.
    const int across = std::max(14 + bold.horizontalAdvance(QStringLiteral("10")) + 4 + 12,
                                big.horizontalAdvance(QStringLiteral("10.5")) + 8);
    // Down: the median is centred below the first 6 pixels, with room to spare.
    const int down = 6 + big.height() + 6;
    return {across, down};
}

// The size is worked out anew from the widget's size at each call, so painting and hit testing
// agree after a resize. The 1 taken off leaves room for the grid's closing line.
QSize FactMapView::CellSize() const {
    const QSize least = MinimumCell();
    int w = std::max(least.width(), (width() - kHeader - 1) / 10);
    int h = std::max(least.height(), (height() - kHeader - 1 - LegendHeight(width())) / 10);
    // Not much taller than wide nor much wider than tall: the map keeps roughly its shape.
    w = std::max(least.width(), std::min(w, 2 * h));
    // The height is limited by the width already limited above, so the order counts. Cells end up
    // between square and twice as wide as tall: 120 by 40 becomes 80 by 40, and 56 by 100 becomes
    // 56 by 56. The least size wins over both limits.
    h = std::max(least.height(), std::min(h, w));
    return {w, h};
}

// With cells 56 wide this gives 28 + 560 + 1 = 589 pixels; the extra one is the line that closes
// the grid. The legend's height depends on the width, so the width is settled first.
QSize FactMapView::sizeHint() const {
    const int w = kHeader + 10 * kCellWidth + 1;
    return {w, kHeader + 10 * kCellHeight + 1 + LegendHeight(w)};
}

// An item of the legend is never broken across lines, so the widest one sets a least width of its
// own next to that of the grid. The 2 pixels extra match the slack PaintLegend gives each text.
QSize FactMapView::minimumSizeHint() const {
    const QSize least = MinimumCell();
    int widest = 0;
    for (const LegendItem& item : LegendItems())
        widest = std::max(widest, LegendItemWidth(item));
    const int w = std::max(kHeader + 10 * least.width() + 1, kHeader + widest + 2);
    return {w, kHeader + 10 * least.height() + 1 + LegendHeight(w)};
}

// Replaces what the map shows. A null facts pointer means nothing was asked, and then progress may
// be null too, since it is read only for facts that exist. The history texts are built here, so
// the cells hold no pointers into the aggregate afterwards.
void FactMapView::SetFacts(const Progress* progress, const FactMap* facts, int32_t operation,
                           double pupilMedian) {
    m_operation = operation;
    m_pupilMedian = pupilMedian;
    for (int p = 0; p < kProblemCount; ++p) {
        Cell& cell = m_cells[static_cast<size_t>(p)];
        // Start from an empty cell, so that nothing of the pupil or operation shown before stays
        // behind.
        cell = {};
        if (!facts) {
            cell.history = Text(FactText(p, operation) + "\nnot asked yet");
            continue;
        }
        const FactStats& f = (*facts)[static_cast<size_t>(p)];
        cell.asked = f.asked > 0;
        cell.median = f.Median();
        cell.wrong = f.wrong;
        cell.trend = f.TrendDirection();
        cell.history = Text(FactHistoryText(*progress, f, p, operation));
    }
    setToolTip({});
    update();
    // Sent although the selection has not moved: the text behind the selected cell has changed,
    // and listeners that show it must fetch it again.
    emit currentChanged(m_current);
}

// Row a and column b count from 1. The rectangle is one pixel larger than the cell each way, so
// neighbours overlap by one pixel and share a grid line: with cells 56 wide, the first covers x 28
// to 84 and the second starts at 84.
QRect FactMapView::CellRect(int a, int b) const {
    const QSize cell = CellSize();
    return {kHeader + (b - 1) * cell.width(), kHeader + (a - 1) * cell.height(), cell.width() + 1,
            cell.height() + 1};
}

// Out of range numbers are clamped to the map. Choosing the current fact again does nothing and
// sends no signal.
void FactMapView::SetCurrent(int problem) {
    problem = std::clamp(problem, 0, kProblemCount - 1);
    if (problem == m_current)
        return;
    m_current = problem;
    update();
    emit currentChanged(problem);
}

// The inverse of CellRect, giving the index into m_cells. With cells of 56 by 40, the point (90,
// 70) falls in column 62 / 56 + 1 = 2 and row 42 / 40 + 1 = 2, which is problem 11.
std::optional<int> FactMapView::ProblemAt(QPoint pos) const {
    const QSize cell = CellSize();
    const int b = (pos.x() - kHeader) / cell.width() + 1,
              a = (pos.y() - kHeader) / cell.height() + 1;
    // The header has to be tested on the raw position: integer division rounds towards zero, so x
    // = 20 would give (20 - 28) / 56 = 0 and pass for column 1.
    if (pos.x() < kHeader || pos.y() < kHeader || a > 10 || b > 10)
        return std::nullopt;
    return (a - 1) * 10 + (b - 1);
}

QColor FactMapView::Colour(const Cell& cell) const {
    if (!cell.asked)
        return kNotAsked;
    // The comparison is written negated so that a NaN pupil median is caught along with zero;
    // neither can be divided by to get a pace.
    if (std::isnan(cell.median) || !(m_pupilMedian > 0))
        return kNoRightAnswer;
    return PaceColour(cell.median / m_pupilMedian);
}

// Paints in layers: background, labels, cells with their marks, the selection, then the legend.
// The selection comes after the cells because neighbouring cells overlap and would paint over it.
void FactMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont bold = MarkFont(), big = MedianFont();
    painter.setPen(palette().windowText().color());
    painter.setFont(bold);
    painter.drawText(QRect(0, 0, kHeader, kHeader), Qt::AlignCenter,
                     QString::fromUtf8(Operation(m_operation).sign));
    for (int n = 1; n <= 10; ++n) {
        // The labels take their place from the cells of the first row and first column, so they
        // stay centred whatever size the cells have.
        const QRect column = CellRect(1, n), row = CellRect(n, 1);
        painter.drawText(QRect(column.left(), 0, column.width(), kHeader), Qt::AlignCenter,
                         QString::number(n));
        painter.drawText(QRect(0, row.top(), kHeader, row.height()), Qt::AlignCenter,
                         QString::number(n));
    }
    for (int p = 0; p < kProblemCount; ++p) {
        const Cell& cell = m_cells[static_cast<size_t>(p)];
        const QRect r = CellRect(p / 10 + 1, p % 10 + 1);
        // Smoothing is off for the fill and the grid so that the lines stay one sharp pixel wide,
        // and on again for the marks and the text.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(r, Colour(cell));
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // An outline of one pixel reaches a pixel beyond the rectangle's width and height, hence
        // the 1 taken off; its right and bottom edges then fall on the next cells' left and top
        // edges.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setFont(big);
        // Three cases: never asked stays blank, asked but without a median shows a dash, and
        // otherwise the median in seconds is shown. A NaN median therefore never reaches
        // SecondsText.
        const QString median = !cell.asked               ? QString()
                               : std::isnan(cell.median) ? QStringLiteral("-")
                                                         : Text(SecondsText(cell.median));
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
    if (hasFocus()) {
        // Drawn well inside the cell, clear of the shared grid lines, and only while the map has
        // the focus, as that is when the arrow keys work.
        const QRect r = CellRect(m_current / 10 + 1, m_current % 10 + 1).adjusted(2, 2, -3, -3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(r);
    }
    PaintLegend(painter, kHeader + 10 * CellSize().height() + 1 + kLegendTop);
}

namespace {
// What is drawn in front of a legend text. LegendItemWidth and PaintLegend both switch on it, so a
// new kind needs its width in one and its drawing in the other.
enum LegendKind { kScale, kPlain, kCross, kFaster, kSlower, kSquare };
} // namespace

// The last number of an item is its group, and each group starts a new line. The sentence about
// the median is left out while there is no median, since the middle of the scale then stands for
// nothing.
std::vector<FactMapView::LegendItem> FactMapView::LegendItems() const {
    std::vector<LegendItem> items;
    if (m_pupilMedian > 0) {
        items.push_back({kScale, QStringLiteral("slower;"), 0});
        items.push_back({kPlain,
                         QStringLiteral("the middle is the pupil's median, %1 s")
                             .arg(Text(SecondsText(m_pupilMedian))),
                         0});
    } else {
        items.push_back({kScale, QStringLiteral("slower"), 0});
    }
    items.push_back({kCross, QStringLiteral("n: answered wrongly n times"), 1});
    items.push_back({kFaster, QStringLiteral("getting faster"), 1});
    items.push_back({kSlower, QStringLiteral("getting slower (last three answers)"), 1});
    items.push_back(
        {kSquare, QStringLiteral("not asked yet; each cell: median seconds of the right answers"),
         2});
    return items;
}

// The pixels in front of the text must equal the offset PaintLegend gives it: 60 + 120 + 4 = 184
// for the scale, the same as its 64 + kScaleWidth, then 16 for the cross and the square and 12 for
// the triangles. Were they to differ, texts would overlap or wrap in the wrong place.
int FactMapView::LegendItemWidth(const LegendItem& item) const {
    const QFontMetrics fm(font());
    const int text = fm.horizontalAdvance(item.text);
    switch (item.kind) {
    case kScale: // "faster", the colours, then the text
        return 60 + kScaleWidth + 4 + text;
    case kPlain:
        return text;
    case kCross:
    case kSquare:
        return 16 + text;
    default:
        return 12 + text;
    }
}

// Flows the items into lines. In each point returned, x is in pixels from the legend's left edge
// but y is a line number, which PaintLegend multiplies by kLegendLine. The optional lines pointer
// receives the number of lines used.
std::vector<QPoint> FactMapView::LegendPlaces(int width, int* lines) const {
    const std::vector<LegendItem> items = LegendItems();
    const int space = QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
    std::vector<QPoint> places;
    int x = 0, line = -1, group = -1;
    for (const LegendItem& item : items) {
        const int w = LegendItemWidth(item);
        // The plain text continues the sentence begun after the colour scale, so only a space
        // parts them; other neighbours get 16 pixels.
        const int gap = item.kind == kPlain ? space : 16;
        // In a width of 560, an item 220 wide is followed by a plain one of 250 with a space of 4:
        // 220 + 4 + 250 = 474 fits, so it goes at x = 224. In a width of 400 it would start the
        // next line at 0. An item wider than the whole width still gets a line, starting at 0.
        if (item.group != group || x + gap + w > width) {
            ++line;
            x = 0;
        } else {
            x += gap;
        }
        group = item.group;
        places.emplace_back(x, line);
        x += w;
    }
    if (lines)
        *lines = line + 1;
    return places;
}

// Takes the width of the whole widget and subtracts the header as PaintLegend does, so both get
// the same line breaks. Three lines take 8 + 3 * 18 + 2 = 64 pixels.
int FactMapView::LegendHeight(int width) const {
    int lines = 0;
    LegendPlaces(width - kHeader, &lines);
    return kLegendTop + lines * kLegendLine + 2;
}

// The places come in the same order as the items, so one index serves both lists. The top given
// already includes the gap below the grid.
void FactMapView::PaintLegend(QPainter& painter, int top) {
    painter.setFont(font());
    painter.setPen(palette().windowText().color());
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<LegendItem> items = LegendItems();
    const std::vector<QPoint> places = LegendPlaces(width() - kHeader);
    const QFontMetrics fm(font());
    for (size_t i = 0; i < items.size(); ++i) {
        const LegendItem& item = items[i];
        const int x = kHeader + places[i].x(), y = top + places[i].y() * kLegendLine;
        int textLeft = x;
        switch (item.kind) {
        case kScale:
            // The colour scale, with words at both ends so the colours are never the only key.
            for (int c = 0; c < kScaleWidth; ++c) {
                // The inverse of the formula in PaceColour: column 0 gives the ratio 1/1.5, full
                // green, the last column gives 1.5, full red, and the middle lies at 1. Changing
                // the range in one place means changing it in the other.
                const double ratio =
                    std::exp((c / double(kScaleWidth - 1) - 0.5) * 2 * std::log(1.5));
                painter.fillRect(QRect(x + 60 + c, y + 2, 1, 12), PaceColour(ratio));
            }
            painter.drawText(QRect(x, y, 56, 16), Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("faster"));
            textLeft = x + 64 + kScaleWidth;
            break;
        case kCross:
            PaintCross(painter, QPointF(x + 2, y + 4), 7);
            textLeft = x + 16;
            break;
        case kFaster:
        case kSlower:
            // The sign follows the trend of a cell: negative means the times are going down.
            PaintTrend(painter, QPointF(x, y + 4), 8, item.kind == kFaster ? -1 : 1);
            textLeft = x + 12;
            break;
        case kSquare:
            painter.fillRect(QRect(x + 2, y + 3, 10, 10), kNotAsked);
            textLeft = x + 16;
            break;
        default:
            break;
        }
        painter.drawText(QRect(textLeft, y, fm.horizontalAdvance(item.text) + 2, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

// Tooltips are handled here because each cell has its own text. Passing the cell's rectangle makes
// Qt hide the tip once the mouse leaves that cell, so the next cell can show its own.
bool FactMapView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        if (const std::optional<int> p = ProblemAt(help->pos()))
            QToolTip::showText(help->globalPos(), m_cells[static_cast<size_t>(*p)].history, this,
                               CellRect(*p / 10 + 1, *p % 10 + 1));
        else
            QToolTip::hideText();
        // The event counts as handled even where there is no cell, so QWidget does not go on to
        // treat it as a tooltip of the whole widget.
        return true;
    }
    return QWidget::event(e);
}

// Row and column count from 0 here. Each move is limited within its own row or column, so the
// selection stops at the edges: Right on problem 9 stays at 9 and does not run on to 10, the start
// of the next row.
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
        // Passed on so that keys the map has no use for, such as Escape, can still reach the
        // dialog.
        QWidget::keyPressEvent(e);
    }
}

void FactMapView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (const std::optional<int> p = ProblemAt(e->pos()))
        SetCurrent(*p);
    // SetCurrent repaints only when the selection changes; this also covers a click on the cell
    // already selected or outside the grid, where the focus frame may have to appear.
    update();
}

DrillChart::DrillChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drillChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// As wide as the map prefers to be, so that the two line up in the picture.
QSize DrillChart::sizeHint() const {
    return {kHeader + 10 * kCellWidth + 1, kChartHeight};
}

QSize DrillChart::minimumSizeHint() const {
    // The key above the plot sets the narrowest; the plot needs a few lines of height.
    const QFontMetrics fm(font());
    // The 44 is the plot's left margin and 288 the offset of the last key text within the plot,
    // both as in paintEvent; change them together.
    const int key = 44 + 288 + fm.horizontalAdvance(QStringLiteral("wrong answers (right)")) + 4;
    return {key, kChartMinimumHeight};
}

// The drills are drawn from left to right in the order given, and the first and last supply the
// dates under the axis, so they should come in order of time.
void DrillChart::SetDrills(std::vector<DrillSummary> drills) {
    m_drills = std::move(drills);
    update();
}

// Draws two measures over one row of drills, each with its own scale: the mean seconds on the left
// and the wrong answers on the right. The bars come first so that the line stays visible on top of
// them.
void DrillChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    // The margins hold the left scale (44), the right scale (34), the key above (24) and the dates
    // below (34).
    const QRect plot(44, 24, width() - 44 - 34, height() - 24 - 34);
    // Must come before the step is worked out, which divides by the number of drills, and before
    // front() and back() are used.
    if (m_drills.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No drills to show."));
        return;
    }
    // Both maxima start at 1, so the divisions below never meet a zero, even when no answer was
    // wrong or no drill has a mean.
    double maxSeconds = 1;
    int maxWrong = 1;
    for (const DrillSummary& d : m_drills) {
        // A drill without a finite mean must not set the scale; it is left out of the line below
        // as well.
        if (std::isfinite(d.mean))
            maxSeconds = std::max(maxSeconds, d.mean);
        maxWrong = std::max<int>(maxWrong, d.wrong);
    }
    // Rounded up so that the label is a whole number: a slowest mean of 3.2 gives a scale to 4 s.
    maxSeconds = std::ceil(maxSeconds);
    const auto n = static_cast<double>(m_drills.size());
    const double step = plot.width() / n;
    // The middle of a drill's slot: four drills on a plot 400 wide have slots of 100 and stand at
    // 50, 150, 250 and 350 from its left edge. Bars and dots both use it, so they line up.
    const auto x = [&](size_t i) { return plot.left() + (static_cast<double>(i) + 0.5) * step; };

    // Wrong answers: hatched bars against the right-hand scale.
    const double barWidth = std::max(1.0, step * 0.6);
    for (size_t i = 0; i < m_drills.size(); ++i) {
        if (m_drills[i].wrong == 0)
            continue;
        // The drill with the most wrong answers fills the height; 3 wrong with a maximum of 6
        // reaches halfway.
        const double h = plot.height() * m_drills[i].wrong / double(maxWrong);
        const QRectF bar(x(i) - barWidth / 2, plot.bottom() - h, barWidth, h);
        painter.fillRect(bar, QColor(0xc8, 0xc8, 0xc8));
        painter.fillRect(bar, QBrush(Qt::black, Qt::BDiagPattern));
    }
    painter.drawRect(plot);

    // The mean seconds per problem: a line with a dot per drill.
    painter.setRenderHint(QPainter::Antialiasing);
    // Drills without a mean add no point, so the line runs straight from the drill before to the
    // one after.
    QPolygonF line;
    for (size_t i = 0; i < m_drills.size(); ++i)
        if (std::isfinite(m_drills[i].mean))
            line << QPointF(x(i), plot.bottom() - plot.height() * m_drills[i].mean / maxSeconds);
    painter.setPen(QPen(QColor(0x10, 0x30, 0x90), 2));
    painter.drawPolyline(line);
    // With more drills than this the dots would crowd together, so the line stands alone.
    if (m_drills.size() <= 80) {
        painter.setBrush(QColor(0x10, 0x30, 0x90));
        for (const QPointF& point : line)
            painter.drawEllipse(point, 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(palette().windowText().color());
    // Each scale label is 16 pixels high and starts 8 above its end of the axis, which centres it
    // on that end.
    painter.drawText(QRect(0, plot.top() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 s").arg(maxSeconds));
    painter.drawText(QRect(0, plot.bottom() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(QRect(plot.right() + 4, plot.top() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::number(maxWrong));
    painter.drawText(QRect(plot.right() + 4, plot.bottom() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    const auto date = [](const DrillSummary& d) { return Text(StampText(d.stamp).substr(0, 10)); };
    const int dates = plot.bottom() + 4;
    painter.drawText(QRect(plot.left(), dates, 120, 16), Qt::AlignLeft, date(m_drills.front()));
    // A single drill is both first and last, so its date is written just once.
    if (m_drills.size() > 1)
        painter.drawText(QRect(plot.right() - 120, dates, 120, 16), Qt::AlignRight,
                         date(m_drills.back()));
    painter.drawText(QRect(plot.left(), dates, plot.width(), 16), Qt::AlignHCenter,
                     DrillsText(m_drills.size()));

    // The key, above the plot.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x30, 0x90), 2));
    painter.drawLine(QPointF(plot.left(), 12), QPointF(plot.left() + 24, 12));
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(plot.left() + 30, 4, 240, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("mean seconds per problem (left)"));
    // Filled and hatched exactly like the bars, so that the key can be recognised.
    const QRectF key(plot.left() + 270, 6, 12, 12);
    painter.fillRect(key, QColor(0xc8, 0xc8, 0xc8));
    painter.fillRect(key, QBrush(Qt::black, Qt::BDiagPattern));
    painter.drawText(QRect(plot.left() + 288, 4, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("wrong answers (right)"));
}

// Reads the results, builds the widgets, picks a pupil and only then connects the signals. The
// order matters: the first fill at the end needs the aggregate, the widgets and the connections in
// place.
ProgressDlg::ProgressDlg(const AppState& app, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Progress"));
    setWindowFlags(kDialogFlags);
    const std::string folder = app.ResultsFolder();
    m_folder = Text(folder);
    // No folder yet (no drill has finished) is no failure: there is just nothing to show.
    if (QFileInfo(m_folder).isDir())
        m_progress = ReadProgress({folder});

    m_comboPupil = new QComboBox(this);
    m_comboPupil->setObjectName(QStringLiteral("pupil"));
    m_comboPupil->setMinimumContentsLength(16);
    // Added in the order of m_progress.pupils, so an entry's index in the box is the pupil's
    // number in the aggregate. OnChoice and the choice of the first pupil rely on that; sorting
    // the box would show the wrong pupil's results.
    for (const std::string& name : m_progress.pupils)
        m_comboPupil->addItem(Text(name));
    m_comboOperation = new QComboBox(this);
    m_comboOperation->setObjectName(QStringLiteral("operation"));
    // The operation being drilled first, then the others in their usual order.
    const int operation = std::clamp(app.m_nOperation, 0, 3);
    // The operation travels as item data because its place in the list varies: with operation 2
    // first, the order is 2, 0, 1, 3.
    m_comboOperation->addItem(OperationTitle(operation), operation);
    for (int op = 0; op < 4; ++op)
        if (op != operation)
            m_comboOperation->addItem(OperationTitle(op), op);
    auto* pupilLabel = new QLabel(QStringLiteral("&Pupil:"), this);
    pupilLabel->setBuddy(m_comboPupil);
    auto* operationLabel = new QLabel(QStringLiteral("&Operation:"), this);
    operationLabel->setBuddy(m_comboOperation);

    // The title, the map and the chart are children of this one widget, so grabbing it yields the
    // whole picture without the choices and the buttons. It fills its own background for the same
    // reason.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setAutoFillBackground(true);
    // Names and paths come from file names: shown as typed, never read as markup.
    m_labelTitle = new QLabel(m_picture);
    m_labelTitle->setObjectName(QStringLiteral("title"));
    m_labelTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = m_labelTitle->font();
    titleFont.setBold(true);
    m_labelTitle->setFont(titleFont);
    m_map = new FactMapView(m_picture);
    m_chart = new DrillChart(m_picture);
    auto* pictureLayout = new QVBoxLayout(m_picture);
    pictureLayout->setContentsMargins(8, 8, 8, 8);
    pictureLayout->addWidget(m_labelTitle);
    // The map gets three parts of the spare height and the chart one.
    pictureLayout->addWidget(m_map, 3);
    pictureLayout->addWidget(m_chart, 1);

    m_labelDetails = new QLabel(this);
    m_labelDetails->setObjectName(QStringLiteral("details"));
    m_labelDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The widest line a fact's history has, so that a narrow window cuts none of it.
    m_labelDetails->setMinimumWidth(m_labelDetails->fontMetrics().horizontalAdvance(QStringLiteral(
                                        "last three 10.5 s against 10.5 s before: slower")) +
                                    8);
    m_labelDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelFailures = new QLabel(this);
    m_labelFailures->setObjectName(QStringLiteral("failures"));
    m_labelFailures->setTextFormat(Qt::PlainText);
    m_labelFailures->setWordWrap(true);
    if (!m_progress.failures.empty()) {
        const auto& first = m_progress.failures.front();
        // If the path has no slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
        // is shown. Path and reason are put in by a single arg call, so a percent sign with a
        // digit in the path is not taken for a placeholder.
        m_labelFailures->setText(
            QStringLiteral("%1 of the files could not be read, among them %2: %3")
                .arg(m_progress.failures.size())
                .arg(Text(first.path.substr(first.path.rfind('/') + 1)), Text(first.why)));
        QString all;
        constexpr size_t kListed = 20;
        // Lists at most 20 files and then counts the rest: 23 failures give 20 lines and "and 3
        // more".
        for (size_t i = 0; i < m_progress.failures.size() && i < kListed; ++i)
            all += Text(m_progress.failures[i].path + ": " + m_progress.failures[i].why) + '\n';
        if (m_progress.failures.size() > kListed)
            all += QStringLiteral("and %1 more").arg(m_progress.failures.size() - kListed);
        // A tooltip has no plain-text setting: the text goes escaped, one unwrapped line per
        // file as plain text would show it.
        m_labelFailures->setToolTip(
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(all.trimmed().toHtmlEscaped()));
    } else if (m_progress.drills.empty()) {
        m_labelFailures->setText(QStringLiteral("No results logs in %1 yet.").arg(m_folder));
    }
    // An empty label is hidden.
    m_labelFailures->setVisible(!m_labelFailures->text().isEmpty());

    m_buttonSave = new QPushButton(QStringLiteral("&Save Picture..."), this);
    m_buttonSave->setObjectName(QStringLiteral("save"));
    // Keeps this button from becoming the default when it gets the focus; Close stays the default.
    m_buttonSave->setAutoDefault(false);
    m_buttonClose = new QPushButton(QStringLiteral("Close"), this);
    m_buttonClose->setObjectName(QStringLiteral("close"));
    m_buttonClose->setDefault(true);

    auto* choices = new QHBoxLayout;
    choices->addWidget(pupilLabel);
    choices->addWidget(m_comboPupil);
    choices->addSpacing(16);
    choices->addWidget(operationLabel);
    choices->addWidget(m_comboOperation);
    choices->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_picture, 1);
    middle->addWidget(m_labelDetails);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_labelFailures, 1);
    buttons->addStretch();
    buttons->addWidget(m_buttonSave);
    buttons->addWidget(m_buttonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);
    setTabOrder(m_comboPupil, m_comboOperation);
    setTabOrder(m_comboOperation, m_map);
    setTabOrder(m_map, m_buttonSave);
    setTabOrder(m_buttonSave, m_buttonClose);

    // Whoever drilled last under this operation is most likely the one asking.
    const DrillSummary* latest = nullptr;
    for (const DrillSummary& d : m_progress.drills)
        if (!latest || d.operation == operation || latest->operation != operation)
            latest = &d;
    if (latest)
        m_comboPupil->setCurrentIndex(static_cast<int>(latest->pupil));
    // Connected only after the boxes are filled and the pupil is set, since both change the index
    // and would otherwise run OnChoice on a half-finished window.
    connect(m_comboPupil, &QComboBox::currentIndexChanged, this, &ProgressDlg::OnChoice);
    connect(m_comboOperation, &QComboBox::currentIndexChanged, this, &ProgressDlg::OnChoice);
    connect(m_map, &FactMapView::currentChanged, this, &ProgressDlg::OnCurrentFact);
    connect(m_buttonSave, &QPushButton::clicked, this, &ProgressDlg::OnSavePicture);
    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::accept);
    // Fills the window for the first time. The map's signal is already connected, so SetFacts also
    // brings up the details of the selected fact.
    OnChoice();
    m_comboPupil->setFocus();
    // A dialog opens over its parent, so on the parent's screen.
    const QScreen* on = parent ? parent->window()->screen() : screen();
    if (on)
        resize(FittingSize(on->availableGeometry()));
}

QSize ProgressDlg::FittingSize(const QRect& available) const {
    // The frame is known only once the window manager has framed the window; until then, room
    // for a title bar and thin borders.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = QSize(16, 40);
    // On an available area of 800 by 600 with the assumed frame of 16 by 40, the preferred size is
    // cut to at most 784 by 560. The least size is applied last and therefore has the final say.
    return sizeHint().boundedTo(available.size() - frame).expandedTo(minimumSizeHint());
}

int ProgressDlg::DoModal() {
    return RunModal(*this);
}

// Brings title, map and chart in line with the two boxes. It works on the aggregate already in
// memory and reads no files.
void ProgressDlg::OnChoice() {
    const int32_t operation = m_comboOperation->currentData().toInt();
    const int index = m_comboPupil->currentIndex();
    // The index is -1 when the box is empty, that is, when no pupil was found. The map still gets
    // the operation, so its sign and its "not asked yet" texts are right.
    if (index < 0) {
        m_labelTitle->setText(QStringLiteral("%1: no drills yet").arg(OperationTitle(operation)));
        m_map->SetFacts(nullptr, nullptr, operation, 0);
        m_chart->SetDrills({});
        return;
    }
    const auto pupil = static_cast<uint32_t>(index);
    std::vector<DrillSummary> drills;
    // Copying keeps the order of the aggregate, which the title's first and last dates and the
    // chart depend on.
    for (const DrillSummary& d : m_progress.drills)
        if (d.pupil == pupil && d.operation == operation)
            drills.push_back(d);
    QString title =
        QStringLiteral("%1, %2").arg(m_comboPupil->currentText(), OperationTitle(operation));
    if (!drills.empty())
        title +=
            QStringLiteral(": %1, %2 to %3")
                .arg(DrillsText(drills.size()), Text(StampText(drills.front().stamp).substr(0, 10)),
                     Text(StampText(drills.back().stamp).substr(0, 10)));
    else
        title += QStringLiteral(": no drills");
    m_labelTitle->setText(title);
    // The pointer from Facts goes on unchecked, because SetFacts takes null to mean that nothing
    // was asked.
    m_map->SetFacts(&m_progress, m_progress.Facts(pupil, operation), operation,
                    m_progress.PupilMedian(pupil, operation));
    // Done last, as the drills are moved away here and the title above still needed them.
    m_chart->SetDrills(std::move(drills));
}

// Runs when the selection moves and also after each SetFacts, so the details never show the pupil
// or operation chosen before.
void ProgressDlg::OnCurrentFact(int problem) {
    m_labelDetails->setText(m_map->CellAt(problem).history);
}

// Renders the widget as it stands, so the image has the size the window currently gives it.
QImage ProgressDlg::Picture() const {
    return m_picture->grab().toImage();
}

// Writes PNG whatever the suffix of the path, and returns false if the file could not be written.
bool ProgressDlg::SavePicture(const QString& path) const {
    return Picture().save(path, "PNG");
}

void ProgressDlg::OnSavePicture() {
    QFileDialog dialog(this, QStringLiteral("Save Picture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PNG pictures (*.png)"));
    // Added by the dialog when the name typed has no suffix.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures location can be empty when the system knows none; the home folder then serves
    // instead.
    dialog.setDirectory(pictures.isEmpty() ? QDir::homePath() : pictures);
    // Not a name that could pass for a results log, which the folder scan would then try.
    dialog.selectFile(QStringLiteral("%1 %2 progress.png")
                          .arg(m_comboPupil->currentText(),
                               QChar(OperationLetter(m_comboOperation->currentData().toInt()))));
    // Cancelling ends here without a message; only a failed write is reported below.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SavePicture(path))
        ShowMessage(this,
                    QStringLiteral("The picture could not be saved as %1.").arg(path).toStdString(),
                    MessageButtons::Ok);
}

} // namespace pelmora
