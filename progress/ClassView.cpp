#include "progress/ClassView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "progress/PaceScale.h"
#include "progress/ProgressWindowText.h"
#include "review/ProgressText.h"

namespace pelmora {

namespace {

QString Seconds(double seconds) {
    return Text(SecondsText(seconds));
}

QTableWidgetItem* Item(const QString& text, const QString& spoken,
                       Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align);
    item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

int32_t DateNumber(QDate date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

} // namespace

ClassView::ClassView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("class"));
    m_comboSort = new QComboBox(this);
    m_comboSort->setObjectName(QStringLiteral("sort"));
    for (int column = 0; column < kClassColumnCount; ++column)
        m_comboSort->addItem(ColumnTitle(column), column);
    m_comboSort->setAccessibleName(tr("Sort by"));
    auto* sortLabel = new QLabel(tr("Sort &by:"), this);
    sortLabel->setBuddy(m_comboSort);
    m_checkDescending = new QCheckBox(tr("&Descending"), this);
    m_checkDescending->setObjectName(QStringLiteral("descending"));
    m_checkDescending->setAccessibleDescription(tr("Sorts from the largest figure down"));
    m_spinDays = new QSpinBox(this);
    m_spinDays->setObjectName(QStringLiteral("days"));
    m_spinDays->setRange(1, 365);
    m_spinDays->setValue(7);
    m_spinDays->setSuffix(tr(" days"));
    m_spinDays->setAccessibleName(tr("Mark pupils not seen for"));
    m_spinDays->setAccessibleDescription(
        tr("Pupils whose last drill of the operation is at least this many days old are marked"));
    auto* daysLabel = new QLabel(tr("&Mark pupils not seen for:"), this);
    daysLabel->setBuddy(m_spinDays);

    m_tableClass = new QTableWidget(0, kClassColumnCount, this);
    m_tableClass->setObjectName(QStringLiteral("classTable"));
    m_tableClass->setAccessibleName(tr("Class"));
    m_tableClass->setAccessibleDescription(
        tr("One row per pupil; Enter opens the pupil's fact map. Each table's cell is the median "
           "seconds of its right answers, with the wrong answers counted."));
    m_tableClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableClass->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableClass->setTabKeyNavigation(false);
    m_tableClass->verticalHeader()->setVisible(false);
    m_tableClass->horizontalHeader()->setSectionsClickable(true);
    m_tableClass->horizontalHeader()->setSortIndicatorShown(true);
    for (int column = 0; column < kClassColumnCount; ++column) {
        auto* head = new QTableWidgetItem(ColumnTitle(column));
        if (column >= kColumnTable)
            head->setToolTip(tr("Table %1: median seconds of its right answers; ✗ wrong answers")
                                 .arg(column - kColumnTable + 1));
        m_tableClass->setHorizontalHeaderItem(column, head);
    }
    m_tableClass->installEventFilter(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(sortLabel);
    controls->addWidget(m_comboSort);
    controls->addWidget(m_checkDescending);
    controls->addSpacing(16);
    controls->addWidget(daysLabel);
    controls->addWidget(m_spinDays);
    controls->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableClass, 1);
    layout->addLayout(controls);
    setTabOrder(m_tableClass, m_comboSort);
    setTabOrder(m_comboSort, m_checkDescending);
    setTabOrder(m_checkDescending, m_spinDays);

    connect(m_tableClass->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ClassView::OnHeaderClicked);
    connect(m_comboSort, &QComboBox::currentIndexChanged, this,
            [this](int index) { SortBy(index, m_descending); });
    connect(m_checkDescending, &QCheckBox::toggled, this,
            [this](bool on) { SortBy(m_sortColumn, on); });
    connect(m_spinDays, &QSpinBox::valueChanged, this, &ClassView::Fill);
    connect(m_tableClass, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { OpenRow(row); });
}

int ClassView::WidthNeeded() const {
    int width =
        2 * m_tableClass->frameWidth() + m_tableClass->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kClassColumnCount; ++column)
        width += m_tableClass->columnWidth(column);
    return width;
}

QWidget* ClassView::First() const {
    return m_tableClass;
}

QWidget* ClassView::Last() const {
    return m_spinDays;
}

QString ClassView::ColumnTitle(int column) {
    switch (column) {
    case kColumnName:
        return tr("Pupil");
    case kColumnDrills:
        return tr("Drills");
    case kColumnLast:
        return tr("Last drill");
    case kColumnMean:
        return tr("Seconds");
    case kColumnTrend:
        return tr("Trend");
    case kColumnWrong:
        return tr("Wrong");
    default:
        return QString::number(column - kColumnTable + 1);
    }
}

void ClassView::SetClass(const Progress* progress, int32_t operation) {
    m_progress = progress;
    m_operation = operation;
    m_rows = progress ? SummarizeClass(*progress, operation).rows : std::vector<ClassRow>{};
    // Each pupil's own pace, which their cells' colours are judged against: taken once here,
    // not again at every sort.
    m_pupilMedians.assign(progress ? progress->pupils.size() : 0, 0.0);
    for (const ClassRow& row : m_rows)
        m_pupilMedians[row.pupil] = progress->PupilMedian(row.pupil, operation);
    SortClassRows(m_rows, m_sortColumn, m_descending);
    Fill();
}

void ClassView::SetToday(QDate today) {
    m_today = today;
    Fill();
}

void ClassView::SortBy(int column, bool descending) {
    if (column < 0 || column >= kClassColumnCount)
        return;
    m_sortColumn = column;
    m_descending = descending;
    // The choices follow a click on a column's head, without sorting again.
    {
        const QSignalBlocker blockSort(m_comboSort), blockOrder(m_checkDescending);
        m_comboSort->setCurrentIndex(column);
        m_checkDescending->setChecked(descending);
    }
    // The pupil under the cursor stays under it.
    const int current = m_tableClass->currentRow(), at = m_tableClass->currentColumn();
    const std::optional<uint32_t> pupil =
        current >= 0 && current < static_cast<int>(m_rows.size())
            ? std::optional(m_rows[static_cast<size_t>(current)].pupil)
            : std::nullopt;
    SortClassRows(m_rows, column, descending);
    Fill();
    if (pupil)
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].pupil == *pupil)
                m_tableClass->setCurrentCell(static_cast<int>(i), at);
}

int ClassView::UnseenDays() const {
    return m_spinDays->value();
}

bool ClassView::Unseen(const ClassRow& row) const {
    return DaysBetween(row.lastStamp, DateNumber(m_today)) >= UnseenDays();
}

void ClassView::OnHeaderClicked(int column) {
    // A second click on the same head turns the order round.
    SortBy(column, column == m_sortColumn ? !m_descending : false);
}

void ClassView::Fill() {
    m_tableClass->horizontalHeader()->setSortIndicator(
        m_sortColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_tableClass->setRowCount(static_cast<int>(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ClassRow& row = m_rows[i];
        const int r = static_cast<int>(i);
        const QString name = Text(m_progress->pupils[row.pupil]);
        const double pupilMedian = m_pupilMedians[row.pupil];
        const bool unseen = Unseen(row);
        const int days = DaysBetween(row.lastStamp, DateNumber(m_today));

        auto* nameItem = Item(unseen ? tr("%1 (not seen)").arg(name) : name,
                              unseen ? tr("%1, not seen for %2 days").arg(name).arg(days) : name,
                              Qt::AlignLeft | Qt::AlignVCenter);
        m_tableClass->setItem(r, kColumnName, nameItem);
        m_tableClass->setItem(
            r, kColumnDrills,
            Item(QString::number(row.drills), tr("%1: %2").arg(name, DrillsText(row.drills))));
        auto* last =
            Item(DateText(row.lastStamp),
                 tr("%1: last drill %2, %3 days ago").arg(name, DateText(row.lastStamp)).arg(days));
        if (unseen) {
            QFont bold = last->font();
            bold.setBold(true);
            last->setFont(bold);
            nameItem->setFont(bold);
            last->setToolTip(tr("Not seen for %1 days").arg(days));
        }
        m_tableClass->setItem(r, kColumnLast, last);
        m_tableClass->setItem(
            r, kColumnMean,
            Item(Seconds(row.lastMean), tr("%1: %2 seconds per problem in the last drill")
                                            .arg(name, Seconds(row.lastMean))));
        static const char* const kTrend[] = {QT_TR_NOOP("faster"), QT_TR_NOOP("steady"),
                                             QT_TR_NOOP("slower")};
        const QString trend =
            std::isnan(row.earlierMean) ? QStringLiteral("-") : tr(kTrend[row.Trend() + 1]);
        m_tableClass->setItem(r, kColumnTrend,
                              Item(trend,
                                   std::isnan(row.earlierMean)
                                       ? tr("%1: no earlier drills").arg(name)
                                       : tr("%1: %2 than the earlier drills, %3 seconds")
                                             .arg(name, trend, Seconds(row.earlierMean)),
                                   Qt::AlignLeft | Qt::AlignVCenter));
        const QString share = QStringLiteral("%1%").arg(row.WrongShare() * 100, 0, 'f', 1);
        m_tableClass->setItem(
            r, kColumnWrong,
            Item(share, tr("%1: %2 of %3 answers wrong").arg(name).arg(row.wrong).arg(row.asked)));
        for (int t = 0; t < kTableCount; ++t) {
            const ClassTable& table = row.tables[static_cast<size_t>(t)];
            QString text, spoken;
            if (table.asked == 0) {
                text = QStringLiteral("·");
                spoken = tr("%1, table %2: not asked").arg(name).arg(t + 1);
            } else {
                text = Seconds(table.median);
                if (table.wrong)
                    text += QStringLiteral(" ✗%1").arg(table.wrong);
                // The figures read left to right in every language: the count stays behind the
                // seconds under Arabic too.
                if (QGuiApplication::isRightToLeft())
                    text = QChar(0x2066) + text + QChar(0x2069);
                spoken = tr("%1, table %2: median %3 seconds, %4 of %5 answers wrong")
                             .arg(name)
                             .arg(t + 1)
                             .arg(Seconds(table.median))
                             .arg(table.wrong)
                             .arg(table.asked);
            }
            auto* cell = Item(text, spoken, Qt::AlignCenter);
            cell->setBackground(FactColour(table.asked > 0, table.median, pupilMedian));
            cell->setForeground(QColor(Qt::black));
            cell->setToolTip(spoken);
            m_tableClass->setItem(r, kColumnTable + t, cell);
        }
    }
    m_tableClass->resizeColumnsToContents();
}

void ClassView::OpenRow(int row) {
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        emit pupilChosen(m_rows[static_cast<size_t>(row)].pupil);
}

bool ClassView::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the row's pupil, and goes no further: the window's default button would
    // close it.
    if (watched == m_tableClass && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenRow(m_tableClass->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora
