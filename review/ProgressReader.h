#pragma once
// ReadProgress for a caller that shows the reading as it goes and may stop it: the progress
// window reads on a thread of its own, and its window stays live meanwhile.
#include <atomic>
#include <cstddef>
#include <functional>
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
// Only the logs the filter keeps: another pupil's log is not even read (one pupil's practice
// out of a class folder).
Progress ReadProgress(const std::vector<std::string>& paths, ReadingControl& control,
                      ProgressFilter filter);

} // namespace pelmora
