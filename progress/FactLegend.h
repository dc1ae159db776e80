#pragma once
// The key under the fact map: the colour scale with the pupil's median, the marks (fluent with
// the bar), and the grey of a fact not asked yet. Each group of items starts a line of its own
// and wraps to the width the legend is given; an item too long for a line wraps between its
// words.
#include <QFont>
#include <QPoint>
#include <QString>
#include <vector>

class QColor;
class QPainter;

namespace pelmora {

class FactLegend {
public:
    // In the map's font; pupilMedian in seconds, 0 or less when the pupil has none; the fluency
    // bar in seconds.
    FactLegend(const QFont& font, double pupilMedian, double fluentSeconds);

    // The height of its lines at the given width.
    int Height(int width) const;
    // The narrowest the legend can be without cutting an item: the scale's line, or an item's mark
    // and its longest word.
    int WidestItem() const;
    void Paint(QPainter& painter, QPoint topLeft, int width, const QColor& textColour) const;

private:
    // What is drawn before an item's text.
    enum class Kind { kScale, kPlain, kCross, kFluent, kFaster, kSlower, kSquare };
    struct Item {
        Kind kind;
        QString text;
        int group; // a new group starts a new line
    };

    // Where an item goes: its left edge relative to the legend's, its first line and how many
    // it takes.
    struct Place {
        int x;
        int line;
        int lines;
    };

    // What is drawn before an item's text, and the item on one line.
    int MarkWidth(Kind kind) const;
    // The scale's word at its fast end.
    int FasterWidth() const;
    int ItemWidth(const Item& item) const;
    // The lines an item's text takes in room pixels: one, unless it must wrap.
    int TextLines(const Item& item, int room) const;
    std::vector<Place> Places(int width, int* lines = nullptr) const;
    // The item's mark at its place; returns where its text starts.
    int PaintMark(QPainter& painter, const Item& item, int x, int y) const;

    QFont m_font;
    std::vector<Item> m_items;
};

} // namespace pelmora
