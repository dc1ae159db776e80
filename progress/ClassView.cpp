#include "progress/ClassView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora {

namespace {

// The class table measures a column by the different texts in it, each once: a class of
// thousands has thousands of names but few different figures, and measuring a cell lays its
// text out. The rows measured are those Qt measures, the first it would take (all of a class
// of up to its precision), and the widths the same.
class ClassTableView final : public QTableView {
public:
    using QTableView::QTableView;

    int sizeHintForColumn(int column) const override {
        if (!model())
            return -1;
        ensurePolished();
        const int rows = model()->rowCount();
        const int precision = verticalHeader()->resizeContentsPrecision();
        int first = 0, last = rows;
        if (precision > 0 && rows > precision) {
            first = isVisible() ? std::max(0, verticalHeader()->visualIndexAt(0)) : 0;
            first = std::min(first, rows - precision);
            last = first + precision;
        }
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        QSet<QString> seen[2]; // plain, bold
        int hint = 0;
        for (int row = first; row < last; ++row) {
            const QModelIndex index = model()->index(row, column);
            const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
            const QString text = index.data(ClassModel::kShownTextRole).toString();
            if (seen[bold].contains(text))
                continue;
            seen[bold].insert(text);
            hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        return showGrid() ? hint + 1 : hint;
    }
};

// Every cell shows the model's shown text (a table's cell has no display text of its own); a
// name too long for its column is cut, never the "(not seen)" mark behind it.
class CellDelegate final : public QStyledItemDelegate {
public:
    CellDelegate(const ClassModel* model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = index.data(ClassModel::kShownTextRole).toString();
        // A table's fluent facts on their own line, as the style breaks lines.
        option->text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        if (index.column() != kColumnName || option->rect.isEmpty())
            return;
        const QWidget* widget = option->widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int room =
            style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
        if (option->fontMetrics.horizontalAdvance(option->text) > room)
            option->text = m_model->FittedNameText(index.row(), option->fontMetrics, room);
    }

private:
    const ClassModel* m_model;
};

} // namespace

ClassView::ClassView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("class"));
    m_model = new ClassModel(this);
    BuildTable();
    QLayout* controls = BuildChoices();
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
    connect(m_spinDays, &QSpinBox::valueChanged, this, [this](int days) {
        m_model->SetUnseenDays(days);
        Fill();
    });
    connect(m_tableClass, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
}

void ClassView::BuildTable() {
    m_tableClass = new ClassTableView(this);
    m_tableClass->setObjectName(QStringLiteral("classTable"));
    m_tableClass->setModel(m_model);
    m_tableClass->setItemDelegate(new CellDelegate(m_model, m_tableClass));
    m_tableClass->setAccessibleName(tr("Class"));
    m_tableClass->setAccessibleDescription(
        tr("One row per pupil; Enter opens the pupil's fact map. Each table's cell is the median "
           "seconds of its right answers, with the wrong answers counted."));
    m_tableClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableClass->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableClass->setTabKeyNavigation(false);
    m_tableClass->verticalHeader()->setVisible(false);
    // Room for a table's fluent facts under its figures.
    m_tableClass->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 6);
    m_tableClass->horizontalHeader()->setSectionsClickable(true);
    m_tableClass->horizontalHeader()->setSortIndicatorShown(true);
    m_tableClass->installEventFilter(this);
}

// Sort by, Descending and Mark pupils not seen for, in a row under the table.
QLayout* ClassView::BuildChoices() {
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
    m_spinDays->setValue(m_model->UnseenDays());
    m_spinDays->setSuffix(tr(" days"));
    m_spinDays->setAccessibleName(tr("Mark pupils not seen for"));
    m_spinDays->setAccessibleDescription(
        tr("Pupils whose last drill of the operation is at least this many days old are marked"));
    auto* daysLabel = new QLabel(tr("&Mark pupils not seen for:"), this);
    daysLabel->setBuddy(m_spinDays);

    auto* controls = new QHBoxLayout;
    controls->addWidget(sortLabel);
    controls->addWidget(m_comboSort);
    controls->addWidget(m_checkDescending);
    controls->addSpacing(16);
    controls->addWidget(daysLabel);
    controls->addWidget(m_spinDays);
    controls->addStretch();
    return controls;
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
    case kColumnFluent:
        return tr("Fluent");
    default:
        return QString::number(column - kColumnTable + 1);
    }
}

void ClassView::SetClass(const Progress* progress, int32_t operation, double fluentSeconds) {
    m_model->SetClass(progress, operation, fluentSeconds);
    m_model->Sort(m_sortColumn, m_descending);
    Fill();
}

void ClassView::SetToday(QDate today) {
    m_model->SetToday(today);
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
    // The pupil under the cursor stays under it, and in sight.
    const int before = m_tableClass->currentIndex().row();
    m_model->Sort(column, descending);
    Fill();
    const QModelIndex current = m_tableClass->currentIndex();
    if (current.isValid() && current.row() != before)
        m_tableClass->scrollTo(current);
}

int ClassView::UnseenDays() const {
    return m_spinDays->value();
}

bool ClassView::Unseen(const ClassRow& row) const {
    return m_model->Unseen(row);
}

void ClassView::OnHeaderClicked(int column) {
    // A second click on the same head turns the order round.
    SortBy(column, column == m_sortColumn ? !m_descending : false);
}

// The sort's mark on its column's head, and every column as wide as its texts.
void ClassView::Fill() {
    m_tableClass->horizontalHeader()->setSortIndicator(
        m_sortColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_tableClass->resizeColumnsToContents();
}

void ClassView::OpenRow(int row) {
    if (row >= 0 && row < static_cast<int>(Rows().size()))
        emit pupilChosen(Rows()[static_cast<size_t>(row)].pupil);
}

bool ClassView::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the row's pupil, and goes no further: the window's default button would
    // close it.
    if (watched == m_tableClass && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenRow(m_tableClass->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora
