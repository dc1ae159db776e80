/*
 * Composes a line of text from cached character images into the pixmap that paintEvent copies. New
 * text, a resize and a change of font or palette all end in Render, which stores FittingFont's
 * choice in m_drawnFont and then asks Glyph for each character. Glyph reads m_drawnFont, so that
 * order matters. The images stay in m_glyphs from one text to the next, until the font or palette
 * changes.
 */
#include "drillwindow/ProblemLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <vector>

namespace pelmora {

ProblemLabel::ProblemLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The pixmap covers every pixel, so nothing behind the label need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// The width of text as drawn: the sum of its characters' advances.
double DrawnAdvance(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    double advance = 0;
    for (const QChar c : text)
        advance += fm.horizontalAdvance(c);
    return advance;
}

} // namespace

QFont ProblemLabel::FittingFont(const QFont& font, const QString& text, int width) {
    QFont fitting = font;
    fitting.setKerning(false);
    const auto fits = [&](const QFont& f) { return DrawnAdvance(f, text) <= width; };
    if (text.isEmpty() || fits(fitting))
        return fitting;
    // The text is not empty and did not fit, so for a width of 0 or more the advance is above 0
    // and can be divided by. At 60 pixels, an advance of 150 and a width of 100 start the search
    // at 40.
    const double advance = DrawnAdvance(fitting, text);
    // Advances grow almost in proportion to the size; start there and step down to a fit.
    int pixels = std::max(1, int(std::floor(font.pixelSize() * width / advance)));
    fitting.setPixelSize(pixels);
    // Stops at 1 pixel even if the text is still too wide.
    while (pixels > 1 && !fits(fitting))
        fitting.setPixelSize(--pixels);
    return fitting;
}

void ProblemLabel::ShowText(const QString& text) {
    setText(text);
    Render();
}

const ProblemLabel::GlyphImage& ProblemLabel::Glyph(QChar c) {
    // Family and colour are not in the key, which is why changeEvent empties the map.
    const auto key = std::make_pair(m_drawnFont.pixelSize(), char16_t(c.unicode()));
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end())
        return found->second;
    const QFontMetricsF fm(m_drawnFont);
    GlyphImage glyph;
    glyph.pad = m_drawnFont.pixelSize() / 3 + 1; // room for ink outside the advance
    glyph.advance = fm.horizontalAdvance(c);
    const qreal ratio = devicePixelRatioF();
    const QSize size(int(std::ceil(glyph.advance)) + 2 * glyph.pad,
                     int(std::ceil(fm.height())) + 2 * glyph.pad);
    glyph.image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    glyph.image.setDevicePixelRatio(ratio);
    glyph.image.fill(Qt::transparent);
    QPainter painter(&glyph.image);
    painter.setFont(m_drawnFont);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(glyph.pad, glyph.pad + fm.ascent()), QString(c));
    // The painter must release the image before it is moved into the map.
    painter.end();
    return m_glyphs.emplace(key, std::move(glyph)).first->second;
}

void ProblemLabel::Render() {
    const qreal ratio = devicePixelRatioF();
    if (m_pixmap.size() != size() * ratio || m_pixmap.devicePixelRatio() != ratio) {
        m_pixmap = QPixmap(size() * ratio);
        m_pixmap.setDevicePixelRatio(ratio);
    }
    m_pixmap.fill(palette().color(backgroundRole()));
    const QString shown = text();
    m_drawnFont = FittingFont(font(), shown, width());
    if (shown.isEmpty())
        return;
    // Adding to a std::map leaves its other elements in place, so these pointers hold while Glyph
    // adds more.
    std::vector<const GlyphImage*> glyphs;
    double advance = 0;
    for (const QChar c : shown) {
        glyphs.push_back(&Glyph(c));
        advance += glyphs.back()->advance;
    }
    QPainter painter(&m_pixmap);
    // A smaller size keeps the baseline of the full size, in line with the answer box.
    const QFontMetricsF fm(m_drawnFont);
    const int top = qRound(QFontMetricsF(font()).ascent() - fm.ascent());
    // x keeps its fraction and is rounded only for drawing, so rounding errors do not add up along
    // the line.
    double x = width() - advance;
    for (const GlyphImage* glyph : glyphs) {
        painter.drawImage(QPoint(qRound(x) - glyph->pad, top - glyph->pad), glyph->image);
        x += glyph->advance;
    }
}

void ProblemLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // The source rectangle counts device pixels: at a ratio of 2, a 20 by 10 area at (5, 0) is
    // read as 40 by 20 from (10, 0).
    painter.drawPixmap(area, m_pixmap,
                       QRectF(area.topLeft() * m_pixmap.devicePixelRatio(),
                              area.size() * m_pixmap.devicePixelRatio()));
}

void ProblemLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Render();
}

void ProblemLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_glyphs.clear();
        Render();
    }
}

} // namespace pelmora
