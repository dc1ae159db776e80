#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "progress/ClassView.h"
#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "progress/ReportContents.h"
#include "ui/Languages.h"

// The class's report: the class view's table, its head again on every page it continues on.
namespace pelmora {

namespace {

// The class table's columns, as wide as a page allows: the name takes what is left.
struct Columns {
    double x[kClassColumnCount + 1];
    QRectF Of(int col, const QRectF& row) const {
        return {row.left() + x[col], row.top(), x[col + 1] - x[col], row.height()};
    }
};

Columns ClassColumns(double width) {
    constexpr double kWidths[] = {0, 24, 46, 34, 30, 28, 24}; // drills .. fluent
    static_assert(std::size(kWidths) == kColumnTable);
    const double table = 26;
    double fixed = table * kTableCount;
    for (const double w : kWidths)
        fixed += w;
    Columns c{};
    c.x[0] = 0;
    c.x[1] = std::max(60.0, width - fixed);
    for (int i = 1; i < kColumnTable; ++i)
        c.x[i + 1] = c.x[i] + kWidths[i];
    for (int t = 0; t < kTableCount; ++t)
        c.x[kColumnTable + t + 1] = c.x[kColumnTable + t] + table;
    return c;
}

// The widest of a text's lines.
double WidestLine(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How a text too wide for its cell is cut: at its end, or as the caller says.
using Elide = std::function<QString(const QFontMetricsF&, double width)>;

// A cell's frame, its fill and its text, cut where it must be.
void Cell(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align,
          const QColor& fill = QColor(), const Elide& elide = {}) {
    if (fill.isValid())
        p.fillRect(r, fill);
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(r);
    p.setPen(Qt::black);
    // A figure is never cut: a smaller letter instead, down to what paper still shows.
    const QFont font = p.font();
    QFont fitted = font;
    while (fitted.pixelSize() > 5 && WidestLine(QFontMetricsF(fitted), text) > r.width() - 3)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    p.setFont(fitted);
    const QFontMetricsF metrics(fitted);
    // A table's fluent facts stand on a second line, in the lower half of the cell.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double height = r.height() / static_cast<double>(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRectF box(r.left() + 1.5, r.top() + height * static_cast<double>(i), r.width() - 3,
                         height);
        p.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine,
                   elide && metrics.horizontalAdvance(line) > r.width() - 3
                       ? elide(metrics, r.width() - 3)
                       : metrics.elidedText(line, Qt::ElideRight, r.width() - 3));
    }
    p.setFont(font);
}

Qt::Alignment ColumnAlignment(int col) {
    if (col == kColumnName || col == kColumnTrend)
        return Qt::AlignLeft;
    return col >= kColumnTable ? Qt::AlignHCenter : Qt::AlignRight;
}

Block TableHead(const Columns& c, const QFont& small, double rowHeight) {
    return {rowHeight, [c, small](QPainter& p, const QRectF& r) {
                p.setFont(ReportFont(kReportSmall, true));
                for (int col = 0; col < kClassColumnCount; ++col)
                    Cell(p, c.Of(col, r), ClassView::ColumnTitle(col),
                         col == kColumnName ? Qt::AlignLeft : Qt::AlignHCenter,
                         QColor(0xee, 0xee, 0xee));
                p.setFont(small);
            }};
}

// One pupil's row as printed.
struct Line {
    std::string name; // as stored
    QString mark;     // after the name: " (not seen)" or nothing
    QStringList texts;
    std::vector<QColor> fills;
    bool unseen;
};

QString TrendWord(const ClassRow& row) {
    if (std::isnan(row.earlierMean))
        return QStringLiteral("-");
    if (row.Trend() < 0)
        return QCoreApplication::translate("ProgressReport", "faster");
    return row.Trend() > 0 ? QCoreApplication::translate("ProgressReport", "slower")
                           : QCoreApplication::translate("ProgressReport", "steady");
}

Line ClassLine(const ReportInput& in, const ClassRow& row) {
    const Progress& progress = *in.progress;
    const double pupilMedian = progress.PupilMedian(row.pupil, in.operation);
    Line line;
    // A pupil who has only practised has no drill to count the days from.
    line.unseen = row.drills > 0 && DaysSince(row.lastStamp, in.today) >= in.unseenDays;
    line.name = progress.pupils[row.pupil];
    if (line.unseen)
        line.mark = QCoreApplication::translate("ProgressReport", " (not seen)");
    const QString none = QStringLiteral("-");
    line.texts << IsolatedName(line.name) + line.mark << QString::number(row.drills)
               << (row.drills ? DateText(row.lastStamp) : none)
               << (row.drills ? ReportSeconds(row.lastMean) : none) << TrendWord(row)
               << (row.drills ? LocalPercentText(row.WrongShare() * 100) : none)
               << QString::number(row.fluent);
    line.fills.resize(kClassColumnCount);
    for (int t = 0; t < kTableCount; ++t) {
        const ClassTable& table = row.tables[static_cast<size_t>(t)];
        QString text = table.asked == 0 ? QStringLiteral("·") : ReportSeconds(table.median);
        if (table.wrong)
            text += QStringLiteral(" ✗%1").arg(table.wrong);
        if (table.fluent)
            text += QStringLiteral("\n✓%1").arg(table.fluent);
        line.texts << text;
        line.fills[static_cast<size_t>(kColumnTable + t)] =
            FactColour(table.asked > 0, table.median, pupilMedian);
    }
    return line;
}

// One letter size for every table's cell, the largest at which the widest fits, so that no
// figure looks larger than another.
QFont TableFont(const std::vector<Line>& lines, const Columns& c, const QFont& small) {
    QFont tableFont = small;
    const double cell = c.x[kColumnTable + 1] - c.x[kColumnTable] - 3;
    const auto fits = [&] {
        const QFontMetricsF m(tableFont);
        return std::all_of(lines.begin(), lines.end(), [&](const Line& line) {
            for (int t = kColumnTable; t < kClassColumnCount; ++t)
                if (WidestLine(m, line.texts[t]) > cell)
                    return false;
            return true;
        });
    };
    while (tableFont.pixelSize() > 5 && !fits())
        tableFont.setPixelSize(tableFont.pixelSize() - 1);
    return tableFont;
}

// A long name gives way, never the mark after it.
Elide NameElision(const Line& line) {
    return [name = line.name, mark = line.mark](const QFontMetricsF& metrics, double width) {
        return ElidedName(name, metrics, std::max(0.0, width - metrics.horizontalAdvance(mark))) +
               mark;
    };
}

Block RowBlock(const Columns& c, Line line, const QFont& small, const QFont& tableFont,
               double rowHeight) {
    return {rowHeight, [c, line = std::move(line), small, tableFont](QPainter& p, const QRectF& r) {
                for (int col = 0; col < kClassColumnCount; ++col) {
                    QFont font = col >= kColumnTable ? tableFont : small;
                    font.setBold(line.unseen && col <= kColumnLast);
                    p.setFont(font);
                    Cell(p, c.Of(col, r), line.texts[col], ColumnAlignment(col),
                         line.fills[static_cast<size_t>(col)],
                         col == kColumnName ? NameElision(line) : Elide());
                }
            }};
}

} // namespace

Flow ClassFlow(const ReportInput& in, double width, ReportHeading& heading) {
    heading.compose = [operation = in.operation, count = in.rows.size()](const QString&) {
        return QCoreApplication::translate("ProgressReport", "%1: the class, %2 pupils")
            .arg(OperationTitleText(operation))
            .arg(count);
    };
    const Columns c = ClassColumns(width);
    const QFont small = ReportFont(kReportSmall);
    const double rowHeight = QFontMetricsF(small).height() * 1.5;
    Flow flow;
    flow.blocks.push_back(WrappedBlock(
        QCoreApplication::translate(
            "ProgressReport",
            "Seconds: per problem in the last drill. Tables: median seconds of the right "
            "answers, coloured against the pupil's own median, ✗ wrong answers, · not asked.") +
            QLatin1Char(' ') +
            QCoreApplication::translate("ProgressReport",
                                        "Fluent, and ✓ in a table: the facts whose last three "
                                        "right answers were each within %1 s, none of the "
                                        "latest wrong.")
                .arg(ReportSeconds(in.fluentSeconds)),
        ReportFont(kReportSmall), width));
    flow.blocks.push_back(Gap(4));
    flow.head = TableHead(c, small, rowHeight);
    flow.blocks.push_back(*flow.head);
    // The head again above the rows wherever they go on to another page.
    flow.repeatFrom = flow.blocks.size();
    std::vector<Line> lines;
    for (const ClassRow& row : in.rows)
        lines.push_back(ClassLine(in, row));
    const QFont tableFont = TableFont(lines, c, small);
    // Rows with room for the tables' fluent line wherever the class has a fluent fact.
    const bool twoLines = std::any_of(lines.begin(), lines.end(), [](const Line& line) {
        return std::any_of(line.texts.begin(), line.texts.end(),
                           [](const QString& text) { return text.contains(QLatin1Char('\n')); });
    });
    const double lineHeight = twoLines ? QFontMetricsF(small).height() * 2.4 : rowHeight;
    for (Line& line : lines)
        flow.blocks.push_back(RowBlock(c, std::move(line), small, tableFont, lineHeight));
    return flow;
}

} // namespace pelmora
