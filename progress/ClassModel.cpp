/*
 * Answers a table view's requests for a class, one row per pupil, from summary rows kept in
 * m_rows. SetClass fills those rows and keeps a pointer to the Progress they index into, so names
 * and pupil medians are looked up there when a cell is asked for. data picks the answer by role:
 * shown text, spoken text, tooltip, or styling through Look. Columns before kColumnTable hold the
 * pupil's own figures and those from it on hold one multiplication-table-sized group each, which
 * is why the same test splits nearly every method. The setters signal the view themselves, so a
 * change of day, threshold or order needs no further call.
 */
#include "progress/ClassModel.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "progress/ClassView.h"
#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// The texts keep the class view's translation context: they are its cells.
QString Seconds(double seconds) {
    return LocalSecondsText(seconds);
}

// The tables' columns come last and without gaps, so column - kColumnTable is a valid index into
// ClassRow::tables whenever this holds.
bool IsTable(int column) {
    return column >= kColumnTable && column < kClassColumnCount;
}

} // namespace

// Keeps the pointer, not a copy: the Progress has to stay alive until another SetClass replaces
// it. A null pointer leaves no rows, and the methods that take a row rely on that when they use
// m_progress unchecked. The reset makes views drop their current cell and selection, unlike Sort.
void ClassModel::SetClass(const Progress* progress, int32_t operation, double fluentSeconds) {
    beginResetModel();
    m_progress = progress;
    m_operation = operation;
    m_fluentSeconds = fluentSeconds;
    m_rows = progress ? SummarizeClass(*progress, operation, fluentSeconds).rows
                      : std::vector<ClassRow>{};
    // Each pupil's own pace, which their cells' colours are judged against: taken when a row is
    // first shown, once, so that a large class costs only the rows looked at.
    m_pupilMedians.assign(progress ? progress->pupils.size() : 0, std::nullopt);
    endResetModel();
}

// The day decides the "not seen" mark, the bold font, tooltips and spoken day counts, so the
// signal names no roles, which tells views that all may have changed. An empty model is skipped
// because it has no valid corner cells to report.
void ClassModel::SetToday(QDate today) {
    m_today = today;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kClassColumnCount - 1));
}

void ClassModel::SetUnseenDays(int days) {
    m_unseenDays = days;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kClassColumnCount - 1));
}

// Reorders m_rows and moves the persistent indexes along by pupil. If a selected cell is in row 2
// with pupil 5, and sorting puts pupil 5 first, rowOf[5] becomes 0 and the index moves to row 0 in
// the same column.
void ClassModel::Sort(int column, bool descending) {
    // Has to be sent before the persistent indexes are read: a selection model may store its
    // selection as persistent indexes in response to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The current cell and the selection stay on their pupils.
    const QModelIndexList before = persistentIndexList();
    std::vector<uint32_t> pupils;
    pupils.reserve(static_cast<size_t>(before.size()));
    // Row numbers mean the old order only until the sort, so the pupils are noted first.
    for (const QModelIndex& i : before)
        pupils.push_back(m_rows[static_cast<size_t>(i.row())].pupil);
    SortClassRows(m_rows, column, descending);
    // Sized by pupils, not rows, because it is looked up by pupil index; a pupil without a row
    // would keep -1.
    std::vector<int> rowOf(m_progress ? m_progress->pupils.size() : 0, -1);
    for (size_t r = 0; r < m_rows.size(); ++r)
        rowOf[m_rows[r].pupil] = static_cast<int>(r);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(rowOf[pupils[static_cast<size_t>(i)]], before[i].column()));
    // The two lists are matched by position, so the new one must hold one entry for each old one,
    // in the same order.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Meaningful only for a row with drills; callers here check that first, directly or through
// Unseen.
int ClassModel::DaysAgo(const ClassRow& row) const {
    return DaysSince(row.lastStamp, m_today);
}

// The limit itself counts: with 7 days set, a last drill 7 days ago is unseen and one 6 days ago
// is not.
bool ClassModel::Unseen(const ClassRow& row) const {
    // A pupil who has only practised has no drill to count the days from.
    return row.drills > 0 && DaysAgo(row) >= m_unseenDays;
}

// A table's cells have no children, so a valid parent has no rows; columnCount follows the same
// rule.
int ClassModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClassModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kClassColumnCount;
}

Qt::ItemFlags ClassModel::flags(const QModelIndex&) const {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers get nothing, where the base class would give row numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= kClassColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return ClassView::ColumnTitle(section);
    if (role == Qt::ToolTipRole && IsTable(section))
        return ClassView::tr("Table %1: median seconds of its right answers; ✗ wrong answers")
                   .arg(section - kColumnTable + 1) +
               QStringLiteral("; ") + ClassView::tr("✓ fluent facts");
    if (role == Qt::ToolTipRole && section == kColumnFluent)
        return ClassView::tr("Facts whose last three right answers were each within %1 seconds, "
                             "none of the latest answers wrong")
            .arg(Seconds(m_fluentSeconds));
    return {};
}

QVariant ClassModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kClassColumnCount)
        return {};
    const ClassRow& row = m_rows[static_cast<size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return IsTable(column) ? QVariant() : QVariant(CellText(row, column));
    // Unlike the display role, this gives the text for the tables' cells too, so a painter can use
    // one role for the whole row.
    case kShownTextRole:
        return CellText(row, column);
    case Qt::AccessibleTextRole:
        return IsTable(column) ? QVariant() : QVariant(SpokenText(row, column));
    case Qt::AccessibleDescriptionRole:
        return IsTable(column) ? QVariant(SpokenText(row, column)) : QVariant();
    case Qt::ToolTipRole:
        return ToolTip(row, column);
    default:
        return Look(row, column, role);
    }
}

// Styling for one cell; an empty result leaves the view to its defaults.
QVariant ClassModel::Look(const ClassRow& row, int column, int role) const {
    switch (role) {
    case Qt::TextAlignmentRole:
        if (column == kColumnName || column == kColumnTrend)
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        return static_cast<int>(IsTable(column) ? Qt::AlignCenter
                                                : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if ((column == kColumnName || column == kColumnLast) && Unseen(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (!IsTable(column))
            return {};
        {
            const ClassTable& table = row.tables[static_cast<size_t>(column - kColumnTable)];
            // The colour compares the table's median with this pupil's own, so equal seconds can
            // be coloured differently in two rows.
            return QBrush(FactColour(table.asked > 0, table.median, PupilMedian(row.pupil)));
        }
    case Qt::ForegroundRole:
        // These cells bring their own background, so the letters are fixed too: a dark palette's
        // light text could vanish on it.
        return IsTable(column) ? QVariant(QBrush(QColor(Qt::black))) : QVariant();
    default:
        return {};
    }
}

// Computes a pupil's median at the first request and keeps it until SetClass clears the list. The
// entry goes by pupil index, not row, so sorting does not disturb it. The optional marks "not yet
// taken" apart from whatever number the median turns out to be.
double ClassModel::PupilMedian(uint32_t pupil) const {
    std::optional<double>& median = m_pupilMedians[pupil];
    if (!median)
        median = m_progress->PupilMedian(pupil, m_operation);
    return *median;
}

QVariant ClassModel::ToolTip(const ClassRow& row, int column) const {
    if (IsTable(column))
        return TableSpoken(row, column - kColumnTable);
    if (column == kColumnLast && Unseen(row))
        return ClassView::tr("Not seen for %1 days").arg(DaysAgo(row));
    return {};
}

QString ClassModel::Name(const ClassRow& row) const {
    return IsolatedName(Text(m_progress->pupils[row.pupil]));
}

// The name is a parameter so that FittedNameText can pass a cut name, or an empty one to measure
// the mark alone.
QString ClassModel::NameText(const ClassRow& row, const QString& name) const {
    return Unseen(row) ? ClassView::tr("%1 (not seen)").arg(name) : name;
}

// With a width of 100 and a mark 30 wide, the name is cut to 70 and the mark added whole. Where
// the mark alone is wider than the cell, the name's room stops at 0 rather than going negative.
QString ClassModel::FittedNameText(int r, const QFontMetrics& metrics, int width) const {
    const ClassRow& row = m_rows[static_cast<size_t>(r)];
    const int mark = metrics.horizontalAdvance(NameText(row, QString()));
    return NameText(row, metrics.elidedText(Name(row), Qt::ElideRight, std::max(0, width - mark)));
}

QString ClassModel::CellText(const ClassRow& row, int column) const {
    // The words are only marked for translation here and translated at each use, so the static
    // array does not freeze them in one language.
    static const char* const kTrend[] = {QT_TRANSLATE_NOOP("pelmora::ClassView", "faster"),
                                         QT_TRANSLATE_NOOP("pelmora::ClassView", "steady"),
                                         QT_TRANSLATE_NOOP("pelmora::ClassView", "slower")};
    switch (column) {
    case kColumnName:
        return NameText(row, Name(row));
    case kColumnDrills:
        return QString::number(row.drills);
    case kColumnLast:
        return row.drills ? DateText(row.lastStamp) : QStringLiteral("-");
    case kColumnMean:
        return row.drills ? Seconds(row.lastMean) : QStringLiteral("-");
    case kColumnTrend:
        // NaN stands for no earlier drills and is tested before the trend is used. Trend has to
        // give -1, 0 or 1: adding 1 turns -1 into index 0, "faster", and 1 into index 2, "slower".
        return std::isnan(row.earlierMean) ? QStringLiteral("-")
                                           : ClassView::tr(kTrend[row.Trend() + 1]);
    case kColumnWrong:
        return row.drills ? LocalPercentText(row.WrongShare() * 100) : QStringLiteral("-");
    case kColumnFluent:
        return QString::number(row.fluent);
    default:
        return TableText(row, column - kColumnTable);
    }
}

// A table with 3 wrong answers and 6 fluent facts reads as its median seconds, " ✗3", then "✓6" on
// a second line; a zero count is left out. The direction marks are closed before the line break is
// added, so they enclose the first line only.
QString ClassModel::TableText(const ClassRow& row, int t) const {
    const ClassTable& table = row.tables[static_cast<size_t>(t)];
    if (table.asked == 0)
        return QStringLiteral("·");
    QString text = Seconds(table.median);
    if (table.wrong)
        text += QStringLiteral(" ✗%1").arg(table.wrong);
    // The figures read left to right in every language: the count stays behind the seconds
    // under Arabic too.
    if (QGuiApplication::isRightToLeft())
        text = QChar(0x2066) + text + QChar(0x2069);
    // The table's fluent facts on a line of their own, so that the ten tables still fit across.
    if (table.fluent)
        text += QStringLiteral("\n✓%1").arg(table.fluent);
    return text;
}

// Takes the table's index from 0 and says its number from 1. Serves as both the spoken description
// and the tooltip of a table's cell, so it names the pupil and table in full.
QString ClassModel::TableSpoken(const ClassRow& row, int t) const {
    const ClassTable& table = row.tables[static_cast<size_t>(t)];
    if (table.asked == 0)
        return ClassView::tr("%1, table %2: not asked").arg(Name(row)).arg(t + 1);
    QString said = ClassView::tr("%1, table %2: median %3 seconds, %4 of %5 answers wrong")
                       .arg(Name(row))
                       .arg(t + 1)
                       .arg(Seconds(table.median))
                       .arg(table.wrong)
                       .arg(table.asked);
    if (table.fluent == 0)
        return said;
    return ClassView::tr("%1, %2 of 10 facts fluent").arg(said).arg(table.fluent);
}

QString ClassModel::LastSpoken(const ClassRow& row) const {
    // A log can be dated after today (a machine's clock set wrong): said so, not as a count of
    // days below zero.
    if (row.drills == 0)
        return ClassView::tr("only practice, no drill");
    const int days = DaysAgo(row);
    if (days < 0)
        return ClassView::tr("last drill %1, later than today").arg(DateText(row.lastStamp));
    return ClassView::tr("last drill %1, %2 days ago").arg(DateText(row.lastStamp)).arg(days);
}

// The pupil's figures say the pupil's name no more: a screen reader reads them after the name
// cell when it reads the row, and with their column's head when they are reached one by one.
QString ClassModel::SpokenText(const ClassRow& row, int column) const {
    switch (column) {
    case kColumnName:
        return Unseen(row)
                   ? ClassView::tr("%1, not seen for %2 days").arg(Name(row)).arg(DaysAgo(row))
                   : Name(row);
    case kColumnDrills:
        return DrillsText(row.drills);
    case kColumnLast:
        return LastSpoken(row);
    case kColumnMean:
        if (row.drills == 0)
            return ClassView::tr("no drill");
        return ClassView::tr("%1 seconds per problem in the last drill").arg(Seconds(row.lastMean));
    case kColumnTrend:
        // With NaN handled first, CellText returns one of the three trend words here, never the
        // dash, and the spoken word matches the shown one.
        return std::isnan(row.earlierMean)
                   ? ClassView::tr("no earlier drills")
                   : ClassView::tr("%1 than the earlier drills, %2 seconds")
                         .arg(CellText(row, kColumnTrend), Seconds(row.earlierMean));
    case kColumnWrong:
        if (row.drills == 0)
            return ClassView::tr("no drill");
        return ClassView::tr("%1 of %2 answers wrong").arg(row.wrong).arg(row.asked);
    case kColumnFluent:
        return ClassView::tr("%1 of %2 facts fluent").arg(row.fluent).arg(kProblemCount);
    default:
        return TableSpoken(row, column - kColumnTable);
    }
}

} // namespace pelmora
