#pragma once
// The key under the fact map: the colour scale with the pupil's median, the marks (fluent with
// the bar), and the grey
// of a fact not asked yet. Each group of items starts a line of its own and wraps to the width
// the legend is given.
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
    // The widest item: the narrowest the legend can be without cutting one.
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

    int ItemWidth(const Item& item) const;
    // Each item's place: its left edge relative to the legend's, and its line.
    std::vector<QPoint> Places(int width, int* lines = nullptr) const;

    QFont m_font;
    std::vector<Item> m_items;
};

} // namespace pelmora
