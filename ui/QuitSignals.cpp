#include "ui/QuitSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace pelmora {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};
bool g_bQuitRequested = false;

void OnSignalAsync(int) {
    const char byte = 1;
    const int saved = errno;
    (void)!::write(g_pipe[1], &byte, 1);
    errno = saved;
}

std::function<void()> g_lostDisplay;

void RunLostDisplay() {
    if (auto action = std::exchange(g_lostDisplay, nullptr))
        action();
}

} // namespace

OnLostDisplay::OnLostDisplay(std::function<void()> action) {
    // Registered after the toolkit's objects already made, so it runs before they go.
    static const bool registered = std::atexit(RunLostDisplay) == 0;
    if (registered)
        g_lostDisplay = std::move(action);
}

OnLostDisplay::~OnLostDisplay() {
    g_lostDisplay = nullptr;
}

bool QuitRequested() {
    return g_bQuitRequested;
}

QuitOnSignals::QuitOnSignals() {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action: the program ends without storing
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::OnSignal);
    struct sigaction action {};
    action.sa_handler = OnSignalAsync;
    sigemptyset(&action.sa_mask);
    // A second signal, should the polite end hang, ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int sig : kSignals) {
        struct sigaction previous {};
        // A signal that is ignored (nohup) stays ignored.
        if (::sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(sig, &action, nullptr);
    }
}

QuitOnSignals::~QuitOnSignals() {
    if (!m_notifier)
        return;
    for (const int sig : kSignals) {
        struct sigaction current {};
        if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == OnSignalAsync)
            ::signal(sig, SIG_DFL);
    }
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitOnSignals::OnSignal() {
    char bytes[16];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    g_bQuitRequested = true;
    // Every modal loop ends, the innermost first as control returns through them; the drill
    // window's is the last, and InitInstance returns as after a Yes to the quit question.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->done(QDialog::Accepted);
}

} // namespace pelmora
