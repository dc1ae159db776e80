#pragma once
// The Wayland side of timing: when a compositor that offers presentation feedback
// (wp_presentation) actually showed a window's frame, on the steady clock.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

class QEvent;
class QWidget;
struct wl_display;
struct wl_event_queue;
struct wp_presentation;
struct wp_presentation_feedback;

namespace pelmora {

// Asks the compositor, on Qt's own connection but an event queue of its own, when the next frame
// of a window reached the screen. Its answers are taken in when Dispatch runs: the program needs
// them only once the pupil answers, a frame or more later, and Qt's connection reads them in
// meanwhile. Off Wayland, or where the compositor has no wp_presentation, nothing is asked.
class WaylandPresentation final : public QObject {
public:
    WaylandPresentation();
    ~WaylandPresentation();
    WaylandPresentation(const WaylandPresentation&) = delete;
    WaylandPresentation& operator=(const WaylandPresentation&) = delete;

    // Whether the program is on Wayland and the compositor offers wp_presentation (asked once,
    // in a round trip on the queue of its own).
    bool Available();

    // The next content of window's surface (the commit of its next paint) is to be reported:
    // presented gets when it, or the first later content, reached the screen (on the steady
    // clock, in microseconds). A compositor discards the report of content replaced before it
    // was shown, so every paint of the window that follows until then is followed too. Any
    // earlier request not yet answered is dropped.
    void RequestFeedback(QWidget& window, std::function<void(int64_t)> presented);

    // Takes in the compositor's answers that Qt's connection has read; never waits.
    void Dispatch();

    // Called by the protocol's listener: the compositor's presentation clock, and a presentation.
    void OnClock(uint32_t clockId) { m_clockId = static_cast<int>(clockId); }
    void OnPresented(uint64_t seconds, uint32_t nanoseconds);
    void OnDiscarded(struct wp_presentation_feedback* feedback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowCommit();
    void Drop();

    bool m_asked = false;
    wl_display* m_display = nullptr;
    wl_event_queue* m_queue = nullptr;
    wp_presentation* m_presentation = nullptr;
    int m_clockId = -1;
    std::vector<struct wp_presentation_feedback*> m_feedbacks; // of the request unanswered
    std::function<void(int64_t)> m_presented;
    QPointer<QWidget> m_window; // whose paints are followed while a request is unanswered
    bool m_filtering = false;
};

} // namespace pelmora
