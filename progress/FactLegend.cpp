/*
 * Lays out and paints the key to a fact map's marks and colours, flowing its entries into lines
 * within a given width. The constructor fixes the entries, their order and their groups; Places
 * turns them into positions for a width. Height and Paint both go through Places, so the height
 * reserved fits what is painted only if both are given the same width.
 */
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

// Shared by FasterWidth and PaintMark, so the word measured is the word drawn.
QString FasterText() {
    return Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "faster"));
}

// Marks and single-line texts are drawn in boxes 16 high, which leaves 2 pixels between lines.
constexpr int kLineHeight = 18;
constexpr int kScaleWidth = 120;

} // namespace

// Each entry's last value is its group, and a change of group starts a new line. A median of 0,
// below 0 or NaN fails the test, and the scale then stands without the sentence about its middle.
FactLegend::FactLegend(const QFont& font, double pupilMedian, double fluentSeconds) : m_font(font) {
    if (pupilMedian > 0) {
        m_items.push_back(
            {Kind::kScale, Tr(QT_TRANSLATE_NOOP("pelmora::FactLegend", "slower;")), 0});
        // Continues the text "slower;" before it, so Places sets it off by one space instead of
        // the usual gap.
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

int FactLegend::FasterWidth() const {
    // As wide as the word needs: some languages' word for it is longer than English's.
    return std::max(56, QFontMetrics(m_font).horizontalAdvance(FasterText()));
}

// The room from an entry's left edge to its text. It must cover what PaintMark draws for the same
// kind, or the text would run over the mark.
int FactLegend::MarkWidth(Kind kind) const {
    switch (kind) {
    case Kind::kScale: // "faster", the colours, then the text
        // The 8 is 4 pixels between the word and the colours and 4 between the colours and the
        // text.
        return FasterWidth() + 8 + kScaleWidth;
    case Kind::kPlain:
        return 0;
    case Kind::kCross:
    case Kind::kFluent:
    case Kind::kSquare:
        return 16;
    case Kind::kFaster:
    case Kind::kSlower:
        break;
    }
    return 12;
}

int FactLegend::ItemWidth(const Item& item) const {
    return MarkWidth(item.kind) + QFontMetrics(m_font).horizontalAdvance(item.text);
}

int FactLegend::TextLines(const Item& item, int room) const {
    const QFontMetrics fm(m_font);
    if (item.kind == Kind::kScale || fm.horizontalAdvance(item.text) <= room)
        return 1;
    // The room can be zero or negative when the width is less than the mark, hence the minimum of
    // 1. The box is made very tall so that only its width limits the text.
    const QRect wrapped =
        fm.boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20), Qt::TextWordWrap, item.text);
    // Rounds up to whole lines: a height of 31 at a spacing of 15 gives 45 / 15 = 3, while 30
    // gives 2.
    return std::max(1, (wrapped.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
}

int FactLegend::WidestItem() const {
    const QFontMetrics fm(m_font);
    int widest = 0;
    for (const Item& item : m_items) {
        // The scale keeps its line; any other text wraps between its words.
        int least = ItemWidth(item);
        if (item.kind != Kind::kScale) {
            // The longest single word plus the mark is the least that such an entry can wrap into.
            least = 0;
            for (const QString& word : item.text.split(QLatin1Char(' ')))
                least = std::max(least, fm.horizontalAdvance(word));
            least += MarkWidth(item.kind);
        }
        widest = std::max(widest, least);
    }
    return widest;
}

// Places entries left to right. x is the right end of the last entry, line its first line, and
// next the first line that is still free below everything placed.
std::vector<FactLegend::Place> FactLegend::Places(int width, int* lines) const {
    const int space = QFontMetrics(m_font).horizontalAdvance(QLatin1Char(' '));
    std::vector<Place> places;
    int x = 0, line = -1, next = 0, group = -1;
    for (const Item& item : m_items) {
        const int w = ItemWidth(item);
        const int gap = item.kind == Kind::kPlain ? space : 16;
        // At a width of 400, an entry 190 wide after x = 200 needs 200 + 16 + 190 = 406 and moves
        // to a new line.
        if (line < 0 || item.group != group || x + gap + w > width) {
            line = next;
            x = 0;
        } else {
            x += gap;
        }
        group = item.group;
        // Only an item too wide for a line of its own wraps, and then fills its lines.
        const int itemLines = x == 0 ? TextLines(item, width - MarkWidth(item.kind)) : 1;
        places.push_back({x, line, itemLines});
        next = std::max(next, line + itemLines);
        // After a wrapped entry x is set to the full width, so the test above sends the next entry
        // to a new line instead of beside the wrapped text.
        x = itemLines > 1 ? width : x + w;
    }
    if (lines)
        *lines = next;
    return places;
}

int FactLegend::Height(int width) const {
    int lines = 0;
    Places(width, &lines);
    // Five lines take 5 * 18 + 2 = 92 pixels.
    return lines * kLineHeight + 2;
}

// Draws the mark with its top left at x, y and returns where the text starts, using the same
// MarkWidth that the layout counted.
int FactLegend::PaintMark(QPainter& painter, const Item& item, int x, int y) const {
    switch (item.kind) {
    case Kind::kScale:
        // The colour scale, with words at both ends so the colours are never the only key.
        for (int c = 0; c < kScaleWidth; ++c)
            painter.fillRect(QRect(x + FasterWidth() + 4 + c, y + 2, 1, 12),
                             PaceColour(PaceRatioAt(c / double(kScaleWidth - 1))));
        painter.drawText(QRect(x, y, FasterWidth(), 16), Qt::AlignRight | Qt::AlignVCenter,
                         FasterText());
        break;
    case Kind::kCross:
        PaintCross(painter, QPointF(x + 2, y + 4), 7);
        break;
    case Kind::kFluent:
        PaintTick(painter, QPointF(x + 2, y + 4), 8);
        break;
    case Kind::kFaster:
    case Kind::kSlower:
        // The sign is that of the trend direction: -1 for faster, 1 for slower.
        PaintTrend(painter, QPointF(x, y + 4), 8, item.kind == Kind::kFaster ? -1 : 1);
        break;
    case Kind::kSquare:
        painter.fillRect(QRect(x + 2, y + 3, 10, 10), kNotAskedColour);
        break;
    case Kind::kPlain:
        break;
    }
    return x + MarkWidth(item.kind);
}

// The painter's font, pen and antialiasing are changed and not restored, so a caller that needs
// its own must save them.
void FactLegend::Paint(QPainter& painter, QPoint topLeft, int width,
                       const QColor& textColour) const {
    painter.setFont(m_font);
    painter.setPen(textColour);
    painter.setRenderHint(QPainter::Antialiasing);
    // Places returns one entry per item in the same order, which lets the loop index both by i.
    const std::vector<Place> places = Places(width);
    const QFontMetrics fm(m_font);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const Place& at = places[i];
        const int x = topLeft.x() + at.x, y = topLeft.y() + at.line * kLineHeight;
        const int textLeft = PaintMark(painter, item, x, y);
        if (at.lines == 1) {
            painter.drawText(QRect(textLeft, y, fm.horizontalAdvance(item.text) + 2, 16),
                             Qt::AlignLeft | Qt::AlignVCenter, item.text);
            continue;
        }
        // Wrapped within the legend's width, its first line where a single line would be.
        painter.drawText(QRect(textLeft, y + (16 - fm.height()) / 2, topLeft.x() + width - textLeft,
                               at.lines * kLineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
    }
}

} // namespace pelmora
