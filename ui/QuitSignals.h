#pragma once
// SIGTERM, SIGHUP and SIGINT (a log-out, a closed terminal, Ctrl+C) end the program as a
// confirmed quit does: no question is asked, every open dialog is closed, and the drill window's
// modal loop returns, so that ExitInstance still stores the table selection. The handler only
// writes a byte to a pipe; the closing runs on the user-interface thread when the pipe is read.
#include <QObject>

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

// True once a signal asked the program to end: no dialog or message box is shown after it.
bool QuitRequested();

} // namespace pelmora
