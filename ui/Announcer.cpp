/*
 * Gives the announcer widget an accessible interface with the notification role, whose name is
 * read from the widget at each query, so it follows the latest text.
 */
#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pelmora {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->Text() : QString();
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // The static initialiser installs the factory once, with the first announcer, however many are
    // made.
    static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No pixels: showing it repaints nothing of the window.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& text) {
    // Hiding first makes the show() a real change even if the last notification is still up; the
    // text is set between them, so it is in place when the widget appears.
    hide();
    m_text = text;
    show();
}

} // namespace pelmora
