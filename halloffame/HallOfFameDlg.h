#pragma once
// The top ten of the current operation and table selection. At the end of a drill it places the
// new score first (the file is rewritten) and selects its line; from the menu it only shows.
#include <QDialog>
#include <string>

#include "drill/AppState.h"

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

    QListWidget* List() const { return m_list; }

private:
    const AppState& m_app;
    int32_t m_nScore;
    std::string m_strName;
    QListWidget* m_list;
    QPushButton* m_buttonOk;
};

} // namespace pelmora
