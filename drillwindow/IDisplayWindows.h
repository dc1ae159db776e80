#pragma once
// The windows the drill window opens beside the drill, which the application owns: the drill
// window asks for them here and links none of them. Each call returns once its window is closed.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "results/Errors.h"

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
};

} // namespace pelmora
