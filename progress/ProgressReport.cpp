#include "progress/ProgressReport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "progress/ClassView.h"
#include "progress/DrillChart.h"
#include "progress/FactMapView.h"
#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "review/ProgressText.h"
#include "settings/Location.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// Each text names its context at the call: lupdate reads only the calls it knows.

QString Seconds(double seconds) {
    return LocalSecondsText(seconds); // as the windows show it
}

QString OperationTitle(int32_t operation) {
    return OperationTitleText(operation); // the window's language, as on screen
}

// Sizes in points: the painter is scaled so that one unit is 1/72 inch on every device.
constexpr double kBody = 10, kSmall = 8, kHeading = 14;

QFont Font(double size, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    return font;
}

// A piece of the page, as tall as it says; pieces flow down the page and onto the next.
struct Block {
    double height = 0;
    std::function<void(QPainter&, const QRectF&)> paint;
};

// A widget drawn at three times its size, so that it stays sharp on paper.
QImage Snapshot(QWidget& widget, QSize size) {
    widget.resize(size);
    widget.ensurePolished();
    QImage image(size * 3, QImage::Format_RGB32);
    image.setDevicePixelRatio(3);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// The image as wide as given, in the middle of the page's width.
Block ImageBlock(QImage image, double width) {
    const double height = width * image.height() / image.width();
    return {height + 8, [image = std::move(image), width, height](QPainter& p, const QRectF& r) {
                p.drawImage(QRectF(r.left() + (r.width() - width) / 2, r.top(), width, height),
                            image);
            }};
}

// Two texts side by side, each in half the width.
Block TextPairBlock(const QString& left, const QString& right, const QFont& font) {
    return {QFontMetricsF(font).height() * 1.25, [left, right, font](QPainter& p, const QRectF& r) {
                p.setFont(font);
                p.setPen(Qt::black);
                const QRectF half(r.left(), r.top(), r.width() / 2, r.height());
                p.drawText(half, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, left);
                p.drawText(half.translated(r.width() / 2, 0),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, right);
            }};
}

Block TextBlock(const QString& text, const QFont& font) {
    return {QFontMetricsF(font).height() * 1.25, [text, font](QPainter& p, const QRectF& r) {
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            }};
}

// A text that may take several lines of the given width.
Block WrappedBlock(const QString& text, const QFont& font, double width) {
    const QRectF need =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    return {need.height() + 4, [text, font](QPainter& p, const QRectF& r) {
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            }};
}

Block Gap(double height) {
    return {height, [](QPainter&, const QRectF&) {}};
}

// The class table's columns, as wide as a page allows: the name takes what is left.
struct Columns {
    double x[kClassColumnCount + 1];
};

Columns ClassColumns(double width) {
    constexpr double kWidths[] = {0, 26, 46, 36, 32, 30}; // drills .. wrong
    const double table = 28;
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

// kept: what follows the text and is never cut (a name's "(not seen)").
void Cell(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align,
          const QColor& fill = QColor(), const QString& kept = QString()) {
    if (fill.isValid())
        p.fillRect(r, fill);
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(r);
    p.setPen(Qt::black);
    // A figure is never cut: a smaller letter instead, down to what paper still shows.
    const QFont font = p.font();
    QFont fitted = font;
    while (fitted.pixelSize() > 5 &&
           QFontMetricsF(fitted).horizontalAdvance(text + kept) > r.width() - 3)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    p.setFont(fitted);
    const QFontMetricsF metrics(fitted);
    p.drawText(
        r.adjusted(1.5, 0, -1.5, 0), align | Qt::AlignVCenter | Qt::TextSingleLine,
        metrics.elidedText(text, Qt::ElideRight, r.width() - 3 - metrics.horizontalAdvance(kept)) +
            kept);
    p.setFont(font);
}

// What follows a pupil's name in the class table and is never cut: the mark of one not seen.
QString NameMark(bool unseen) {
    return unseen ? QCoreApplication::translate("ProgressReport", " (not seen)") : QString();
}

QString KeptAt(const QString& mark, int column) {
    return column == kColumnName ? mark : QString();
}

// room: the height a page has for the blocks, which the pictures are sized to share with
// the words under them.
std::vector<Block> PupilBlocks(const ReportInput& in, double width, double room, QString& heading) {
    const Progress& progress = *in.progress;
    const uint32_t pupil = *in.pupil;
    std::vector<DrillSummary> drills;
    for (const DrillSummary& d : progress.drills)
        if (d.pupil == pupil && d.operation == in.operation)
            drills.push_back(d);
    heading = QCoreApplication::translate("ProgressReport", "%1, %2: %3")
                  .arg(IsolatedName(Text(progress.pupils[pupil])), OperationTitle(in.operation),
                       DrillsText(drills.size()));
    const FactMap* facts = progress.Facts(pupil, in.operation);
    FactMapView map;
    map.SetFacts(&progress, facts, in.operation, progress.PupilMedian(pupil, in.operation));
    QImage mapImage = Snapshot(map, map.sizeHint());
    DrillChart chart;
    chart.SetDrills(drills);
    QImage chartImage = Snapshot(chart, QSize(map.sizeHint().width(), chart.sizeHint().height()));

    std::vector<Block> blocks;
    // Each table in words: what the map's rows add up to.
    const ClassSummary summary = SummarizeClass(progress, in.operation);
    const auto row = std::find_if(summary.rows.begin(), summary.rows.end(),
                                  [&](const ClassRow& r) { return r.pupil == pupil; });
    blocks.push_back(
        TextBlock(QCoreApplication::translate("ProgressReport", "Tables"), Font(kBody, true)));
    const auto tableText = [&](int t) {
        const ClassTable& table = row->tables[static_cast<size_t>(t)];
        return table.asked == 0
                   ? QCoreApplication::translate("ProgressReport", "Table %1: not asked").arg(t + 1)
                   : QCoreApplication::translate("ProgressReport",
                                                 "Table %1: median %2 s, %3 of %4 answers wrong")
                         .arg(t + 1)
                         .arg(Seconds(table.median))
                         .arg(table.wrong)
                         .arg(table.asked);
    };
    // Tables 1 to 5 on the left, 6 to 10 on the right.
    for (int t = 0; row != summary.rows.end() && t < kTableCount / 2; ++t)
        blocks.push_back(TextPairBlock(tableText(t), tableText(t + kTableCount / 2), Font(kBody)));
    if (facts) {
        std::vector<int32_t> order;
        for (int32_t p = 0; p < kProblemCount; ++p)
            if (!std::isnan((*facts)[static_cast<size_t>(p)].Median()))
                order.push_back(p);
        std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
            return (*facts)[static_cast<size_t>(x)].Median() >
                   (*facts)[static_cast<size_t>(y)].Median();
        });
        order.resize(std::min<size_t>(order.size(), 10));
        if (!order.empty()) {
            blocks.push_back(Gap(6));
            blocks.push_back(
                TextBlock(QCoreApplication::translate("ProgressReport", "The slowest facts"),
                          Font(kBody, true)));
        }
        for (const int32_t p : order) {
            const FactStats& f = (*facts)[static_cast<size_t>(p)];
            blocks.push_back(TextBlock(
                QCoreApplication::translate("ProgressReport",
                                            "%1: median %2 s, asked %3 times, %4 wrong, best %5 s")
                    .arg(Text(FactText(p, in.operation)))
                    .arg(Seconds(f.Median()))
                    .arg(f.asked)
                    .arg(f.wrong)
                    .arg(Seconds(f.bestMs / 1000.0)),
                Font(kBody)));
        }
    }
    // The pictures as large as the page leaves them beside the words, within bounds: never
    // wider than most of the page, nor so small that a cell's figure cannot be read.
    double words = 0;
    for (const Block& b : blocks)
        words += b.height;
    const double tall = static_cast<double>(mapImage.height()) / mapImage.width() +
                        static_cast<double>(chartImage.height()) / chartImage.width();
    const double pictureWidth = std::clamp((room - words - 16) / tall, width * 0.5, width * 0.8);
    blocks.insert(blocks.begin(), ImageBlock(std::move(chartImage), pictureWidth));
    blocks.insert(blocks.begin(), ImageBlock(std::move(mapImage), pictureWidth));
    return blocks;
}

std::vector<Block> ClassBlocks(const ReportInput& in, double width, QString& heading,
                               Block& tableHead) {
    const Progress& progress = *in.progress;
    heading = QCoreApplication::translate("ProgressReport", "%1: the class, %2 pupils")
                  .arg(OperationTitle(in.operation))
                  .arg(in.rows.size());
    const Columns c = ClassColumns(width);
    const QFont small = Font(kSmall);
    const double rowHeight = QFontMetricsF(small).height() * 1.5;
    tableHead = {
        rowHeight, [c, small](QPainter& p, const QRectF& r) {
            p.setFont(Font(kSmall, true));
            for (int col = 0; col < kClassColumnCount; ++col)
                Cell(p, QRectF(r.left() + c.x[col], r.top(), c.x[col + 1] - c.x[col], r.height()),
                     ClassView::ColumnTitle(col),
                     col == kColumnName ? Qt::AlignLeft : Qt::AlignHCenter,
                     QColor(0xee, 0xee, 0xee));
            p.setFont(small);
        }};
    std::vector<Block> blocks;
    blocks.push_back(WrappedBlock(
        QCoreApplication::translate(
            "ProgressReport",
            "Seconds: per problem in the last drill. Tables: median seconds of the right "
            "answers, coloured against the pupil's own median, ✗ wrong answers, · not asked."),
        Font(kSmall), width));
    blocks.push_back(Gap(4));
    blocks.push_back(tableHead);
    struct Line {
        QStringList texts;
        std::vector<QColor> fills;
        QString mark; // behind the name when not seen
        bool unseen;
    };
    std::vector<Line> lines;
    for (const ClassRow& row : in.rows) {
        const double pupilMedian = progress.PupilMedian(row.pupil, in.operation);
        Line& line = lines.emplace_back();
        line.unseen = DaysSince(row.lastStamp, in.today) >= in.unseenDays;
        line.mark = NameMark(line.unseen);
        line.texts << IsolatedName(Text(progress.pupils[row.pupil])) << QString::number(row.drills)
                   << DateText(row.lastStamp) << Seconds(row.lastMean)
                   << (std::isnan(row.earlierMean) ? QStringLiteral("-")
                       : row.Trend() < 0 ? QCoreApplication::translate("ProgressReport", "faster")
                       : row.Trend() > 0 ? QCoreApplication::translate("ProgressReport", "slower")
                                         : QCoreApplication::translate("ProgressReport", "steady"))
                   << LocalPercentText(row.WrongShare() * 100);
        line.fills.resize(kClassColumnCount);
        for (int t = 0; t < kTableCount; ++t) {
            const ClassTable& table = row.tables[static_cast<size_t>(t)];
            QString text = table.asked == 0 ? QStringLiteral("·") : Seconds(table.median);
            if (table.wrong)
                text += QStringLiteral(" ✗%1").arg(table.wrong);
            line.texts << text;
            line.fills[static_cast<size_t>(kColumnTable + t)] =
                FactColour(table.asked > 0, table.median, pupilMedian);
        }
    }
    // One letter size for every table's cell, the largest at which the widest fits, so that
    // no figure looks larger than another.
    QFont tableFont = small;
    const double cell = c.x[kColumnTable + 1] - c.x[kColumnTable] - 3;
    const auto fits = [&] {
        const QFontMetricsF m(tableFont);
        return std::all_of(lines.begin(), lines.end(), [&](const Line& line) {
            for (int t = kColumnTable; t < kClassColumnCount; ++t)
                if (m.horizontalAdvance(line.texts[t]) > cell)
                    return false;
            return true;
        });
    };
    while (tableFont.pixelSize() > 5 && !fits())
        tableFont.setPixelSize(tableFont.pixelSize() - 1);
    for (Line& line : lines)
        blocks.push_back(
            {rowHeight,
             [c, line = std::move(line), small, tableFont](QPainter& p, const QRectF& r) {
                 for (int col = 0; col < kClassColumnCount; ++col) {
                     QFont font = col >= kColumnTable ? tableFont : small;
                     font.setBold(line.unseen && col <= kColumnLast);
                     p.setFont(font);
                     Cell(p,
                          QRectF(r.left() + c.x[col], r.top(), c.x[col + 1] - c.x[col], r.height()),
                          line.texts[col],
                          col == kColumnName || col == kColumnTrend ? Qt::AlignLeft
                          : col >= kColumnTable                     ? Qt::AlignHCenter
                                                                    : Qt::AlignRight,
                          line.fills[static_cast<size_t>(col)], KeptAt(line.mark, col));
                 }
             }});
    return blocks;
}

} // namespace

int ProgressReport::Paint(QPagedPaintDevice& device, const ReportInput& in) {
    if (!in.progress)
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Points on every device: a printer's resolution and a PDF writer's alike.
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, device.logicalDpiY() / 72.0);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, paper.width(), paper.height());

    // Above every page: the school's line and the heading; below: the range and the number.
    const QFont titleFont = Font(kHeading, true), bodyFont = Font(kBody), smallFont = Font(kSmall);
    const double titleHeight = QFontMetricsF(titleFont).height() * 1.3;
    const double top =
        (in.schoolTitle.isEmpty() ? 0 : QFontMetricsF(bodyFont).height() * 1.4) + titleHeight + 6;
    const double footer = QFontMetricsF(smallFont).height() * 2;
    const double bottom = page.height() - footer;

    QString heading;
    Block tableHead;
    std::vector<Block> blocks = in.pupil ? PupilBlocks(in, page.width(), bottom - top, heading)
                                         : ClassBlocks(in, page.width(), heading, tableHead);
    // The date range of what the report covers.
    int64_t first = 0, last = 0;
    for (const DrillSummary& d : in.progress->drills)
        if (d.operation == in.operation && (!in.pupil || d.pupil == *in.pupil)) {
            if (!first)
                first = d.stamp;
            last = d.stamp;
        }
    const QString range = first ? QCoreApplication::translate("ProgressReport", "%1 to %2")
                                      .arg(DateText(first), DateText(last))
                                : QCoreApplication::translate("ProgressReport", "no drills");

    // Pages first, so that each can say how many there are.
    std::vector<std::vector<std::pair<size_t, double>>> pages(1);
    double y = top;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (y + blocks[i].height > bottom && !pages.back().empty()) {
            pages.emplace_back();
            y = top;
            // The class table's head again at the top of each page it continues on.
            if (!in.pupil && i > 2) {
                pages.back().emplace_back(SIZE_MAX, y);
                y += tableHead.height;
            }
        }
        pages.back().emplace_back(i, y);
        y += blocks[i].height;
    }
    for (size_t n = 0; n < pages.size(); ++n) {
        if (n > 0 && !device.newPage())
            return 0;
        double line = 0;
        painter.setPen(Qt::black);
        if (!in.schoolTitle.isEmpty()) {
            painter.setFont(bodyFont);
            const double h = QFontMetricsF(bodyFont).height() * 1.4;
            painter.drawText(QRectF(0, 0, page.width(), h), Qt::AlignLeft | Qt::AlignTop,
                             in.schoolTitle);
            line = h;
        }
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, line, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                         heading);
        painter.setPen(QPen(Qt::black, 0.5));
        painter.drawLine(QPointF(0, top - 4), QPointF(page.width(), top - 4));
        for (const auto& [index, at] : pages[n]) {
            const Block& b = index == SIZE_MAX ? tableHead : blocks[index];
            b.paint(painter, QRectF(0, at, page.width(), b.height));
        }
        painter.setFont(smallFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, bottom + footer / 4, page.width(), footer * 3 / 4);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, range);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("ProgressReport", "Page %1 of %2")
                             .arg(n + 1)
                             .arg(pages.size()));
    }
    painter.end();
    return static_cast<int>(pages.size());
}

bool ProgressReport::SavePdf(const QString& path, const ReportInput& input,
                             QPageSize::PageSizeId size) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("ProgressReport", "Progress"));
    writer.setCreator(QStringLiteral("Pelmora"));
    return Paint(writer, input) > 0;
}

QPageSize::PageSizeId ProgressReport::DefaultPageSize() {
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QString ProgressReport::SchoolTitle() {
    return QString::fromStdString(SettingText(settings::kReportTitle).value).trimmed();
}

} // namespace pelmora
