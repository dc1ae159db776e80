#pragma once
// Qt's Wayland platform (6.4) hands text input to the compositor's text-input protocol and takes
// for granted that the compositor offers a seat: on one without (a headless or kiosk compositor)
// the first text cursor drawn dereferences the missing seat and the program dies. Where the
// display the program is about to open offers no seat there is no keyboard, so no input method
// is lost: the program asks Qt for its plain compose input context there instead.

namespace pelmora {

// Construct before the QApplication, Release once it stands: the choice is Qt's at its start and
// no process the program starts later inherits it.
class SeatlessInputGuard final {
public:
    SeatlessInputGuard();
    ~SeatlessInputGuard() { Release(); }
    SeatlessInputGuard(const SeatlessInputGuard&) = delete;
    SeatlessInputGuard& operator=(const SeatlessInputGuard&) = delete;

    void Release();
    // Whether the guard chose the input context (a Wayland display without a seat).
    bool Chose() const { return m_chose; }

private:
    bool m_chose = false;
};

// Whether the Wayland display named by the environment (WAYLAND_DISPLAY) answers and announces
// no wl_seat; false where no Wayland display answers.
bool WaylandDisplayWithoutSeat();

} // namespace pelmora
