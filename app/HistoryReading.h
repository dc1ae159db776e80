#pragma once
// One pupil's history read from the results folder for practice, on the progress window's
// reading thread (progress/FolderReading.h): the drill window waits for it without taking keys,
// and only a reading that takes longer than a quarter of a second shows its progress, which the
// pupil may cancel.
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "drillwindow/IDisplayWindows.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

// For tests: runs on the reading thread at each count, before the window hears of it (a slow
// reading, made as slow as a test needs). Empty for none.
void SetHistoryReadingHook(std::function<void(size_t done, size_t total)> hook);

// The logs of the folder that the filter keeps; nullopt when the pupil cancelled.
std::optional<IDisplayWindows::PupilHistory>
ReadPupilHistory(QWidget* parent, const std::string& folder, ProgressFilter filter);

} // namespace pelmora
