/*
 * Checks the text's width after every change: a text that fits is remembered, and one that does
 * not is replaced by the remembered one, with a beep.
 */
#include "drillwindow/AnswerEdit.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace pelmora {

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(2, 2, 2, 2);
    connect(this, &QLineEdit::textChanged, this, &AnswerEdit::OnTextChanged);
}

bool AnswerEdit::Fits(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inner = style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                            .marginsRemoved(textMargins());
    // Two pixels for the cursor and the edit's own side margins.
    return fontMetrics().horizontalAdvance(text) + 4 <= inner.width();
}

void AnswerEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches a pixel past its rectangle's width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AnswerEdit::OnTextChanged(const QString& text) {
    if (Fits(text)) {
        m_lastFitting = text;
        return;
    }
    // Read before setText moves the cursor to the end: 4 typed into 123 after the 1 leaves it at
    // 2.
    const int cursor = qMin(cursorPosition(), int(m_lastFitting.size()));
    // Otherwise setText would emit textChanged and enter this slot again.
    const QSignalBlocker block(this);
    setText(m_lastFitting);
    setCursorPosition(cursor);
    QApplication::beep();
}

} // namespace pelmora
