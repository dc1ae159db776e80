#include "ui/DisplaySync.h"

#include "platform/SystemCounters.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/damage.h>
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
        const auto* entries = reinterpret_cast<const uint8_t*>(list + 1);
        const size_t size = size_t{list->length} * 4;
        const std::optional<uint32_t> found =
            FindSystemCounter({entries, size}, list->counters_len, "SERVERTIME");
        std::free(list);
        return found.value_or(XCB_NONE);
    }();
    return counter;
}

xcb_window_t FirstRoot(xcb_connection_t* connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem ? screens.data->root : XCB_NONE;
}

// A connection to the server Qt's is on, with DAMAGE; nullptr where there is none. The same
// server: $DISPLAY, as Qt's connection took it, checked by its first screen's root window.
xcb_connection_t* WatchingConnection(xcb_connection_t* qt, uint8_t& damageEvent) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) || FirstRoot(connection) != FirstRoot(qt)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    xcb_damage_query_version_reply_t* version =
        damage && damage->present
            ? xcb_damage_query_version_reply(connection,
                                             xcb_damage_query_version(connection,
                                                                      XCB_DAMAGE_MAJOR_VERSION,
                                                                      XCB_DAMAGE_MINOR_VERSION),
                                             nullptr)
            : nullptr;
    if (!version) {
        xcb_disconnect(connection);
        return nullptr;
    }
    std::free(version);
    damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    return connection;
}

} // namespace

DisplaySync::DisplaySync() = default;

DisplaySync::~DisplaySync() {
    Close();
}

void DisplaySync::Close() {
    m_notifier.reset();
    if (m_watching)
        xcb_disconnect(m_watching);
    m_watching = nullptr;
    m_window = 0;
    m_damage = 0;
}

void DisplaySync::Watch(QWidget& window) {
    xcb_connection_t* qt = XcbConnection();
    if (!qt || m_unavailable)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (m_watching && id == m_window && m_watched == &window)
        return;
    if (!m_watching) {
        m_watching = WatchingConnection(qt, m_damageEvent);
        if (!m_watching) {
            m_unavailable = true;
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_watching),
                                                       QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { Discard(); });
    }
    // A destroyed window took its damage object with it; destroying it again is a harmless
    // error, which is discarded as the reports are.
    if (m_damage)
        xcb_damage_destroy(m_watching, m_damage);
    m_damage = xcb_generate_id(m_watching);
    xcb_damage_create(m_watching, m_damage, id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_watching);
    m_window = id;
    m_watched = &window;
}

void DisplaySync::Discard() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_watching))
        std::free(event);
    if (xcb_connection_has_error(m_watching)) {
        Close();
        m_unavailable = true;
    }
}

std::optional<uint32_t> DisplaySync::Arrival(const QRegion& area, int64_t sinceUs,
                                             int64_t untilUs) {
    if (!m_watching || !m_watched)
        return std::nullopt;
    // The server made its reports of the paint before it answered the sync; it answers this
    // round trip after that, so they are all queued once its answer is in.
    std::free(xcb_get_input_focus_reply(m_watching, xcb_get_input_focus(m_watching), nullptr));
    const qreal ratio = m_watched->devicePixelRatioF();
    std::optional<uint32_t> first;
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_watching)) {
        if ((event->response_type & 0x7f) == m_damageEvent) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            // The server's pixels are the device's; the area is in the window's own units.
            const QRect changed(int(std::floor(notify->area.x / ratio)),
                                int(std::floor(notify->area.y / ratio)),
                                int(std::ceil(notify->area.width / ratio)) + 1,
                                int(std::ceil(notify->area.height / ratio)) + 1);
            if (!first && notify->damage == m_damage && area.intersects(changed) &&
                StampCanBeWithin(notify->timestamp, sinceUs, untilUs))
                first = notify->timestamp;
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_watching)) {
        Close();
        m_unavailable = true;
    }
    return first;
}

std::optional<int64_t> DisplaySync::Sync(IClock& clock, bool serverClockIsTheClock,
                                         int64_t paintStartUs, const QRegion& area) {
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
    PaintHandover handover;
    handover.paintStartUs = paintStartUs;
    handover.syncSentUs = clock.Microseconds();
    xcb_sync_query_counter_reply_t* reply =
        xcb_sync_query_counter_reply(connection, cookie, nullptr);
    handover.answeredUs = clock.Microseconds();
    if (reply && serverClockIsTheClock)
        handover.answerMs = reply->counter_value.lo;
    std::free(reply);
    if (serverClockIsTheClock)
        handover.damageMs = Arrival(area, paintStartUs, handover.answeredUs);
    return PixelsTakenUs(handover);
}

std::optional<uint32_t> ServerMilliseconds() {
    xcb_connection_t* connection = XcbConnection();
    const xcb_sync_counter_t serverTime = connection ? ServerTimeCounter(connection) : XCB_NONE;
    if (serverTime == XCB_NONE)
        return std::nullopt;
    xcb_sync_query_counter_reply_t* reply = xcb_sync_query_counter_reply(
        connection, xcb_sync_query_counter(connection, serverTime), nullptr);
    if (!reply)
        return std::nullopt;
    const uint32_t now = reply->counter_value.lo;
    std::free(reply);
    return now;
}

std::optional<uint32_t> ServerStamp(const QInputEvent& event) {
    // Events made inside the program (QTest's, a synthesized press) carry no time: 0 is the X
    // protocol's CurrentTime, never a stamp. On Wayland the stamp is the compositor's
    // milliseconds, which weston, mutter and kwin take from CLOCK_MONOTONIC as an X server does;
    // one of another base fails StampToMicroseconds' checks and the handling stands for it.
    static const bool wayland =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if ((!XcbConnection() && !wayland) || event.timestamp() == 0)
        return std::nullopt;
    return static_cast<uint32_t>(event.timestamp());
}

} // namespace pelmora
