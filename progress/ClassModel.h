#pragma once
// The class view's rows as a table model: each cell's text, spoken text, tooltip, colour and
// font are made when the view asks for them, so that a class of thousands costs its rows'
// figures and no more. Sorting reorders the rows in place and keeps the current cell on its
// pupil.
#include <QAbstractTableModel>
#include <QDate>
#include <QFontMetrics>
#include <optional>
#include <vector>

#include "review/ClassSummary.h"
#include "review/Mastery.h"

namespace pelmora {

class ClassModel final : public QAbstractTableModel {
public:
    // What a cell shows. A table's cell shows its figures through this role and leaves its
    // display text empty: Orca reads every cell's name when the row changes, and a cell's name
    // falls back on its display text, so the tables' cells stay out of the row and are heard,
    // by their description, when they are reached themselves.
    static constexpr int kShownTextRole = Qt::UserRole;

    explicit ClassModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The class of an operation, in its name order; nullptr for none. A fact is fluent against
    // the bar of fluentSeconds.
    void SetClass(const Progress* progress, int32_t operation,
                  double fluentSeconds = kDefaultFluentSeconds);
    void SetToday(QDate today);
    void SetUnseenDays(int days);
    void Sort(int column, bool descending);

    const std::vector<ClassRow>& Rows() const { return m_rows; }
    QDate Today() const { return m_today; }
    double FluentSeconds() const { return m_fluentSeconds; }
    int UnseenDays() const { return m_unseenDays; }
    bool Unseen(const ClassRow& row) const;
    // Days from the row's last drill to today; negative for a drill dated later.
    int DaysAgo(const ClassRow& row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A row's name cell within a width: the name cut to leave room for the mark behind it.
    QString FittedNameText(int row, const QFontMetrics& metrics, int width) const;
    // What a cell shows and what a screen reader says of it.
    QString CellText(const ClassRow& row, int column) const;
    QString SpokenText(const ClassRow& row, int column) const;

private:
    QString Name(const ClassRow& row) const;
    QString NameText(const ClassRow& row, const QString& name) const;
    QString TableText(const ClassRow& row, int table) const;
    QString TableSpoken(const ClassRow& row, int table) const;
    QString LastSpoken(const ClassRow& row) const;
    QVariant ToolTip(const ClassRow& row, int column) const;
    QVariant Look(const ClassRow& row, int column, int role) const;
    double PupilMedian(uint32_t pupil) const;

    const Progress* m_progress = nullptr;
    int32_t m_operation = kMultiplication;
    double m_fluentSeconds = kDefaultFluentSeconds;
    std::vector<ClassRow> m_rows;
    mutable std::vector<std::optional<double>> m_pupilMedians; // by pupil index, once taken
    QDate m_today = QDate::currentDate();
    int m_unseenDays = 7;
};

} // namespace pelmora
