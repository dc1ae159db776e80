/*
 * Shows a top-ten list in a modal dialog of fixed size. The constructor only builds the widgets;
 * DoModal first calls OnInitDialog, where UpdateTopTen reads the file and places the score, and
 * then runs the dialog. OnInitDialog appends lines without clearing the list, so it is meant to
 * run once per dialog. The AppState is held by reference and must outlive the dialog.
 */
#include "halloffame/HallOfFameDlg.h"

#include <QListWidget>
#include <QPushButton>

#include "app/DialogUnits.h"
#include "app/MessageBox.h"
#include "app/Modal.h"
#include "drill/Problems.h"
#include "halloffame/TopTen.h"

namespace pelmora {

CHallOfFameDlg::CHallOfFameDlg(const AppState& app, std::string name, int32_t score,
                               QWidget* parent)
    : QDialog(parent), m_app(app), m_nScore(score), m_strName(std::move(name)) {
    setWindowTitle(QStringLiteral("Top Ten Best times"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(TemplateFont(14)); // larger than the other dialogs' font
    const DialogUnits du(font());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    du.Place(m_list, 4, 4, 56, 92);
    m_buttonOk = new QPushButton(QStringLiteral("OK"), this);
    m_buttonOk->setObjectName(QStringLiteral("ok"));
    m_buttonOk->setDefault(true);
    du.Place(m_buttonOk, 4, 100, 56, 14);
    connect(m_buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    // Leaves the same 4-unit margin at the far edges: 56 + 2 * 4 wide, 100 + 14 + 4 high.
    setFixedSize(du.Size(64, 118));
}

void CHallOfFameDlg::OnInitDialog() {
    const TopTenResult result =
        UpdateTopTen(m_app.ResultsFolder(), OperationLetter(m_app.m_nOperation), m_app.m_wSelected,
                     m_strName, m_nScore);
    // An error does not end the method: a list that could be read but not saved still brings its
    // entries.
    if (result.error)
        ShowMessage(parentWidget(), result.error->Text(), MessageButtons::Ok);
    for (const TopTenEntry& entry : result.entries)
        m_list->addItem(QString::fromStdString(TopTenLine(entry)));
    // Lines were added in rank order, so the entry's index is also its row.
    if (result.newIndex)
        m_list->setCurrentRow(static_cast<int>(*result.newIndex));
    else
        m_list->setCurrentRow(-1);
    m_buttonOk->setFocus();
}

int CHallOfFameDlg::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

} // namespace pelmora
