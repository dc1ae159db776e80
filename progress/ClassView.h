#pragma once
// The progress window's class view: one row per pupil who drilled the chosen operation, with
// their drills, the last drill's date, pace and trend, their share of wrong answers, their fluent
// facts and each
// table's median, coloured on the fact map's scale against the pupil's own median, with the
// wrong answers counted in the cell, so that no colour carries meaning alone. Sorted by any
// column (a click on its head, or the Sort by choice); Enter or a double click on a row asks
// for that pupil's fact map. Pupils not seen for the chosen number of days are marked.
#include <QDate>
#include <QWidget>
#include <vector>

#include "progress/ClassModel.h"
#include "review/ClassSummary.h"

class QCheckBox;
class QComboBox;
class QLayout;
class QSpinBox;
class QTableView;

namespace pelmora {

class ClassView final : public QWidget {
    Q_OBJECT
public:
    explicit ClassView(QWidget* parent = nullptr);
    // The class of an operation; nullptr for none. A fact is fluent against the bar of
    // fluentSeconds.
    void SetClass(const Progress* progress, int32_t operation,
                  double fluentSeconds = kDefaultFluentSeconds);
    // The day that "not seen for" counts from; today unless a test says otherwise.
    void SetToday(QDate today);
    void SortBy(int column, bool descending);

    // The rows in the order shown.
    const std::vector<ClassRow>& Rows() const { return m_model->Rows(); }
    int SortColumn() const { return m_sortColumn; }
    bool Descending() const { return m_descending; }
    int UnseenDays() const;
    QDate Today() const { return m_model->Today(); }
    // Whether a row's pupil has not drilled the operation for the chosen number of days.
    bool Unseen(const ClassRow& row) const;
    // A column's head as shown and printed.
    static QString ColumnTitle(int column);

    QTableView* Table() const { return m_tableClass; }
    const ClassModel* Model() const { return m_model; }
    QComboBox* SortBox() const { return m_comboSort; }
    QCheckBox* DescendingBox() const { return m_checkDescending; }
    QSpinBox* DaysBox() const { return m_spinDays; }
    // The width that shows every column without scrolling, once filled.
    int WidthNeeded() const;
    // The first control of the view and its last, for the window's tab order.
    QWidget* First() const;
    QWidget* Last() const;

signals:
    // A pupil's row was opened: Enter or a double click.
    void pupilChosen(uint32_t pupil);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of construction: the table, then the row of choices under it.
    void BuildTable();
    QLayout* BuildChoices();
    void Fill();
    void OnHeaderClicked(int column);
    void OpenRow(int row);

    ClassModel* m_model = nullptr;
    int m_sortColumn = kColumnName;
    bool m_descending = false;
    QComboBox* m_comboSort = nullptr;
    QCheckBox* m_checkDescending = nullptr;
    QSpinBox* m_spinDays = nullptr;
    QTableView* m_tableClass = nullptr;
};

} // namespace pelmora
