// The display server's clock and its stamps of a window's paints, on the X server the test runs
// on (xvfb-run); off an X server there is neither.
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

#include "platform/Clock.h"
#include "ui/DisplaySync.h"

using namespace pelmora;

class DisplaySyncTest : public QObject {
    Q_OBJECT

    static bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

private slots:
    // Key stamps and paint stamps are read as the steady clock's milliseconds: the server must
    // say its time, and it must be that clock's.
    void theServerSaysTheSteadyClocksTime() {
        SteadyClock clock;
        const uint32_t before = clock.TickCount();
        const std::optional<uint32_t> server = ServerMilliseconds();
        const uint32_t after = clock.TickCount();
        if (!OnX()) {
            QCOMPARE(server, std::nullopt);
            return;
        }
        QVERIFY2(server, "no SERVERTIME counter found");
        QVERIFY2(
            uint32_t(*server - before) <= uint32_t(after - before),
            qPrintable(
                QStringLiteral("server %1, steady %2 to %3").arg(*server).arg(before).arg(after)));
    }

    // A paint synced through a watched window is timed within the paint and its sync, and so is
    // one of another window watched in its place.
    void aPaintIsTimedWithinItsSync() {
        DisplaySync sync;
        SteadyClock clock;
        for (const QSize size : {QSize(300, 120), QSize(180, 90)}) {
            QLabel window(QStringLiteral("12 x 7 ="));
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            sync.Watch(window);
            QCOMPARE(sync.Watching(), OnX());
            for (const char* text : {"3 x 4 =", "10 x 10 ="}) {
                QCoreApplication::processEvents();
                window.setText(QLatin1String(text));
                const int64_t start = clock.Microseconds();
                window.repaint();
                const std::optional<int64_t> taken =
                    sync.Sync(clock, true, start, QRegion(window.rect()));
                const int64_t end = clock.Microseconds();
                if (!OnX()) {
                    QCOMPARE(taken, std::nullopt);
                    continue;
                }
                QVERIFY(taken);
                QVERIFY2(*taken >= start && *taken <= end,
                         qPrintable(
                             QStringLiteral("%1 not in %2 to %3").arg(*taken).arg(start).arg(end)));
            }
        }
    }
};

QTEST_MAIN(DisplaySyncTest)
#include "DisplaySyncTest.moc"
