#include "progress/FactLegend.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "progress/Shapes.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("pelmora::FactLegend", text);
}

constexpr int kLineHeight = 18;
constexpr int kScaleWidth = 120;

} // namespace

FactLegend::FactLegend(const QFont& font, double pupilMedian, double fluentSeconds) : m_font(font) {
    if (pupilMedian > 0) {
        m_items.push_back(
            {Kind::kScale, Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "slower;")), 0});
        m_items.push_back(
            {Kind::kPlain,
             Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "the middle is the pupil's median, %1 s"))
                 .arg(LocalSecondsText(pupilMedian)),
             0});
    } else {
        m_items.push_back(
            {Kind::kScale, Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "slower")), 0});
    }
    m_items.push_back({Kind::kCross,
                       Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "n: answered wrongly n times")),
                       1});
    m_items.push_back(
        {Kind::kFaster, Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "getting faster")), 1});
    m_items.push_back(
        {Kind::kSlower,
         Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "getting slower (last three answers)")), 1});
    m_items.push_back({Kind::kFluent,
                       Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend",
                                            "fluent: the last three right answers within %1 s, "
                                            "none wrong lately"))
                           .arg(LocalSecondsText(fluentSeconds)),
                       2});
    m_items.push_back(
        {Kind::kSquare,
         Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend",
                              "not asked yet; each cell: median seconds of the right answers")),
         3});
}

int FactLegend::ItemWidth(const Item& item) const {
    const int text = QFontMetrics(m_font).horizontalAdvance(item.text);
    switch (item.kind) {
    case Kind::kScale: // "faster", the colours, then the text
        return 60 + kScaleWidth + 4 + text;
    case Kind::kPlain:
        return text;
    case Kind::kCross:
    case Kind::kFluent:
    case Kind::kSquare:
        return 16 + text;
    case Kind::kFaster:
    case Kind::kSlower:
        break;
    }
    return 12 + text;
}

int FactLegend::WidestItem() const {
    int widest = 0;
    for (const Item& item : m_items)
        widest = std::max(widest, ItemWidth(item));
    return widest;
}

std::vector<QPoint> FactLegend::Places(int width, int* lines) const {
    const int space = QFontMetrics(m_font).horizontalAdvance(QLatin1Char(' '));
    std::vector<QPoint> places;
    int x = 0, line = -1, group = -1;
    for (const Item& item : m_items) {
        const int w = ItemWidth(item);
        const int gap = item.kind == Kind::kPlain ? space : 16;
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

int FactLegend::Height(int width) const {
    int lines = 0;
    Places(width, &lines);
    return lines * kLineHeight + 2;
}

void FactLegend::Paint(QPainter& painter, QPoint topLeft, int width,
                       const QColor& textColour) const {
    painter.setFont(m_font);
    painter.setPen(textColour);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<QPoint> places = Places(width);
    const QFontMetrics fm(m_font);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const int x = topLeft.x() + places[i].x(), y = topLeft.y() + places[i].y() * kLineHeight;
        int textLeft = x;
        switch (item.kind) {
        case Kind::kScale:
            // The colour scale, with words at both ends so the colours are never the only key.
            for (int c = 0; c < kScaleWidth; ++c)
                painter.fillRect(QRect(x + 60 + c, y + 2, 1, 12),
                                 PaceColour(PaceRatioAt(c / double(kScaleWidth - 1))));
            painter.drawText(QRect(x, y, 56, 16), Qt::AlignRight | Qt::AlignVCenter,
                             Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "faster")));
            textLeft = x + 64 + kScaleWidth;
            break;
        case Kind::kCross:
            PaintCross(painter, QPointF(x + 2, y + 4), 7);
            textLeft = x + 16;
            break;
        case Kind::kFluent:
            PaintTick(painter, QPointF(x + 2, y + 4), 8);
            textLeft = x + 16;
            break;
        case Kind::kFaster:
        case Kind::kSlower:
            PaintTrend(painter, QPointF(x, y + 4), 8, item.kind == Kind::kFaster ? -1 : 1);
            textLeft = x + 12;
            break;
        case Kind::kSquare:
            painter.fillRect(QRect(x + 2, y + 3, 10, 10), kNotAskedColour);
            textLeft = x + 16;
            break;
        case Kind::kPlain:
            break;
        }
        painter.drawText(QRect(textLeft, y, fm.horizontalAdvance(item.text) + 2, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

} // namespace pelmora
