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

std::optional<int64_t> SyncDisplay(IClock& clock) {
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return std::nullopt;
    // The server handles a client's requests in order: once the paint's are sent, it takes them
    // before it answers this one.
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
    xcb_flush(connection);
    const int64_t handedOver = clock.Microseconds();
    std::free(xcb_get_input_focus_reply(connection, cookie, nullptr));
    const int64_t answered = clock.Microseconds();
    return handedOver + (answered - handedOver) / 2;
}

std::optional<uint32_t> ServerStamp(const QInputEvent& event) {
    // Events made inside the program (QTest's, a synthesized press) carry no time: 0 is the X
    // protocol's CurrentTime, never a stamp.
    if (!XcbConnection() || event.timestamp() == 0)
        return std::nullopt;
    return static_cast<uint32_t>(event.timestamp());
}

} // namespace pelmora
