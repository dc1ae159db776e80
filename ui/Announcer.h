#pragma once
// Tells a screen reader something without moving its focus: a notification that appears. It
// draws nothing and takes no keys; Qt before 6.8 offers no announcement of its own, and the
// name changes it sends reach Orca without their text.
#include <QString>
#include <QWidget>

namespace pelmora {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    // Shows the notification anew with this text, which a screen reader then speaks.
    void Say(const QString& text);
    QString Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace pelmora
