// A signal ends every modal loop at once, the innermost first, and nothing opens after it.
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/QuitSignals.h"

using namespace pelmora;

class QuitSignalTest : public QObject {
    Q_OBJECT

private slots:
    void signalInsideANestedMessageBoxEndsEveryLoop() {
        const QuitOnSignals politeEnd;
        QDialog window; // stands for the drill window
        bool answer = true;
        bool boxReturned = false;
        QTimer::singleShot(50, [&] {
            // The quit question is open when the signal comes.
            QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            answer = ShowMessage(&window, "Do you really want to quit?", MessageButtons::YesNo);
            boxReturned = true;
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { qFatal("the loops did not end"); });
        watchdog.start(5000);
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(boxReturned);
        QVERIFY(!answer); // never taken as a Yes
        QVERIFY(QuitRequested());
        // What would open after it returns at once: the program goes straight to its end.
        QDialog later;
        QCOMPARE(RunModal(later), 0);
        QVERIFY(!later.isVisible());
        QVERIFY(!ShowMessage(nullptr, "Do you really want to restart?", MessageButtons::YesNo));
    }
};

QTEST_MAIN(QuitSignalTest)
#include "QuitSignalTest.moc"
