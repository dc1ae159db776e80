/*
 * Makes blocks and splits a run of them into pages. Each block pairs a height fixed when it is
 * made with a closure that paints into a rectangle given later. The planning reads only the
 * heights and returns block indices, so a plan holds only for the flow it was made from.
 */
#include "progress/PageFlow.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelmora {

PagePlan PlanPages(const Flow& flow, double top, double bottom) {
    PagePlan pages(1);
    double y = top;
    for (size_t i = 0; i < flow.blocks.size(); ++i) {
        // Only a page that already holds something is left, so a block too tall for any page
        // cannot leave an empty one behind.
        if (y + flow.blocks[i].height > bottom && !pages.back().empty()) {
            pages.emplace_back();
            y = top;
            // The head takes room too: with a head of 10 and top at 0, the block that broke the
            // page starts at 10.
            if (flow.head && i >= flow.repeatFrom) {
                pages.back().emplace_back(kRepeatedHead, y);
                y += flow.head->height;
            }
        }
        pages.back().emplace_back(i, y);
        y += flow.blocks[i].height;
    }
    return pages;
}

Block ImageBlock(QImage image, double width) {
    // Worked out before the image is moved into the closure. An image of 200 by 100 at width 300
    // is 150 high, its block 158.
    const double height = width * image.height() / image.width();
    return {height + 8, [image = std::move(image), width, height](QPainter& p, const QRectF& r) {
                p.drawImage(QRectF(r.left() + (r.width() - width) / 2, r.top(), width, height),
                            image);
            }};
}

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

Block WrappedBlock(const QString& text, const QFont& font, double width) {
    // The height holds for this width: painted into a narrower rectangle, the text could wrap to
    // more lines.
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

} // namespace pelmora
