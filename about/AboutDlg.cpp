/*
 * Builds a fixed-size dialog from positions in dialog units and fills it from a version table. The
 * constructor creates the controls, with placeholder text in the two version labels; DoModal then
 * calls OnInitDialog, which replaces that text, before it hands the dialog to RunModal. Shown
 * without OnInitDialog, the dialog would display the placeholders. The web button passes its
 * address to an opener shared by the whole process, or to the desktop when none is set.
 */
#include "about/AboutDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/MessageFormat.h"
#include "ui/DialogUnits.h"
#include "ui/Modal.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

// Created empty on first use and shared by all dialogs, so an opener can be set before any dialog
// exists. Setting an empty function brings the desktop's browser back.
CAboutDlg::UrlOpener& Opener() {
    static CAboutDlg::UrlOpener opener;
    return opener;
}

QLabel* Paragraph(QWidget* parent, const QString& text, const DialogUnits& du, int x, int y, int w,
                  int h) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps a "<" in the version table's strings from being taken as markup.
    label->setTextFormat(Qt::PlainText);
    du.Place(label, x, y, w, h);
    return label;
}

QLabel* Icon(QWidget* parent, const QString& file, const DialogUnits& du, int x, int y) {
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(file).pixmap(32, 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect r = du.Rect(x, y, 21, 20);
    // The pixels that 21 by 20 units make depend on the font. Should they come to 31 by 30, the
    // label still gets 32 by 32, so the pixmap is not cut.
    label->setGeometry(r.x(), r.y(), qMax(r.width(), 32), qMax(r.height(), 32));
    return label;
}

} // namespace

void CAboutDlg::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

// Keeps the table's address, not a copy, so the table must stay valid until OnInitDialog has run;
// null is allowed.
CAboutDlg::CAboutDlg(QWidget* parent, const VersionTable* version)
    : QDialog(parent), m_version(version) {
    setWindowTitle(tr("About Pelmora"));
    setWindowFlags(kDialogFlags);
    setFont(TemplateFont(8));
    // Measured from the dialog's font, so setFont has to come first.
    const DialogUnits du(font());
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    du.Place(ok, 252, 8, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* web = new QPushButton(QString::fromUtf8(kWebAddress), this);
    web->setObjectName(QStringLiteral("webPage"));
    // With the focus, it takes Enter as a click does (the OK button otherwise would).
    web->setAutoDefault(true);
    du.Place(web, 50, 178, 212, 14);
    connect(web, &QPushButton::clicked, this, &CAboutDlg::OnWebPage);
    // The four paragraphs in template order, with their trailing blanks.
    const struct {
        const char* text;
        int y, height;
    } paragraphs[] = {
        {QT_TR_NOOP("See if you can get into the tables hall of fame, by solving the problems "
                    "presented as accurately as possible.  Incorrect answers are penalized "
                    "fifteen seconds."),
         44, 24},
        {QT_TR_NOOP("You can also look back, and analyze how you did, by opening the log files "
                    "created by the program in its results directory.  "),
         76, 20},
        {QT_TR_NOOP("Separate top ten lists are kept for each type of table (multiplication, "
                    "division, etc) and for the sections of the table selected."),
         126, 20},
        {QT_TR_NOOP("The program records all of the response times, and for correct answers "
                    "performs statistical analysis to point out where you are slow."),
         100, 24},
    };
    for (const auto& p : paragraphs)
        Paragraph(this, tr(p.text), du, 8, p.y, 292, p.height);
    Icon(this, QStringLiteral(":/res/icon128-32.png"), du, 8, 24);
    m_labelVersion = Paragraph(this, QStringLiteral("prod ver"), du, 36, 0, 212, 8);
    m_labelVersion->setObjectName(QStringLiteral("productVersion"));
    m_labelCopyright = Paragraph(this, QStringLiteral("(c)"), du, 36, 12, 212, 28);
    m_labelCopyright->setObjectName(QStringLiteral("copyright"));
    Icon(this, QStringLiteral(":/res/icon499-32.png"), du, 8, 0);
    // The lowest control ends at 178 + 14 = 192 units and the rightmost at 252 + 50 = 302, so both
    // fit; one placed further out needs a larger size here.
    setFixedSize(du.Size(312, 197));
}

void CAboutDlg::OnInitDialog() {
    if (m_version) {
        const std::string product = m_version->productName;
        setWindowTitle(
            QString::fromStdString(FormatMessage(windowTitle().toStdString(), {product})));
        // Both values go into one arg call, so a "%2" inside the product name would not be
        // replaced in its turn.
        m_strProductVersion = tr("%1 Version %2")
                                  .arg(QString::fromUtf8(m_version->productName),
                                       QString::fromUtf8(m_version->fileVersion));
        m_strCopyright = tr("%1\n%2\nAll rights reserved")
                             .arg(QString::fromUtf8(m_version->legalCopyright),
                                  QString::fromUtf8(m_version->companyName));
    }
    // Done without a table too: the strings are then normally empty, which clears the
    // placeholders.
    m_labelVersion->setText(m_strProductVersion);
    m_labelCopyright->setText(m_strCopyright);
}

int CAboutDlg::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CAboutDlg::OnWebPage() {
    const QString url = QStringLiteral("http://") + QString::fromUtf8(kWebAddress);
    if (Opener())
        Opener()(url);
    else
        QDesktopServices::openUrl(QUrl(url)); // a failure is silent
}

} // namespace pelmora
