#pragma once
// The display server's side of timing: when painted pixels have reached it, and when it says an
// input event happened.
#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Clock.h"

class QInputEvent;
class QSocketNotifier;
class QWidget;
struct xcb_connection_t;

namespace pelmora {

// Hands a window's paints to the display server and says when the server took their pixels.
// On an X server (xcb) it also watches the window on a connection of its own, on which the
// server reports every change of the window's pixels with its time (DAMAGE); elsewhere, or
// where the server has no DAMAGE, the sync alone says it.
class DisplaySync final {
public:
    DisplaySync();
    ~DisplaySync();
    DisplaySync(const DisplaySync&) = delete;
    DisplaySync& operator=(const DisplaySync&) = delete;

    // Watches window's own native window; cheap once it is watched. Before the first paint to be
    // timed, outside the time of any answer: it connects to the server the first time.
    void Watch(QWidget& window);

    // Hands everything painted so far to the display server and returns once the server has
    // taken it: on an X server, a round trip behind the paint's requests, which the server
    // answers only after it has put their pixels on the screen, with its time (SYNC's
    // SERVERTIME). Returns when, on clock, the server took them (PixelsTakenUs): where
    // serverClockIsTheClock (the steady clock is the X server's on Linux), the server's stamp of
    // the first change it saw within area (in the watched window's coordinates) since
    // paintStartUs, when the paint began, pins it to that millisecond, however late the program
    // got the processor back; without one, within the round trip and the server's millisecond.
    // Elsewhere there is no server to wait for: nullopt.
    std::optional<int64_t> Sync(IClock& clock, bool serverClockIsTheClock, int64_t paintStartUs,
                                const QRegion& area);

    // Whether the window is watched: on an X server with DAMAGE, once Watch has run.
    bool Watching() const { return m_watching != nullptr && m_watched; }

private:
    // The server's stamp of the first change within area stamped no sooner than sinceUs: the
    // changes the server made before it answered a round trip on the watching connection.
    std::optional<uint32_t> Arrival(const QRegion& area, int64_t sinceUs, int64_t untilUs);
    void Discard();
    void Close();

    xcb_connection_t* m_watching = nullptr; // the connection of its own
    bool m_unavailable = false;             // no connection or no DAMAGE: never tried again
    uint8_t m_damageEvent = 0;              // DamageNotify's event code on that connection
    uint32_t m_damage = 0;                  // the damage object on m_window
    uint32_t m_window = 0;
    QPointer<QWidget> m_watched;
    std::unique_ptr<QSocketNotifier> m_notifier; // discards the reports nobody waits for
};

// The X server's clock now (SYNC's SERVERTIME, its milliseconds truncated to 32 bits), asked in
// a round trip; nullopt off an X server and where the server does not say.
std::optional<uint32_t> ServerMilliseconds();

// The event's time as the X server stamped it (its milliseconds, truncated to 32 bits), on the
// xcb platform, or as the Wayland compositor did; nullopt on any other platform and for an event
// the program made itself.
std::optional<uint32_t> ServerStamp(const QInputEvent& event);

} // namespace pelmora
