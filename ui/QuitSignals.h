#pragma once
// SIGTERM, SIGHUP and SIGINT (a log-out, a closed terminal, Ctrl+C) end the program as a
// confirmed quit does: no question is asked, every open dialog is closed, and the drill window's
// modal loop returns, so that ExitInstance still stores the table selection. The handler only
// writes a byte to a pipe; the closing runs on the user-interface thread when the pipe is read.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pelmora {

class QuitOnSignals final : public QObject {
public:
    QuitOnSignals();
    ~QuitOnSignals() override; // the signals' default actions again

private:
    void OnSignal();
    QSocketNotifier* m_notifier = nullptr;
};

// The X server going away: Qt's X11 platform then ends the process with exit(1) from inside the
// event loop ("The X11 connection broke"), and control never comes back to the caller. For as
// long as one lives, its action runs at such an exit, once, before the toolkit's own objects
// are torn down; an ordinary end, after it is gone, runs nothing. Made once the toolkit is up.
class OnLostDisplay {
public:
    explicit OnLostDisplay(std::function<void()> action);
    ~OnLostDisplay();
    OnLostDisplay(const OnLostDisplay&) = delete;
    OnLostDisplay& operator=(const OnLostDisplay&) = delete;
};

// True once a signal asked the program to end: no dialog or message box is shown after it.
bool QuitRequested();

} // namespace pelmora
