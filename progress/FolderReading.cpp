#include "progress/FolderReading.h"

#include <QCoreApplication>
#include <exception>
#include <mutex>
#include <new>

#include "review/ProgressReader.h"

namespace pelmora {

struct FolderReading::Shared {
    std::string folder;
    ProgressFilter filter;
    ReadingControl control;
    Progress read;
    // Why the reading failed as a whole: kept as plain facts on the reading thread, where even
    // a text may not be had, and said on the window's.
    bool failed = false, outOfMemory = false;
    std::string what;
    std::mutex mutex;
    QObject* window = nullptr; // under the mutex; none once the reading's owner has gone

    // Has the window make the call on its own thread, if it is still there.
    template <typename Call> void Post(Call call) {
        const std::lock_guard lock(mutex);
        if (window)
            QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
    }
};

FolderReading::FolderReading(const std::string& folder, QObject* window, Counted counted,
                             std::function<void()> ended, Counted hook, ProgressFilter filter)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->folder = folder;
    m_shared->filter = std::move(filter);
    m_shared->window = window;
    // The counts cross to the window's thread as events.
    Shared* shared = m_shared.get();
    m_shared->control.report = [shared, counted = std::move(counted),
                                hook = std::move(hook)](size_t done, size_t total) {
        shared->Post([counted, done, total] { counted(done, total); });
        if (hook)
            hook(done, total);
    };
    m_thread = std::thread([shared = m_shared, ended = std::move(ended)] {
        try {
            shared->read = ReadProgress({shared->folder}, shared->control, shared->filter);
        } catch (const std::bad_alloc&) {
            shared->read = {};
            shared->failed = shared->outOfMemory = true;
        } catch (const std::exception& e) {
            shared->read = {};
            shared->failed = true;
            try {
                shared->what = e.what();
            } catch (const std::exception&) {
                shared->outOfMemory = true;
            }
        }
        try {
            shared->Post(ended);
        } catch (const std::exception&) {
            // No memory even for that: the window stays on its count until closed.
        }
    });
}

FolderReading::~FolderReading() {
    m_shared->control.cancel = true;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->window = nullptr; // nothing more is posted; what is queued goes with the window
    }
    if (m_thread.joinable())
        m_thread.detach(); // it stops at its next file and lets go of what it shares
}

void FolderReading::Cancel() {
    m_shared->control.cancel = true;
}

bool FolderReading::Cancelled() const {
    return m_shared->control.cancel;
}

FolderReading::Result FolderReading::Take() {
    if (m_thread.joinable())
        m_thread.join(); // it has posted its last event: it ends now
    Result result{std::move(m_shared->read), {}};
    if (m_shared->failed)
        result.failure = ReadingFailureText(m_shared->outOfMemory, m_shared->what.c_str());
    return result;
}

QString ReadingFailureText(bool outOfMemory, const char* what) {
    // An exception's name means nothing to a teacher; memory is what a reading runs out of.
    if (outOfMemory)
        return QCoreApplication::translate(
            "pelmora::ProgressDlg", "The results folder could not be read: not enough memory.");
    return QCoreApplication::translate("pelmora::ProgressDlg",
                                       "The results folder could not be read: %1")
        .arg(QString::fromLocal8Bit(what));
}

QString ReadingFailureText(const std::exception& e) {
    return ReadingFailureText(dynamic_cast<const std::bad_alloc*>(&e) != nullptr, e.what());
}

} // namespace pelmora
