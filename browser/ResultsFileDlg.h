#pragma once
// The saved-results browser: the open-file dialog with a results panel below its standard
// controls. Each change of the selected file reads it; a results log fills the wrong and slow
// lists and the mean and standard deviation, anything else hides the panel. It never writes.
#include <QFileDialog>

#include "results/AnswerInfo.h"

class QLabel;
class QListWidget;

namespace pelmora {

struct Analysis;

class CResultsFileDlg final : public QFileDialog {
    Q_OBJECT
public:
    explicit CResultsFileDlg(QWidget* parent = nullptr);
    ~CResultsFileDlg() override;
    int DoModal();

    // Reads the file at path, as when the selection changes to it.
    void OnFileNameChange(const QString& path);

    QWidget* Panel() const { return m_panel; }
    QListWidget* WrongList() const { return m_lstWrong; }
    QListWidget* SlowList() const { return m_lstSlow; }
    QLabel* AverageText() const { return m_stcAverage; }
    QLabel* StdDevText() const { return m_stcStdDev; }

private:
    void AnalyzeTimes(int32_t operation);
    void FillLists();
    // "7 x 8 = 56", as a screen reader says a line's problem.
    QString SpokenFact(int32_t problem) const;
    void BuildPanel();

    AnswerRecords m_aAnswers{};
    const Analysis* m_pMarks = nullptr; // valid only while AnalyzeTimes runs
    int32_t m_nLogOperation = 1;
    QLabel* m_stcStdDev = nullptr;
    QLabel* m_stcAverage = nullptr;
    QListWidget* m_lstWrong = nullptr;
    QListWidget* m_lstSlow = nullptr;
    QString m_strAverage;
    QString m_strStdDev;
    QWidget* m_panel = nullptr;
};

} // namespace pelmora
