/*
 * Lays a report out in points and paints it page by page on any paged device. Paint measures the
 * page with a PageFrame, gets the blocks from PupilFlow or ClassFlow, lets PlanPages spread them
 * between head and foot, and then draws head, blocks and foot of each page. The frame comes first
 * because the flow needs its width and height, while the heading can only be set afterwards, as
 * the flow function supplies it. SavePdf runs the same painting on a PDF writer and judges success
 * by the page count.
 */
#include "progress/ProgressReport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "progress/ProgressWindowText.h"
#include "progress/ReportContents.h"
#include "review/ProgressText.h"
#include "settings/Location.h"
#include "ui/Languages.h"

namespace pelmora {

QFont ReportFont(double size, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels and not points: the painter is already scaled to 1/72 inch, and a point size would be
    // scaled by the device's resolution once more.
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    return font;
}

QString ReportSeconds(double seconds) {
    return LocalSecondsText(seconds); // as the windows show it
}

QString ReportHeading::Fitted(const QFontMetricsF& metrics, double width) const {
    const QString whole = compose(IsolatedName(name));
    // Without a name nothing can give way, so the heading is returned whole even when it is too
    // wide.
    if (name.empty() || metrics.horizontalAdvance(whole) <= width)
        return whole;
    // The width of everything but the name. With 500 to fill and 180 for the rest, the name is cut
    // to 320; when the rest alone is too wide, the name gets 0 and the heading still overruns.
    const double rest = metrics.horizontalAdvance(compose(QString()));
    return compose(ElidedName(name, metrics, std::max(0.0, width - rest)));
}

namespace {

// What every page has around its blocks: the school's line and the heading above, the date
// range and the page's number below.
struct PageFrame {
    // The heading and the range are empty after construction; Paint sets them before the first
    // page is drawn.
    QString schoolTitle, heading, range;
    QFont titleFont = ReportFont(kReportHeading, true), bodyFont = ReportFont(kReportBody),
          smallFont = ReportFont(kReportSmall);
    double width = 0, titleHeight = 0, top = 0, footer = 0, bottom = 0;

    PageFrame(const QString& school, const QRectF& page)
        : schoolTitle(school), width(page.width()) {
        titleHeight = QFontMetricsF(titleFont).height() * 1.3;
        // The blocks begin here. The last 6 points hold the rule PaintHead draws at top - 4: 2
        // below the heading, 4 above the first block. The factor 1.4 must match the one in
        // PaintHead, or the heading slides off its place.
        top =
            (schoolTitle.isEmpty() ? 0 : QFontMetricsF(bodyFont).height() * 1.4) + titleHeight + 6;
        footer = QFontMetricsF(smallFont).height() * 2;
        bottom = page.height() - footer;
    }

    void PaintHead(QPainter& painter) const {
        double line = 0;
        painter.setPen(Qt::black);
        if (!schoolTitle.isEmpty()) {
            painter.setFont(bodyFont);
            const double h = QFontMetricsF(bodyFont).height() * 1.4;
            painter.drawText(QRectF(0, 0, width, h), Qt::AlignLeft | Qt::AlignTop, schoolTitle);
            line = h;
        }
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, line, width, titleHeight), Qt::AlignLeft | Qt::AlignTop,
                         heading);
        painter.setPen(QPen(Qt::black, 0.5));
        painter.drawLine(QPointF(0, top - 4), QPointF(width, top - 4));
    }

    void PaintFoot(QPainter& painter, size_t n, size_t pages) const {
        painter.setFont(smallFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, bottom + footer / 4, width, footer * 3 / 4);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, range);
        painter.drawText(
            foot, Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("ProgressReport", "Page %1 of %2").arg(n + 1).arg(pages));
    }
};

// The date range of the drills the report covers; practice rounds are none.
QString RangeText(const ReportInput& in) {
    // Zero stands for no drill found yet. The stamps are taken in the order the drills are stored,
    // so that order has to be by date.
    int64_t first = 0, last = 0;
    for (const DrillSummary& d : in.progress->drills)
        if (d.IsDrill() && d.operation == in.operation && (!in.pupil || d.pupil == *in.pupil)) {
            if (!first)
                first = d.stamp;
            last = d.stamp;
        }
    return first ? QCoreApplication::translate("ProgressReport", "%1 to %2")
                       .arg(DateText(first), DateText(last))
                 : QCoreApplication::translate("ProgressReport", "no drills");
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
    // Device units to a point: at 300 dpi a point is about 4.17 units.
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, device.logicalDpiY() / 72.0);
    painter.setRenderHint(QPainter::Antialiasing);
    PageFrame frame(in.schoolTitle, QRectF(0, 0, paper.width(), paper.height()));
    ReportHeading heading;
    const Flow flow = in.pupil ? PupilFlow(in, frame.width, frame.bottom - frame.top, heading)
                               : ClassFlow(in, frame.width, heading);
    frame.heading = heading.Fitted(QFontMetricsF(frame.titleFont), frame.width);
    frame.range = RangeText(in);
    // Pages first, so that each can say how many there are.
    const PagePlan pages = PlanPages(flow, frame.top, frame.bottom);
    for (size_t n = 0; n < pages.size(); ++n) {
        // The painter's begin has opened the first page already, so a new one is asked for from
        // the second on. A failure here returns 0, even though earlier pages were painted.
        if (n > 0 && !device.newPage())
            return 0;
        frame.PaintHead(painter);
        for (const auto& [index, at] : pages[n]) {
            // kRepeatedHead is no index into the blocks but stands for the flow's head, which can
            // thus be painted on several pages.
            const Block& b = index == kRepeatedHead ? *flow.head : flow.blocks[index];
            b.paint(painter, QRectF(0, at, frame.width, b.height));
        }
        frame.PaintFoot(painter, n, pages.size());
    }
    painter.end();
    return static_cast<int>(pages.size());
}

bool ProgressReport::SavePdf(const QString& path, const ReportInput& input,
                             QPageSize::PageSizeId size) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    // With 15 mm margins an A4 page leaves Paint about 510 by 757 points.
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("ProgressReport", "Progress"));
    writer.setCreator(QStringLiteral("Pelmora"));
    return Paint(writer, input) > 0;
}

QPageSize::PageSizeId ProgressReport::DefaultPageSize() {
    // Goes by the system's locale, not by the language the windows are shown in.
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
    // Trimmed, so that a title of blanks counts as none and PageFrame keeps no line for it.
    return QString::fromStdString(SettingText(settings::kReportTitle).value).trimmed();
}

} // namespace pelmora
