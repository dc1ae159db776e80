#pragma once
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <map>
#include <utility>

namespace pelmora {

// The problem area and the operator area: one line of text in the problem font, right-aligned,
// always whole. A text wider than the area is drawn at the largest size that fits, for that
// text only, on the full-size font's baseline.
//
// Each character stands at the end of the previous one's advance, without kerning, as the
// original platform drew these texts; so "11" is as wide in a font that kerns the pair as in
// one that does not, and every measurement of the text (its fit, its size) is taken without
// kerning too.
//
// The text is drawn once, when it is set, into an opaque pixmap of the label's size; a paint
// only copies that pixmap to the screen. Qt draws glyphs this large as outlines each time, which
// would delay the moment the pupil sees a new problem, and with it the start of its response
// time; so each character is drawn as an outline only once per size, into an image of its own,
// and a problem's pixmap is put together from those images.
class ProblemLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ProblemLabel(QWidget* parent = nullptr);

    // Sets the text (text() reads it back) and draws it for the next paint.
    void ShowText(const QString& text);
    // The font the current text is drawn in: font() without kerning, or a smaller size of it.
    QFont DrawnFont() const { return m_drawnFont; }

    // The largest size of font, without kerning, at which text fits width pixels; font's own
    // size when it fits.
    static QFont FittingFont(const QFont& font, const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Render();
    struct GlyphImage {
        QImage image; // the character in the pen colour, its pen position at (pad, pad + ascent)
        int pad = 0;
        double advance = 0;
    };
    // The character at m_drawnFont's size.
    const GlyphImage& Glyph(QChar c);

    std::map<std::pair<int, char16_t>, GlyphImage> m_glyphs; // by pixel size and character
    QFont m_drawnFont;
    QPixmap m_pixmap;
};

} // namespace pelmora
