#pragma once
// The top ten of the current operation and table selection. At the end of a drill it places the
// new score first (the file is rewritten) and selects its line; from the menu it only shows,
// and never creates a file.
#include <QDialog>
#include <optional>
#include <string>

#include "results/AppState.h"
#include "results/Errors.h"

class QFontMetrics;
class QListWidget;
class QPushButton;

namespace pelmora {

// A "name = seconds" line fitted to width pixels: the name is shortened with an ellipsis, the
// score is kept whole.
QString FitTopTenLine(const QString& line, const QFontMetrics& metrics, int width);

class CHallOfFameDlg final : public QDialog {
    Q_OBJECT
public:
    // A score of 0 shows the list without a new entry.
    CHallOfFameDlg(const AppState& app, std::string name, int32_t score, QWidget* parent = nullptr);

    // Ranks the score, shows any file error, fills the list; the file is closed afterwards.
    void OnInitDialog();
    int DoModal();
    // The end of a drill has already told the user this (the log could not be saved for the
    // same reason): the list's own message would say it twice.
    void SetAlreadyTold(std::optional<ErrorReport> told) { m_alreadyTold = std::move(told); }

    QListWidget* List() const { return m_list; }

private:
    const AppState& m_app;
    int32_t m_nScore;
    std::string m_strName;
    QListWidget* m_list;
    QPushButton* m_buttonOk;
    std::optional<ErrorReport> m_alreadyTold;
};

// Marks the new entry of a list that could not be saved.
inline constexpr const char* kUnsavedMark =
    QT_TRANSLATE_NOOP("pelmora::CHallOfFameDlg", "  (not saved)");

} // namespace pelmora
