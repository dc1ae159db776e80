#include "ui/DisplaySync.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <cstdlib>
#include <cstring>
#include <xcb/sync.h>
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

// The SYNC extension's SERVERTIME counter: the server's milliseconds, the clock its event stamps
// are taken from. XCB_NONE where the server has none.
xcb_sync_counter_t ServerTimeCounter(xcb_connection_t* connection) {
    static const xcb_sync_counter_t counter = [connection]() -> xcb_sync_counter_t {
        const xcb_query_extension_reply_t* sync = xcb_get_extension_data(connection, &xcb_sync_id);
        if (!sync || !sync->present)
            return XCB_NONE;
        std::free(xcb_sync_initialize_reply(
            connection,
            xcb_sync_initialize(connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
            nullptr));
        xcb_sync_list_system_counters_reply_t* list = xcb_sync_list_system_counters_reply(
            connection, xcb_sync_list_system_counters(connection), nullptr);
        if (!list)
            return XCB_NONE;
        xcb_sync_counter_t found = XCB_NONE;
        for (auto it = xcb_sync_list_system_counters_counters_iterator(list); it.rem;
             xcb_sync_systemcounter_next(&it)) {
            const int length = xcb_sync_systemcounter_name_length(it.data);
            if (length == 10 &&
                !std::memcmp(xcb_sync_systemcounter_name(it.data), "SERVERTIME", 10))
                found = it.data->counter;
        }
        std::free(list);
        return found;
    }();
    return counter;
}

} // namespace

std::optional<int64_t> SyncDisplay(IClock& clock, bool serverClockIsTheClock) {
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return std::nullopt;
    // The server handles a client's requests in order: once the paint's are sent, it takes them
    // before it answers this one, and says its time as it answers.
    const xcb_sync_counter_t serverTime = ServerTimeCounter(connection);
    if (serverTime == XCB_NONE) {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
        xcb_flush(connection);
        const int64_t handedOver = clock.Microseconds();
        std::free(xcb_get_input_focus_reply(connection, cookie, nullptr));
        return StampedWithin(handedOver, clock.Microseconds(), std::nullopt);
    }
    const xcb_sync_query_counter_cookie_t cookie = xcb_sync_query_counter(connection, serverTime);
    xcb_flush(connection);
    const int64_t handedOver = clock.Microseconds();
    xcb_sync_query_counter_reply_t* reply =
        xcb_sync_query_counter_reply(connection, cookie, nullptr);
    const int64_t answered = clock.Microseconds();
    std::optional<uint32_t> stamp;
    if (reply && serverClockIsTheClock)
        stamp = reply->counter_value.lo;
    std::free(reply);
    return StampedWithin(handedOver, answered, stamp);
}

std::optional<uint32_t> ServerStamp(const QInputEvent& event) {
    // Events made inside the program (QTest's, a synthesized press) carry no time: 0 is the X
    // protocol's CurrentTime, never a stamp.
    if (!XcbConnection() || event.timestamp() == 0)
        return std::nullopt;
    return static_cast<uint32_t>(event.timestamp());
}

} // namespace pelmora
