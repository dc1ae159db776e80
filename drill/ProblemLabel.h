#pragma once
#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace pelmora {

// The problem area and the operator area: one line of text in the problem font, right-aligned,
// always whole. A text wider than the area is drawn at the largest size that fits, for that
// text only, on the full-size font's baseline.
//
// The text is drawn once, when it is set, into an opaque pixmap of the label's size; a paint
// only copies that pixmap to the screen. Qt draws glyphs this large as outlines on every paint,
// which would otherwise delay the moment the pupil sees a new problem, and with it the start of
// its response time.
class ProblemLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ProblemLabel(QWidget* parent = nullptr);

    // Sets the text (text() reads it back) and draws it for the next paint.
    void ShowText(const QString& text);
    // The font the current text is drawn in: font(), or a smaller size of it.
    QFont DrawnFont() const { return m_drawnFont; }

    // The largest size of font at which text fits width pixels; font itself when it fits.
    static QFont FittingFont(const QFont& font, const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Render();

    QFont m_drawnFont;
    QPixmap m_pixmap;
};

} // namespace pelmora
