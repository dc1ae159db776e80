// bare-dialog: plain Qt Widgets with the progress window's kinds of controls (three labelled
// drop-downs, a list of a hundred items, four buttons) and nothing of Pelmora's: the floor
// against which a screen reader's answers in the progress window are timed.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* Choice(QDialog& dialog, QHBoxLayout* row, const QString& label,
                  const QStringList& items) {
    auto* box = new QComboBox(&dialog);
    box->addItems(items);
    auto* text = new QLabel(label, &dialog);
    text->setBuddy(box);
    row->addWidget(text);
    row->addWidget(box);
    return box;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare"));
    auto* choices = new QHBoxLayout;
    Choice(dialog, choices, QStringLiteral("&View:"), {"One pupil", "The class"});
    Choice(dialog, choices, QStringLiteral("&Pupil:"), {"Anna", "Ben", "Carl", "Dmitri"});
    Choice(dialog, choices, QStringLiteral("&Operation:"),
           {"Multiplication", "Addition", "Subtraction", "Division"});
    auto* list = new QListWidget(&dialog);
    list->setViewMode(QListView::IconMode);
    for (int p = 0; p < 100; ++p)
        list->addItem(
            QStringLiteral("%1 x %2, median 1.5 seconds").arg(p / 10 + 1).arg(p % 10 + 1));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"&Save Picture...", "P&rint...", "Save PD&F...", "&Close"})
        buttons->addWidget(new QPushButton(QString::fromLatin1(text), &dialog));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(choices);
    layout->addWidget(list);
    layout->addLayout(buttons);
    dialog.resize(900, 700);
    dialog.show();
    return application.exec();
}
