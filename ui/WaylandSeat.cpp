#include "ui/WaylandSeat.h"

#include <cstdlib>
#include <cstring>
#include <wayland-client.h>

namespace pelmora {
namespace {

// Qt picks its platform from QT_QPA_PLATFORM, and prefers Wayland in a Wayland session.
bool QtMayChooseWayland() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::strstr(platform, "wayland") != nullptr;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return session && std::strcmp(session, "wayland") == 0;
}

void OnGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
              uint32_t /*version*/) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

} // namespace

bool WaylandDisplayWithoutSeat() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {OnGlobal, OnGlobalRemove};
    wl_registry_add_listener(registry, &listener, &seat);
    // The compositor announces its globals before it answers the round trip.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && !seat;
}

SeatlessInputGuard::SeatlessInputGuard() {
    const char* requested = std::getenv("QT_IM_MODULE");
    if ((requested && *requested) || !QtMayChooseWayland() || !WaylandDisplayWithoutSeat())
        return;
    ::setenv("QT_IM_MODULE", "compose", 1);
    m_chose = true;
}

void SeatlessInputGuard::Release() {
    if (m_chose)
        ::unsetenv("QT_IM_MODULE");
    m_chose = false;
}

} // namespace pelmora
