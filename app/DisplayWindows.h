#pragma once
// The windows beside the drill, opened for the drill window over the application's state: the
// program information, the hall of fame, the saved-results browser and the progress window; and
// the reading of a pupil's history for practice, which the progress window's reading does.
#include "drillwindow/IDisplayWindows.h"
#include "results/AppState.h"

namespace pelmora {

class DisplayWindows final : public IDisplayWindows {
public:
    explicit DisplayWindows(AppState& app) : m_app(app) {}

    void ProgramInformation(QWidget* parent) override;
    void HallOfFame(QWidget* parent, const std::string& name, int32_t score,
                    std::optional<ErrorReport> alreadyTold) override;
    void SavedResults(QWidget* parent, const QString& log) override;
    void Progress(QWidget* parent, const std::string& pupil) override;
    std::optional<PupilHistory> ReadHistory(QWidget* parent, const std::string& pupil,
                                            int32_t operation) override;

private:
    AppState& m_app;
};

} // namespace pelmora
