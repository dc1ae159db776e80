#include "progress/FactMapView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>

#include "results/Problems.h"

#include "progress/FactLegend.h"
#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "progress/Shapes.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// Every text is marked where it stands, for lupdate.
QString Tr(const char* text) {
    return QCoreApplication::translate("pelmora::FactMapView", text);
}

QString Seconds(double seconds) {
    return Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1 s")).arg(LocalSecondsText(seconds));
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
    const double median = fact.Median();
    const QString none = QStringLiteral("-");
    text += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "median %1, best %2"))
                                    .arg(std::isnan(median) ? none : Seconds(median),
                                         fact.bestMs ? Seconds(fact.bestMs / 1000.0) : none);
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
    const size_t from = fact.latest.size() > 10 ? fact.latest.size() - 10 : 0;
    for (size_t i = from; i < fact.latest.size(); ++i) {
        const FactAnswer& a = fact.latest[i];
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

// One fact of the map as a screen reader sees it: a list item named by what the cell shows.
class FactCellAccessible final : public QAccessibleInterface {
public:
    FactCellAccessible(FactMapView* map, int problem) : m_map(map), m_problem(problem) {}
    bool isValid() const override { return !m_map.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_map ? m_map->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_map.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return m_map && t == QAccessible::Name ? m_map->CellDescription(m_problem) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_map)
            return {};
        const QRect r = m_map->CellRect(m_problem / 10 + 1, m_problem % 10 + 1);
        return {m_map->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const bool current = m_map && m_map->Current() == m_problem;
        s.selected = current;
        s.focused = current && m_map->hasFocus();
        return s;
    }

private:
    QPointer<FactMapView> m_map;
    int m_problem;
};

// The map as a list of its hundred facts, row by row; the current fact has the focus.
class FactMapAccessible final : public QAccessibleWidget {
public:
    explicit FactMapAccessible(FactMapView* map) : QAccessibleWidget(map, QAccessible::List) {}
    ~FactMapAccessible() override {
        for (const auto& [problem, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return kProblemCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kProblemCount)
            return nullptr;
        auto [at, added] = m_ids.try_emplace(index, 0);
        if (added)
            at->second =
                QAccessible::registerAccessibleInterface(new FactCellAccessible(Map(), index));
        return QAccessible::accessibleInterface(at->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [problem, id] : m_ids)
            if (QAccessible::accessibleInterface(id) == child)
                return problem;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return Map()->hasFocus() ? child(Map()->Current()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint pos = Map()->mapFromGlobal(QPoint(x, y));
        for (int p = 0; p < kProblemCount; ++p)
            if (Map()->CellRect(p / 10 + 1, p % 10 + 1).contains(pos))
                return child(p);
        return nullptr;
    }

private:
    FactMapView* Map() const { return static_cast<FactMapView*>(widget()); }
    mutable std::map<int, QAccessible::Id> m_ids;
};

QAccessibleInterface* FactMapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(FactMapView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new FactMapAccessible(static_cast<FactMapView*>(object));
    return nullptr;
}

} // namespace

FactMapView::FactMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factMap"));
    // A diagram drawn to its own geometry (the tables down, the other numbers across, time to
    // the right): its texts are placed as drawn in every language, not mirrored.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Facts"));
    static const bool installed = (QAccessible::installFactory(FactMapFactory), true);
    Q_UNUSED(installed);
}

QString FactMapView::CellDescription(int problem) const {
    const Cell& cell = m_cells[static_cast<size_t>(std::clamp(problem, 0, kProblemCount - 1))];
    const ProblemDescription d = DescribeProblem(problem, m_operation);
    QString text = Text(NumberText(d.first) + ' ' + d.operatorText);
    if (!cell.asked)
        return tr("%1, not asked yet").arg(text);
    const auto add = [&text](const QString& part) { text = tr("%1, %2").arg(text, part); };
    add(std::isnan(cell.median) ? tr("no right answer")
                                : tr("median %1 seconds").arg(LocalSecondsText(cell.median)));
    if (cell.wrong == 1)
        add(tr("wrong once"));
    else if (cell.wrong == 2)
        add(tr("wrong twice"));
    else if (cell.wrong > 2)
        add(tr("wrong %1 times").arg(cell.wrong));
    if (cell.trend < 0)
        add(tr("getting faster"));
    else if (cell.trend > 0)
        add(tr("getting slower"));
    return text;
}

void FactMapView::NotifyAccessible(bool allCells) {
    if (!QAccessible::isActive())
        return;
    if (allCells) {
        for (int p = 0; p < kProblemCount; ++p) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            changed.setChild(p);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_current);
        QAccessible::updateAccessibility(&focus);
    }
}

void FactMapView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The widget's own accessible focus event goes out after this handler; the fact under the
    // focus frame follows it, so a screen reader ends on the fact.
    QMetaObject::invokeMethod(
        this, [this] { NotifyAccessible(false); }, Qt::QueuedConnection);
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

QSize FactMapView::MinimumCell() const {
    const QFontMetrics big(MedianFont()), bold(MarkFont());
    // Across: the cross with a two-digit count, a gap, then the trend mark; or the median.
    const int across = std::max(14 + bold.horizontalAdvance(QStringLiteral("10")) + 4 + 12,
                                big.horizontalAdvance(QStringLiteral("10.5")) + 8);
    // Down: the median is centred below the first 6 pixels, with room to spare.
    const int down = 6 + big.height() + 6;
    return {across, down};
}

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
    const int w = std::max(kHeader + 10 * least.width() + 1, kHeader + Legend().WidestItem() + 2);
    return {w, kHeader + 10 * least.height() + 1 + LegendHeight(w)};
}

FactLegend FactMapView::Legend() const {
    return FactLegend(font(), m_pupilMedian);
}

int FactMapView::LegendHeight(int width) const {
    return kLegendTop + Legend().Height(width - kHeader);
}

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
        const FactStats& f = (*facts)[static_cast<size_t>(p)];
        cell.asked = f.asked > 0;
        cell.median = f.Median();
        cell.wrong = f.wrong;
        cell.trend = f.TrendDirection();
        cell.history = HistoryText(*progress, f, p, operation);
    }
    setToolTip({});
    update();
    NotifyAccessible(true);
    emit currentChanged(m_current);
}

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
    NotifyAccessible(false);
    emit currentChanged(problem);
}

std::optional<int> FactMapView::ProblemAt(QPoint pos) const {
    const QSize cell = CellSize();
    const int b = (pos.x() - kHeader) / cell.width() + 1,
              a = (pos.y() - kHeader) / cell.height() + 1;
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
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(big);
    const QString median = !cell.asked               ? QString()
                           : std::isnan(cell.median) ? QStringLiteral("-")
                                                     : LocalSecondsText(cell.median);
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
        if (const std::optional<int> p = ProblemAt(help->pos()))
            QToolTip::showText(help->globalPos(), m_cells[static_cast<size_t>(*p)].history, this,
                               CellRect(*p / 10 + 1, *p % 10 + 1));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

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

void FactMapView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (const std::optional<int> p = ProblemAt(e->pos()))
        SetCurrent(*p);
    update();
}

} // namespace pelmora
