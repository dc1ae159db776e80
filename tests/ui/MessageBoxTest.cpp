/*
 * Checks that ShowMessage turns its button set and icon into the right QMessageBox and turns the
 * closing key into the right bool. Each data row runs the test once: a RealMessageBox copies what
 * the box displays and is given the key, then ShowMessage's answer and the copies are compared.
 */
#include <QMessageBox>
#include <QTest>

#include "tests/support/UiSupport.h"
#include "ui/MessageBox.h"

using namespace pelmora;

// addColumn and QFETCH carry these enums through QVariant, which needs them as metatypes; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(Qt::Key)

// Real boxes, shown and closed with the keyboard, with no answerer standing in for them.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void closedWithTheKeyboard_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes/No, Enter is Yes")
            << MessageButtons::YesNo << MessageIcon::Warning << Qt::Key_Return << true;
        QTest::newRow("Yes/No, Esc is No")
            << MessageButtons::YesNo << MessageIcon::Warning << Qt::Key_Escape << false;
        QTest::newRow("OK with the stop icon, Enter")
            << MessageButtons::Ok << MessageIcon::Stop << Qt::Key_Return << true;
        // Esc answers true here but false for Yes/No: a lone OK has no refusal to report.
        QTest::newRow("OK, Esc") << MessageButtons::Ok << MessageIcon::Warning << Qt::Key_Escape
                                 << true;
    }
    void closedWithTheKeyboard() {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageIcon, icon);
        QFETCH(Qt::Key, key);
        QFETCH(bool, yes);
        QString caption, text;
        // Neither expected icon is NoIcon, so a callback that never ran cannot pass.
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons shownButtons;
        // Constructed before ShowMessage so it is ready when the box appears, and after the locals
        // its lambda captures by reference.
        test::RealMessageBox box(
            [&](QMessageBox& b) {
                caption = b.windowTitle();
                text = b.text();
                shownIcon = b.icon();
                shownButtons = b.standardButtons();
            },
            key);
        const bool answer = ShowMessage(nullptr, "Do you really\r\nwant to quit?", buttons, icon);
        QCOMPARE(box.shown, 1);
        QCOMPARE(answer, yes);
        QCOMPARE(caption, QStringLiteral("Pelmora"));
        QCOMPARE(text, QStringLiteral("Do you really\nwant to quit?"));
        QCOMPARE(shownIcon,
                 icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning);
        // The whole set is compared, so an extra button fails as well as a missing one.
        QCOMPARE(shownButtons, buttons == MessageButtons::YesNo
                                   ? QMessageBox::Yes | QMessageBox::No
                                   : QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
