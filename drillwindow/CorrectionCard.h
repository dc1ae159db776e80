#pragma once
// The correction after a mistake: a pale card with a heading and the whole fact over the problem
// and the answer box, hidden until a wrong answer is followed by its correction. Its time is
// kept on the drill's clock; when it is up, timeUp is emitted, unless a question, another window
// or a menu is open over the drill: then the card stays until that is closed, since the pupil
// could neither see the next problem nor answer it.
#include <QFrame>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "platform/Clock.h"

class QFont;
class QLabel;
class QWidget;

namespace pelmora {

// The card's frame, which a screen reader takes as an alert.
class CorrectionPanel final : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

class CorrectionCard final : public QObject {
    Q_OBJECT
public:
    // Made inside parent, over place (in pixels).
    CorrectionCard(QWidget* parent, const QRect& place, IClock& clock);

    QFrame* Panel() const { return m_panel; }
    QLabel* Heading() const { return m_labelHeading; }
    QLabel* Fact() const { return m_labelFact; }
    // The fact on screen; empty while no correction is shown.
    const QString& Shown() const { return m_shown; }

    void SetFonts(const QFont& heading, const QFont& fact);
    // Shows the fact, fitted to the card's width from factFont down; its time starts now.
    void Show(const QString& fact, const QFont& factFont);
    void Hide();

signals:
    void timeUp();

private:
    void Build(QWidget* parent, const QRect& place);
    void OnTimer();

    IClock& m_clock;
    QFrame* m_panel = nullptr;
    QLabel* m_labelHeading = nullptr;
    QLabel* m_labelFact = nullptr;
    QTimer m_timer;
    int64_t m_endUs = 0; // on m_clock
    QString m_shown;
};

} // namespace pelmora
