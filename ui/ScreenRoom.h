#pragma once
// The room a window has on the screen it opens on.
#include <QSize>

class QWidget;

namespace pelmora {

// The most of the window's inside that its screen's available area holds beside the window
// manager's frame. A dialog opens over its parent, so on the parent's screen.
QSize RoomOnScreen(const QWidget& window);

} // namespace pelmora
