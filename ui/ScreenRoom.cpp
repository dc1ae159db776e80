#include "ui/ScreenRoom.h"

#include <QScreen>
#include <QWidget>

namespace pelmora {

QSize RoomOnScreen(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    const QScreen* on = parent ? parent->window()->screen() : window.screen();
    if (!on)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The frame is known only once the window manager has framed the window; until then, room
    // for a title bar and thin borders.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = QSize(16, 40);
    return on->availableGeometry().size() - frame;
}

} // namespace pelmora
