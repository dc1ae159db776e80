#pragma once
// What a widget shows, read back from the window system: its area of its top-level window as
// the X server (or the offscreen platform) holds it after the last flush, not a fresh render of
// the widget. The window tests on an X server and the drill benchmark both check text with it.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace pelmora::ink {

inline QImage Grab(const QWidget* widget) {
    const QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct Ink {
    int pixels = 0;
    QRect bounds; // in the image's coordinates; empty when there is no ink
};

// The dark pixels of a shot. A text cursor (a run of at most two columns that is most of the
// shot's height) is no ink of the text.
inline Ink FindInk(const QImage& shot, int darkerThan = 128) {
    const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < darkerThan; };
    std::vector<int> columnInk(size_t(shot.width()), 0);
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            columnInk[size_t(x)] += dark(x, y);
    for (int x = 0; x < shot.width();) {
        if (!columnInk[size_t(x)]) {
            ++x;
            continue;
        }
        int end = x;
        int tallest = 0;
        while (end < shot.width() && columnInk[size_t(end)])
            tallest = std::max(tallest, columnInk[size_t(end++)]);
        if (end - x <= 2 && tallest * 10 >= shot.height() * 6)
            for (int c = x; c < end; ++c)
                columnInk[size_t(c)] = 0;
        x = end;
    }
    Ink ink;
    for (int x = 0; x < shot.width(); ++x) {
        if (!columnInk[size_t(x)])
            continue;
        for (int y = 0; y < shot.height(); ++y) {
            if (dark(x, y)) {
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Empty when the shot shows text in font, whole: its ink lies inside the shot with a blank
// margin all round and is as wide as the text's own ink at that size (within anti-aliasing and
// hinting). Otherwise a description of what the shot shows.
// The width of the ink of text drawn one character after another at their advances, left to
// right, as the problem areas draw it, into an image of its own.
inline double DrawnInkWidth(const QString& text, const QFont& font) {
    const QFontMetricsF fm(font);
    const int pad = font.pixelSize() + 2;
    QImage image(int(fm.horizontalAdvance(text)) + 2 * pad, int(fm.height()) + 2 * pad,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    double x = pad;
    for (const QChar c : text) {
        painter.drawText(QPointF(x, pad + fm.ascent()), QString(c));
        x += fm.horizontalAdvance(c);
    }
    painter.end();
    return FindInk(image).bounds.width();
}

// Whether text is all Latin-1 (0-9, the signs, a name in Latin letters), which Arial has.
inline bool IsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

inline QString CheckText(const QImage& shot, const QString& text, const QFont& font) {
    const Ink ink = FindInk(shot);
    // Digits of another script (often from another font than Arial's signs, and of another
    // direction) are measured as drawn: a whole text's bounds would be taken in the order of
    // its directions, not the order the problem is drawn in.
    QRectF expected = QFontMetricsF(font).tightBoundingRect(text);
    if (!IsLatin1(text))
        expected.setWidth(
            DrawnInkWidth(QString(text).remove(QChar(0x202D)).remove(QChar(0x202C)), font));
    const auto describe = [&](const char* fault) {
        return QStringLiteral("\"%1\" at %2 px: %3 (ink %4 px, %5x%6 at %7,%8 in %9x%10; "
                              "expected %11 px wide)")
            .arg(text)
            .arg(font.pixelSize())
            .arg(QLatin1String(fault))
            .arg(ink.pixels)
            .arg(ink.bounds.width())
            .arg(ink.bounds.height())
            .arg(ink.bounds.x())
            .arg(ink.bounds.y())
            .arg(shot.width())
            .arg(shot.height())
            .arg(expected.width(), 0, 'f', 1);
    };
    if (ink.pixels == 0)
        return describe("nothing painted");
    if (ink.bounds.left() <= 0 || ink.bounds.top() <= 0 || ink.bounds.right() >= shot.width() - 1 ||
        ink.bounds.bottom() >= shot.height() - 1)
        return describe("ink reaches the edge of its area");
    if (std::abs(ink.bounds.width() - expected.width()) > 3)
        return describe("ink not as wide as the text");
    return {};
}

// The characters of text that neither font nor the font Qt falls back to for them has a glyph
// for: each would be drawn as a font's replacement box (glyph 0). Empty when every one is drawn
// as itself; blanks and the marks that draw nothing are passed by.
inline QString MissingGlyphs(const QString& text, const QFont& font) {
    QString missing;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        QTextLayout layout(QString(c), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun& run : layout.glyphRuns())
            drawn =
                drawn || (run.rawFont().supportsCharacter(c) && !run.glyphIndexes().contains(0));
        if (!drawn)
            missing += c;
    }
    return missing;
}

// The font that font resolves to, as "family version", e.g. "Liberation Sans 2.1.5": the version
// is the font file's own (its name table's version string, else its header's revision), so a
// run can tell Liberation 1.07 from 2.1, which share a family name.
inline QString FontName(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString version;
    const QByteArray name = raw.fontTable("name");
    const auto word = [&](qsizetype at) {
        return at + 2 <= name.size() ? qFromBigEndian<quint16>(name.constData() + at) : 0;
    };
    const int count = word(2);
    const int strings = word(4);
    for (int i = 0; i < count && version.isEmpty(); ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        if (record + 12 > name.size())
            break;
        const int platform = word(record), id = word(record + 6);
        const qsizetype length = word(record + 8), offset = strings + word(record + 10);
        if (id != 5 || offset + length > name.size())
            continue;
        const char* data = name.constData() + offset;
        if (platform == 3 || platform == 0) { // UTF-16, big-endian
            QString text;
            for (qsizetype c = 0; c + 1 < length; c += 2)
                text += QChar(qFromBigEndian<quint16>(data + c));
            version = text;
        } else if (platform == 1) {
            version = QString::fromLatin1(data, length);
        }
    }
    version = version.section(QLatin1Char(';'), 0, 0).trimmed();
    if (version.startsWith(QLatin1String("Version "), Qt::CaseInsensitive))
        version = version.mid(8).trimmed();
    const QByteArray head = raw.fontTable("head");
    if (version.isEmpty() && head.size() >= 8)
        version = QString::number(qFromBigEndian<qint32>(head.constData() + 4) / 65536.0, 'f', 2);
    return QFontInfo(font).family() + QLatin1Char(' ') + version;
}

} // namespace pelmora::ink
