#pragma once
// The windows the drill window opens beside the drill, which the application owns: the drill
// window asks for them here and links none of them. Each call returns once its window is closed.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "results/Errors.h"
#include "review/Progress.h"

class QWidget;

namespace pelmora {

class IDisplayWindows {
public:
    virtual ~IDisplayWindows() = default;
    virtual void ProgramInformation(QWidget* parent) = 0;
    // The top ten; with a name and a score (the end of a drill) the score is ranked first.
    // alreadyTold: the error the pupil has just been told, which the list need not repeat.
    virtual void HallOfFame(QWidget* parent, const std::string& name, int32_t score,
                            std::optional<ErrorReport> alreadyTold) = 0;
    // The saved-results browser on the results folder; with a log, that log selected and its
    // answers listed at once.
    virtual void SavedResults(QWidget* parent, const QString& log) = 0;
    // The progress window; with a name (the pupil who has just drilled), that pupil first.
    virtual void Progress(QWidget* parent, const std::string& pupil) = 0;

    // A pupil's logs of an operation, as the results folder holds them (practice rounds too).
    struct PupilHistory {
        pelmora::Progress read;
        QString failure; // why the folder could not be read at all; empty where it could
    };
    // Reads them in the background, as the progress window does; a reading that takes longer
    // than a quarter of a second shows its progress, which the pupil can cancel (nullopt then).
    // No other pupil's log is read.
    virtual std::optional<PupilHistory> ReadHistory(QWidget* parent, const std::string& pupil,
                                                    int32_t operation) = 0;
};

} // namespace pelmora
