#pragma once
// Dialog templates give positions in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down. This converts them to pixels.
#include <QFont>
#include <QRect>

class QWidget;

namespace pelmora {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& dialogFont);
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;
    // Sets a child's geometry from template numbers.
    void Place(QWidget* widget, int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

// The template font "MS Sans Serif" of the given size, which Arial's metrics stand in for.
QFont TemplateFont(int points);

} // namespace pelmora
