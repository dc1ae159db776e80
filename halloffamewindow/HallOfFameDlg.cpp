#include "halloffamewindow/HallOfFameDlg.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include "halloffame/TopTen.h"
#include "results/Operations.h"
#include "ui/DialogUnits.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/OneLine.h"
#include "ui/WindowFlags.h"

namespace pelmora {

QString FitTopTenLine(const QString& line, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const qsizetype at = line.lastIndexOf(QLatin1String(" = "));
    if (at < 0)
        return metrics.elidedText(line, Qt::ElideRight, width);
    const QString score = line.mid(at);
    const int room = width - metrics.horizontalAdvance(score);
    return metrics.elidedText(line.left(at), Qt::ElideRight, qMax(room, 0)) + score;
}

namespace {

// Paints each line fitted to the list's width: the name gives way, the score stays whole.
class TopTenLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The style draws the text inside its text rectangle less a focus margin each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        opt.text = FitTopTenLine(opt.text, QFontMetrics(opt.font), text.width() - 2 * margin);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }
};

} // namespace

CHallOfFameDlg::CHallOfFameDlg(const AppState& app, std::string name, int32_t score,
                               QWidget* parent)
    : QDialog(parent), m_app(app), m_nScore(score), m_strName(std::move(name)) {
    setWindowTitle(tr("Top Ten Best times"));
    setWindowFlags(kDialogFlags);
    setFont(TemplateFont(14)); // larger than the other dialogs' font
    const DialogUnits du(font());
    // The template's 64 units fitted the original's small caption font; here the window
    // manager would cut the caption. The dialog is made wide enough for it in the title bar's
    // bold font, with room for the window icon and three title-bar buttons, and the list and
    // the button widen with it.
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int captionWidth =
        QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + 4 * titleBar + titleBar / 2;
    const QSize size = du.Size(64, 118).expandedTo(QSize(captionWidth, 0));
    const int extra = size.width() - du.Size(64, 118).width();
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setItemDelegate(new TopTenLineDelegate(m_list));
    m_list->setAccessibleName(windowTitle());
    QRect r = du.Rect(4, 4, 56, 92);
    m_list->setGeometry(r.adjusted(0, 0, extra, 0));
    m_buttonOk = new QPushButton(tr("OK"), this);
    m_buttonOk->setObjectName(QStringLiteral("ok"));
    m_buttonOk->setDefault(true);
    r = du.Rect(4, 100, 56, 14);
    m_buttonOk->setGeometry(r.adjusted(0, 0, extra, 0));
    connect(m_buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(size);
}

void CHallOfFameDlg::OnInitDialog() {
    const std::string folder = m_app.ResultsFolder();
    const char letter = OperationLetter(m_app.m_nOperation);
    TopTenResult result;
    if (m_nScore != 0) {
        result = UpdateTopTen(folder, letter, m_app.m_wSelected, m_strName, m_nScore);
    } else {
        // Only looked at: a list never played yet is an empty list, not a new file.
        result = ReadTopTenFile(HallOfFamePath(folder, letter, m_app.m_wSelected));
        if (result.error && result.error->kind == ErrorReport::Kind::File &&
            result.error->cause == 2)
            result.error.reset();
    }
    const bool told = result.error && m_alreadyTold && m_alreadyTold->kind == result.error->kind &&
                      m_alreadyTold->cause == result.error->cause;
    // A device failing while the list is read was the framework's general handler's to report,
    // with the stop icon; the other file errors are reported as usual.
    if (result.error && !told)
        ShowMessage(parentWidget(), result.error->Text(), MessageButtons::Ok,
                    result.readFailed ? MessageIcon::Stop : MessageIcon::Warning);
    for (size_t i = 0; i < result.entries.size(); ++i) {
        // As TopTenLine has it, in the language's numbers and the settings' numerals, the name
        // isolated from the score.
        const TopTenEntry& entry = result.entries[i];
        const QString name = IsolatedName(OneLineText(entry.name));
        QString line = name + QLatin1String(" = ") + ScoreText(entry.score, m_app.m_numerals);
        const bool unsaved = result.unsaved && result.newIndex == i;
        if (unsaved)
            line += tr(kUnsavedMark);
        auto* item = new QListWidgetItem(line, m_list);
        // Spoken as place, name and seconds, not as "Anna equals 45.300".
        QString spoken = tr("%1. %2, %3 seconds")
                             .arg(NumberLocale().toString(static_cast<int>(i + 1)), name,
                                  ScoreText(entry.score));
        if (unsaved)
            spoken = tr("%1, not saved").arg(spoken);
        item->setData(Qt::AccessibleTextRole, spoken);
    }
    if (result.newIndex) {
        m_list->setCurrentRow(static_cast<int>(*result.newIndex));
        // Read with the window as it opens, while the focus is on OK: the pupil's own line.
        setAccessibleDescription(m_list->item(static_cast<int>(*result.newIndex))
                                     ->data(Qt::AccessibleTextRole)
                                     .toString());
    } else {
        m_list->setCurrentRow(-1);
    }
    m_buttonOk->setFocus();
}

int CHallOfFameDlg::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

} // namespace pelmora
