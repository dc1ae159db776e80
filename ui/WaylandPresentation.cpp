#include "ui/WaylandPresentation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <presentation-time-client-protocol.h> // made by wayland-scanner in the build tree

namespace pelmora {
namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
    if (std::strcmp(interface, wp_presentation_interface.name) == 0)
        *static_cast<wp_presentation**>(data) = static_cast<wp_presentation*>(
            wl_registry_bind(registry, name, &wp_presentation_interface, 1));
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

void OnClockId(void* data, wp_presentation* /*presentation*/, uint32_t clockId) {
    static_cast<WaylandPresentation*>(data)->OnClock(clockId);
}

void OnSyncOutput(void* /*data*/, struct wp_presentation_feedback* /*feedback*/,
                  wl_output* /*output*/) {}

void OnFeedbackPresented(void* data, struct wp_presentation_feedback* /*feedback*/,
                         uint32_t secondsHigh, uint32_t secondsLow, uint32_t nanoseconds,
                         uint32_t /*refresh*/, uint32_t /*sequenceHigh*/, uint32_t /*sequenceLow*/,
                         uint32_t /*flags*/) {
    static_cast<WaylandPresentation*>(data)->OnPresented((uint64_t{secondsHigh} << 32) | secondsLow,
                                                         nanoseconds);
}

void OnFeedbackDiscarded(void* data, struct wp_presentation_feedback* feedback) {
    static_cast<WaylandPresentation*>(data)->OnDiscarded(feedback);
}

const wp_presentation_listener kPresentationListener = {OnClockId};
const wp_presentation_feedback_listener kFeedbackListener = {OnSyncOutput, OnFeedbackPresented,
                                                             OnFeedbackDiscarded};

int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

} // namespace

WaylandPresentation::WaylandPresentation() = default;

WaylandPresentation::~WaylandPresentation() {
    Drop();
    if (m_presentation)
        wp_presentation_destroy(m_presentation);
    if (m_queue)
        wl_event_queue_destroy(m_queue);
}

bool WaylandPresentation::Available() {
    if (m_asked)
        return m_presentation != nullptr;
    m_asked = true;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    m_display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("display"))
                       : nullptr;
    if (!m_display)
        return false;
    // Qt's thread reads the connection; what arrives for this queue waits in it for Dispatch.
    m_queue = wl_display_create_queue(m_display);
    auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(m_display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), m_queue);
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {OnGlobal, OnGlobalRemove};
    wl_registry_add_listener(registry, &listener, &m_presentation);
    wl_display_roundtrip_queue(m_display, m_queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(display);
    if (m_presentation) {
        wp_presentation_add_listener(m_presentation, &kPresentationListener, this);
        wl_display_roundtrip_queue(m_display, m_queue); // its clock's id
    }
    return m_presentation != nullptr && m_clockId >= 0;
}

void WaylandPresentation::RequestFeedback(QWidget& window, std::function<void(int64_t)> presented) {
    Drop();
    if (!Available())
        return;
    if (!m_filtering) {
        // Every paint of the window, whoever asks for it, ends in a commit of its surface.
        qApp->installEventFilter(this);
        m_filtering = true;
    }
    m_window = &window;
    m_presented = std::move(presented);
    FollowCommit();
}

bool WaylandPresentation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && m_presented && m_window && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_window)
        FollowCommit();
    return false;
}

void WaylandPresentation::FollowCommit() {
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (!m_presented || !handle)
        return;
    auto* surface = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
    if (!surface)
        return;
    struct wp_presentation_feedback* feedback = wp_presentation_feedback(m_presentation, surface);
    wp_presentation_feedback_add_listener(feedback, &kFeedbackListener, this);
    m_feedbacks.push_back(feedback);
}

void WaylandPresentation::Dispatch() {
    if (m_queue)
        wl_display_dispatch_queue_pending(m_display, m_queue);
}

void WaylandPresentation::OnPresented(uint64_t seconds, uint32_t nanoseconds) {
    // The compositor's clock (weston's headless output keeps CLOCK_MONOTONIC_RAW) read back to
    // back with the steady clock: their difference carries the instant across, within a
    // microsecond, as neither drifts from the other in the frame or so since.
    const auto clock = static_cast<clockid_t>(m_clockId);
    const int64_t presentedNs = static_cast<int64_t>(seconds) * 1'000'000'000 + nanoseconds;
    const int64_t steadyBefore = Nanoseconds(CLOCK_MONOTONIC);
    const int64_t clockNow = Nanoseconds(clock);
    const int64_t steadyAfter = Nanoseconds(CLOCK_MONOTONIC);
    const int64_t steadyNs =
        presentedNs + (steadyBefore + (steadyAfter - steadyBefore) / 2 - clockNow);
    // The first content shown since the request is the first that showed its pixels; the later
    // ones' answers are not needed.
    std::function<void(int64_t)> presented = std::move(m_presented);
    Drop();
    if (presented)
        presented(steadyNs / 1000);
}

void WaylandPresentation::OnDiscarded(struct wp_presentation_feedback* feedback) {
    // Replaced by a later commit before it was shown: that one's presentation says it.
    wp_presentation_feedback_destroy(feedback);
    m_feedbacks.erase(std::remove(m_feedbacks.begin(), m_feedbacks.end(), feedback),
                      m_feedbacks.end());
}

void WaylandPresentation::Drop() {
    for (struct wp_presentation_feedback* feedback : m_feedbacks)
        wp_presentation_feedback_destroy(feedback);
    m_feedbacks.clear();
    m_presented = nullptr;
}

} // namespace pelmora
