#include "ui/DisplaySync.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <cstdlib>
#include <xcb/xcb.h>

namespace pelmora {

namespace {

xcb_connection_t* XcbConnection() {
    static xcb_connection_t* const connection = []() -> xcb_connection_t* {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }();
    return connection;
}

} // namespace

void SyncDisplay() {
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return;
    // Waiting for the reply flushes Qt's requests ahead of this one; the server handles a
    // client's requests in order.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::optional<uint32_t> ServerStamp(const QInputEvent& event) {
    // Events made inside the program (QTest's, a synthesized press) carry no time: 0 is the X
    // protocol's CurrentTime, never a stamp.
    if (!XcbConnection() || event.timestamp() == 0)
        return std::nullopt;
    return static_cast<uint32_t>(event.timestamp());
}

} // namespace pelmora
