#pragma once
// The progress window's reading of the results folder, on a thread of its own: a large folder
// takes seconds, and the window, the drill behind it and the drill's clock go on meanwhile. The
// counts and the end reach the window as events on its own thread. The thread holds what it
// shares with the window as long as it runs, so a window that closes need not wait for it: a
// folder still being listed is listed to its end.
#include <QObject>
#include <QString>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "review/Progress.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

class FolderReading {
public:
    using Counted = std::function<void(size_t done, size_t total)>;
    // Starts reading `folder`. `counted` and `ended` run on `window`'s thread, and only while
    // both the window and this reading exist; `hook` runs on the reading thread at each count,
    // before the window hears of it. With a filter, only its pupils' logs of its operations are
    // read. Throws std::exception when no thread can be had.
    FolderReading(const std::string& folder, QObject* window, Counted counted,
                  std::function<void()> ended, Counted hook, ProgressFilter filter = {});
    // Stops the reading, if it still runs, at its next file, without waiting for it.
    ~FolderReading();
    FolderReading(const FolderReading&) = delete;
    FolderReading& operator=(const FolderReading&) = delete;

    // No further file is read; what was read so far is still posted.
    void Cancel();
    bool Cancelled() const;
    bool Running() const { return m_thread.joinable(); }

    // Once ended: what was read, or why the reading failed as a whole (empty if it did not).
    struct Result {
        Progress read;
        QString failure;
    };
    Result Take();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

// Why a reading failed as a whole, as the window says it.
QString ReadingFailureText(bool outOfMemory, const char* what);
QString ReadingFailureText(const std::exception& e);

} // namespace pelmora
