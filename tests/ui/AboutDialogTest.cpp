/*
 * Checks the About dialog in two ways. The first tests call OnInitDialog directly and read the
 * labels by object name, with a version table given, built in or null. The last two run DoModal,
 * whose nested loop would hold up the test, so a DialogDriver made beforehand clicks and types
 * inside that loop. Both of these replace the URL opener with one that records addresses in a
 * local list.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "about/AboutDlg.h"
#include "tests/support/UiSupport.h"

using namespace pelmora;

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void linesFromTheVersionTable() {
        const VersionTable table{"Pelmora", "1.04", "Copyright (C) 2001 Korvane",
                                 "Korvane Software"};
        CAboutDlg dlg(nullptr, &table);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Pelmora"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("productVersion"))->text(),
                 QStringLiteral("Pelmora Version 1.04"));
        // The label joins the table's third and fourth fields and a fixed sentence, one to a line.
        QCOMPARE(
            dlg.findChild<QLabel*>(QStringLiteral("copyright"))->text(),
            QStringLiteral("Copyright (C) 2001 Korvane\nKorvane Software\nAll rights reserved"));
    }

    void theBuildsOwnTable() {
        CAboutDlg dlg;
        dlg.OnInitDialog();
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("productVersion"))->text(),
                 QStringLiteral("Pelmora Version 1.04"));
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("copyright"))
                    ->text()
                    .endsWith(QStringLiteral("\nAll rights reserved")));
    }

    void captionWithAnInsert() {
        const VersionTable table{"Pelmora", "1.04", "c", "k"};
        CAboutDlg dlg(nullptr, &table);
        // The caption is a pattern until OnInitDialog puts the product name in place of %1, so it
        // has to be set before that call.
        dlg.setWindowTitle(QStringLiteral("%1 information"));
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pelmora information"));
    }

    void withoutVersionInformation() {
        // An explicit null means no table, unlike the left-out argument above, which takes the
        // build's own. The caption keeps its name and the web button stays, while both labels are
        // empty.
        CAboutDlg dlg(nullptr, nullptr);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Pelmora"));
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("productVersion"))->text().isEmpty());
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("copyright"))->text().isEmpty());
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("webPage")));
    }

    void webButtonOpensThePageAndStaysOpen() {
        QStringList opened;
        CAboutDlg::SetUrlOpener([&](const QString& url) { opened << url; });
        CAboutDlg dlg;
        test::DialogDriver driver([&](QDialog& d) {
            auto* web = d.findChild<QPushButton*>(QStringLiteral("webPage"));
            QVERIFY(!web->text().startsWith(QStringLiteral("http")));
            QTest::mouseClick(web, Qt::LeftButton);
            QTest::mouseClick(web, Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(opened, QStringList(2, QStringLiteral("http://") + web->text()));
            // The clicked button has the focus, so Enter would open the page again.
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
        dlg.DoModal();
        // The opener holds a reference to the local list, so it is taken out before the list goes.
        CAboutDlg::SetUrlOpener({});
        // Counted again after closing: the click on OK must not have opened the page a third time.
        QCOMPARE(opened.size(), 2);
    }

    // Enter goes to the button that has the focus; away from it, OK closes the dialog.
    void enterOnTheWebButtonOpensThePage() {
        QStringList opened;
        CAboutDlg::SetUrlOpener([&](const QString& url) { opened << url; });
        CAboutDlg dlg;
        bool stayedOpen = false;
        test::DialogDriver driver([&](QDialog& d) {
            auto* web = d.findChild<QPushButton*>(QStringLiteral("webPage"));
            QTRY_VERIFY(d.findChild<QPushButton*>(QStringLiteral("ok"))->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(web->hasFocus());
            QTest::keyClick(web, Qt::Key_Return);
            // Return is the main key and Enter the keypad's; each must press the focused button,
            // which gives the two addresses compared at the end.
            QTest::keyClick(web, Qt::Key_Enter);
            // Copied out here because the dialog is closed by the time DoModal returns.
            stayedOpen = d.isVisible();
            QTest::keyClick(web, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!d.isVisible());
        });
        dlg.DoModal();
        CAboutDlg::SetUrlOpener({});
        QVERIFY(stayedOpen);
        QCOMPARE(opened,
                 QStringList(2, QStringLiteral("http://") + QString::fromUtf8(kWebAddress)));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
