#pragma once
// ReadProgress for a caller that shows the reading as it goes and may stop it: the progress
// window reads on a thread of its own, and its window stays live meanwhile.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "review/Progress.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

struct ReadingControl {
    // Set from any thread: no further file is read, and what was read so far is returned, in
    // order and whole (the files given first, each log either in it or not read at all).
    std::atomic<bool> cancel{false};
    // Called with the files read so far and the files known to be there (a folder counts once
    // it is listed, before any of its files is read): at about every hundredth of that total,
    // and always once the reading has ended, cancelled or not. It runs on one of the reading
    // threads, never on two at once; one that throws ends the reading with that exception.
    std::function<void(size_t done, size_t total)> report;
};

// As ReadProgress(paths), reporting and stopping as control says.
Progress ReadProgress(const std::vector<std::string>& paths, ReadingControl& control);

// The reading ReadProgress does, for a caller that lists the files itself (pelmora-review): the
// logs pushed are read a batch at a time on a few threads and added to the builder in the order
// pushed, a batch at a time; Drain adds all that was pushed. A cancel leaves the rest unread.
class BatchReader;
class LogReader {
public:
    LogReader(ProgressBuilder& builder, ReadingControl& control);
    ~LogReader();
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    void Push(std::string path, bool inFolder);
    void Drain();

private:
    std::unique_ptr<BatchReader> m_reader;
};

} // namespace pelmora
