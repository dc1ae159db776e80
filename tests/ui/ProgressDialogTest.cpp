#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "app/DisplayWindows.h"
#include "drillwindow/DrillDlg.h"
#include "progress/ProgressDlg.h"
#include "results/ResultsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Announcer.h"
#include "ui/Languages.h"

using namespace pelmora;

namespace {

constexpr int k7x1 = 60, k7x3 = 62, k7x8 = 67;

// Anna drills table 7 four times: 7 x 1 in 0.75 s, 7 x 3 in 3 s, 7 x 8 in 5 s and wrong the
// first time, the rest in 1.5 s, which is her median. "anna" is another pupil.
struct Folder {
    Folder() {
        std::filesystem::create_directory(tmp.Path("results"));
        bool first = true;
        for (const char* date :
             {"20261001 090000", "20261008 090000", "20261015 090000", "20261022 090000"}) {
            AnswerRecords r{};
            for (int p = 60; p < 70; ++p)
                r[p].m_dwTime = 1501;
            r[k7x1].m_dwTime = 751;
            r[k7x3].m_dwTime = 3001;
            r[k7x8].m_dwTime = 5001;
            if (std::exchange(first, false))
                r[k7x8].m_nWrong = 54;
            Write(std::string(date) + " M Anna", r, 1);
        }
        AnswerRecords other{};
        other[0].m_dwTime = 2001;
        Write("20261002 100000 M anna", other, 1);
        test::WriteAll(tmp.Path("results/20261003 100000 M Ben"), {1, 2, 3});
    }
    void Write(const std::string& name, const AnswerRecords& r, int32_t op) {
        test::WriteAll(tmp.Path("results/" + name), EncodeResultsLog(r, op));
    }
    test::TempDir tmp;
};

// A folder larger than one batch of the reader's, all Anna's drills of 7 x 3.
constexpr int kManyLogs = 1500;
void WriteManyLogs(test::TempDir& tmp) {
    std::filesystem::create_directory(tmp.Path("results"));
    for (int i = 0; i < kManyLogs; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "202601%02d %02d%02d00 M Anna", 1 + i / 1440, i / 60 % 24,
                      i % 60);
        AnswerRecords r{};
        r[k7x3].m_dwTime = 2001;
        test::WriteAll(tmp.Path(std::string("results/") + name), EncodeResultsLog(r, 1));
    }
}

// Holds the reading at its first count past the start, as a slow disk would, until released;
// the other reading threads end their batch meanwhile.
class HeldReading {
public:
    HeldReading() {
        ProgressDlg::SetReadingHook([this](size_t done, size_t total) {
            std::unique_lock lock(m_mutex);
            ++m_calls;
            m_last = {done, total};
            if (done > 0 && done < total && !m_held) {
                m_held = true;
                m_wake.wait(lock, [this] { return m_released; });
            }
        });
    }
    ~HeldReading() {
        Release();
        ProgressDlg::SetReadingHook({});
    }
    void Release() {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    bool Held() {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }
    // The last count reported: done, total.
    std::pair<size_t, size_t> Last() {
        const std::lock_guard lock(m_mutex);
        return m_last;
    }
    // How many counts were reported.
    int Calls() {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_held = false, m_released = false;
    int m_calls = 0;
    std::pair<size_t, size_t> m_last;
};

// Lets a held reading go on however the scope is left: a window that closes joins its reading.
struct ReleaseOnExit {
    HeldReading& held;
    ~ReleaseOnExit() { held.Release(); }
};

// The progress window shown over a folder of many logs, its reading held.
struct HeldWindow {
    static std::string Filled(test::TempDir& tmp) {
        WriteManyLogs(tmp);
        return tmp.Dir();
    }
    HeldWindow() : app{Filled(tmp), "MSelected", kAllTables, 1}, dlg(app) { test::ShowActive(dlg); }
    // The reading, let go, ends before the hook it calls goes.
    ~HeldWindow() {
        held.Release();
        test::WaitUntilRead(dlg);
    }
    test::TempDir tmp;
    HeldReading held;
    const AppState app;
    ProgressDlg dlg;
};

QColor CellColour(ProgressDlg& dlg, int p) {
    const QImage image = dlg.Map()->grab().toImage();
    const QRect r = dlg.Map()->CellRect(p / 10 + 1, p % 10 + 1);
    // Low in the cell, left of the trend mark and below the wrong mark: only the fill.
    return image.pixelColor(r.left() + 4, r.bottom() - 4);
}

bool Dark(const QColor& c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

// The dark pixels where the fluent mark's long stroke ends, near the bottom right corner of
// problem p's cell, clear of the median, in an image of the map (or of the window, offset by
// where the map is in it).
int TickInk(const QImage& image, const FactMapView& map, int p, QPoint offset = {}) {
    const QRect r = map.CellRect(p / 10 + 1, p % 10 + 1);
    const QRect corner(r.right() - 7, r.bottom() - 12, 5, 6);
    int dark = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            dark += Dark(image.pixelColor((QPoint(x, y) + offset) * image.devicePixelRatio()));
    return dark;
}

// Anna's practice rounds beside her drills, a week after the last: 7 x 8 three times in 2 s
// and 7 x 3 missed; and Pia, who has only practised, 1 x 1 to 1 x 3 in a second, three times.
void WritePractice(test::TempDir& tmp) {
    const std::string folder = PracticeFolder(tmp.Path("results"));
    std::filesystem::create_directory(folder);
    for (const char* date : {"20261029 090000", "20261029 091000", "20261029 092000"}) {
        AnswerRecords anna{};
        anna[k7x8].m_dwTime = 2001;
        anna[k7x3].m_dwTime = 4001;
        anna[k7x3].m_nWrong = 20;
        test::WriteAll(folder + "/" + date + " M Anna", EncodeResultsLog(anna, 1));
        AnswerRecords pia{};
        for (int p = 0; p < 3; ++p)
            pia[p].m_dwTime = 1001;
        test::WriteAll(folder + "/" + date + " M Pia", EncodeResultsLog(pia, 1));
    }
}

} // namespace

class ProgressDialogTest : public QObject {
    Q_OBJECT

private slots:
    void mapColoursFactsAgainstThePupilsMedian_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("pace");
        QTest::newRow("7 x 1, half her median") << k7x1 << "fast";
        QTest::newRow("7 x 2, her median") << 61 << "middle";
        QTest::newRow("7 x 3, twice her median") << k7x3 << "slow";
        QTest::newRow("7 x 8, slow and once wrong") << k7x8 << "slow";
        QTest::newRow("1 x 1, anna's, not Anna's") << 0 << "not asked";
    }
    void mapColoursFactsAgainstThePupilsMedian() {
        QFETCH(int, problem);
        QFETCH(QString, pace);
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.PupilBox()->currentText(), QStringLiteral("Anna"));
        const QColor c = CellColour(dlg, problem);
        if (pace == "fast") {
            QVERIFY2(c.green() > c.red() + 40, qPrintable(c.name()));
        } else if (pace == "slow") {
            QVERIFY2(c.red() > c.green() + 40, qPrintable(c.name()));
        } else if (pace == "middle") {
            QVERIFY2(c.red() > 200 && c.green() > 200 && c.blue() < 200, qPrintable(c.name()));
        } else {
            QCOMPARE(c, QColor(0xd8, 0xd8, 0xd8));
        }
    }

    // A fact is fluent when its last three right answers were within the bar and none of its
    // latest was wrong: Anna's table 7 but 7 x 8 (5 s) at 3 s; at 1 s only 7 x 1 (0.75 s); at
    // half a second none. Each fluent fact carries a tick, is said so, and is counted over the
    // map.
    void fluentFactsAreMarkedSaidAndCounted_data() {
        QTest::addColumn<double>("bar");
        QTest::addColumn<QList<int>>("fluent");
        QTest::newRow("3 s, the default")
            << 3.0 << QList<int>{60, 61, k7x3, 63, 64, 65, 66, 68, 69};
        QTest::newRow("1 s") << 1.0 << QList<int>{k7x1};
        QTest::newRow("half a second") << 0.5 << QList<int>{};
    }
    void fluentFactsAreMarkedSaidAndCounted() {
        QFETCH(double, bar);
        QFETCH(QList<int>, fluent);
        Folder f;
        AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        app.m_fluentSeconds = bar;
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        test::ShowActive(dlg);
        QCOMPARE(dlg.Fluent()->text(), QStringLiteral("fluent: %1 of 100").arg(fluent.size()));
        QVERIFY(dlg.Fluent()->isVisible());
        QVERIFY(dlg.Fluent()->toolTip().contains(LocalSecondsText(bar) + " seconds"));
        const QImage image = dlg.Map()->grab().toImage();
        const QStringList cells = test::SpokenChildren(dlg.Map());
        for (int p : {0, k7x1, 61, k7x3, k7x8, 69}) {
            const bool is = fluent.contains(p);
            const QByteArray what = QByteArray::number(p);
            QCOMPARE(dlg.Map()->CellAt(p).fluent, is);
            QVERIFY2(is ? TickInk(image, *dlg.Map(), p) >= 3 : TickInk(image, *dlg.Map(), p) == 0,
                     what);
            QVERIFY2(cells[p].endsWith(QStringLiteral(", fluent")) == is, qPrintable(cells[p]));
        }
        // Another pupil: anna's one answer makes nothing fluent.
        QTest::keyClick(dlg.PupilBox(), Qt::Key_Down);
        QCOMPARE(dlg.Fluent()->text(), QStringLiteral("fluent: 0 of 100"));
    }

    // Practice rounds (the practice folder beside the logs) are no drills: the title's count and
    // dates and the chart take the drills alone, while the facts count the rounds' answers and
    // their history marks them. A pupil who has only practised shows the map and no drills.
    void practiceCountsForTheFactsNotAsDrills() {
        Folder f;
        WritePractice(f.tmp);
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app, nullptr, "Anna");
        QVERIFY(test::WaitUntilRead(dlg));
        auto* title = dlg.findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(title->text(),
                 QStringLiteral("Anna, Multiplication: 4 drills, 2026-10-01 to 2026-10-22"));
        QCOMPARE(dlg.Chart()->Drills().size(), size_t(4));
        for (const DrillSummary& d : dlg.Chart()->Drills())
            QVERIFY(d.IsDrill());
        // 7 x 8: four drills and three rounds; the last five answers right, the last three
        // within 3 s: fluent now. 7 x 3 missed in practice: no longer.
        const FactMapView::Cell& x8 = dlg.Map()->CellAt(k7x8);
        QVERIFY2(x8.history.contains(QStringLiteral("asked 7 times, 1 wrong")),
                 qPrintable(x8.history));
        QVERIFY(x8.history.contains(QStringLiteral("2026-10-22 09:00  5.0 s\n")));
        QVERIFY(x8.history.endsWith(QStringLiteral("2026-10-29 09:20  2.0 s  (practice)")));
        QVERIFY(x8.fluent);
        const FactMapView::Cell& x3 = dlg.Map()->CellAt(k7x3);
        QVERIFY2(x3.history.contains(QStringLiteral("2026-10-29 09:00  4.0 s  wrong  (practice)")),
                 qPrintable(x3.history));
        QVERIFY(!x3.fluent);
        QCOMPARE(dlg.Fluent()->text(), QStringLiteral("fluent: 9 of 100"));
        // Pia: the map, no chart.
        dlg.PupilBox()->setCurrentIndex(dlg.PupilBox()->findText(QStringLiteral("Pia")));
        QCOMPARE(title->text(), QStringLiteral("Pia, Multiplication: no drills"));
        QVERIFY(dlg.Chart()->Drills().empty());
        QVERIFY(dlg.Map()->CellAt(0).asked && dlg.Map()->CellAt(0).fluent);
        QVERIFY(!dlg.Map()->CellAt(3).asked);
        QCOMPARE(dlg.Fluent()->text(), QStringLiteral("fluent: 3 of 100"));
        QVERIFY(dlg.Map()->CellAt(0).history.contains(QStringLiteral("1.0 s  (practice)")));
        // On paper the same: Anna's page counts and dates her drills alone.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        dlg.PupilBox()->setCurrentIndex(dlg.PupilBox()->findText(QStringLiteral("Anna")));
        const QString pdf = QString::fromStdString(f.tmp.Path("anna.pdf"));
        QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(page.contains(QStringLiteral("Anna, Multiplication: 4 drills; fluent: 9 of 100")),
                 qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("2026-10-01 to 2026-10-22")));
    }

    void wrongFactsCarryAShapeNotOnlyAColour() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QImage image = dlg.Map()->grab().toImage();
        const auto crossCentre = [&](int p) {
            const QRect r = dlg.Map()->CellRect(p / 10 + 1, p % 10 + 1);
            return image.pixelColor(r.left() + 7, r.top() + 7);
        };
        QVERIFY(Dark(crossCentre(k7x8)));
        QVERIFY(!Dark(crossCentre(k7x3)));
        QCOMPARE(dlg.Map()->CellAt(k7x8).wrong, 1u);
        QVERIFY(dlg.Map()->CellAt(k7x8).history.contains(
            QStringLiteral("2026-10-01 09:00  5.0 s  wrong")));
    }

    // The pixels as the platform shows them (on an X server: read back from the server), not
    // as the widget renders itself.
    void mapAsShownOnScreen() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QImage shown;
        const auto at = [&](int p, QPoint offset) {
            const QRect r = dlg.Map()->CellRect(p / 10 + 1, p % 10 + 1);
            const QPoint inWindow = dlg.Map()->mapTo(&dlg, r.topLeft() + offset);
            return shown.pixelColor(inWindow * shown.devicePixelRatio());
        };
        const QPoint fill(4, dlg.Map()->CellRect(1, 1).height() - 5), cross(7, 7);
        // The server may show the first frame a moment after the window is exposed.
        QTRY_VERIFY_WITH_TIMEOUT((shown = dlg.screen()->grabWindow(dlg.winId()).toImage(),
                                  at(k7x3, fill).red() > at(k7x3, fill).green() + 40),
                                 5000);
        const QColor fast = at(k7x1, fill);
        QVERIFY2(fast.green() > fast.red() + 40, qPrintable(fast.name()));
        QCOMPARE(at(0, fill), QColor(0xd8, 0xd8, 0xd8));
        QVERIFY(Dark(at(k7x8, cross)));
        QVERIFY(!Dark(at(k7x3, cross)));
        // The fluent mark: on 7 x 3, not on 7 x 8.
        const QPoint map = dlg.Map()->mapTo(&dlg, QPoint(0, 0));
        QVERIFY(TickInk(shown, *dlg.Map(), k7x3, map) >= 3);
        QCOMPARE(TickInk(shown, *dlg.Map(), k7x8, map), 0);
    }

    // A small laptop's screen, bare and with a panel: the window opens inside it and, as it
    // opens and at its smallest, shows every control whole and each cell's text within the cell.
    void fitsASmallScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720);
        QTest::newRow("1280 x 720 with a panel") << QRect(0, 0, 1280, 720 - 32);
        QTest::newRow("1366 x 768 with a panel") << QRect(0, 0, 1366, 768 - 32);
        // Where the picture scrolls: a netbook's screen, and 1366 x 768 at a scale of 2.
        QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 600);
        QTest::newRow("1366 x 768 at scale 2 with a panel") << QRect(0, 0, 683, 384 - 16);
    }
    void fitsASmallScreen() {
        QFETCH(QRect, available);
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.FitPictureTo(available); // as the window does for the screen it opens on
        const QSize opening = dlg.FittingSize(available);
        // With room for a title bar and borders.
        QVERIFY2(opening.width() <= available.width() - 8 &&
                     opening.height() <= available.height() - 24,
                 qPrintable(QStringLiteral("%1 x %2").arg(opening.width()).arg(opening.height())));
        QVERIFY(dlg.isSizeGripEnabled());
        dlg.resize(opening);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Once open, a fact with longer history lines than 1 x 1's shows beside the map.
        dlg.Map()->SetCurrent(k7x8);
        QVERIFY(dlg.Details()->text().contains(QStringLiteral("5.0 s  wrong")));
        for (const QSize size : {opening, dlg.minimumSize().expandedTo(dlg.minimumSizeHint())}) {
            dlg.resize(size);
            QTRY_COMPARE(dlg.size(), size);
            QCoreApplication::processEvents();
            const QString at = QStringLiteral("at %1 x %2").arg(size.width()).arg(size.height());
            for (QWidget* child : dlg.findChildren<QWidget*>()) {
                if (!child->isVisible() || child->isWindow())
                    continue;
                // What the picture's scroll area holds lies within what it scrolls, the rest
                // within the window.
                QWidget* within = &dlg;
                if (auto* scroll = dlg.findChild<QScrollArea*>(QStringLiteral("pictureScroll"));
                    scroll->widget()->isAncestorOf(child))
                    within = scroll->widget();
                const QRect in(child->mapTo(within, QPoint(0, 0)), child->size());
                const QString what = child->metaObject()->className() + QStringLiteral(" ") +
                                     child->objectName() + QStringLiteral(" ") + at;
                QVERIFY2(within->rect().contains(in), qPrintable(what));
                // Laid out no smaller than it needs: nothing of it is cut.
                if (qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child) ||
                    child == dlg.Map() || child == dlg.Chart())
                    QVERIFY2(child->width() >= child->minimumSizeHint().width() &&
                                 child->height() >= child->minimumSizeHint().height(),
                             qPrintable(what));
                // A label that does not wrap shows all of its lines only at its full width.
                if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
            }
            // The map's last cell and its legend lie within the map.
            FactMapView* map = dlg.Map();
            QVERIFY2(map->rect().contains(map->CellRect(10, 10)), qPrintable(at));
            QVERIFY2(map->CellRect(10, 10).bottom() < map->height() - 3 * 18, qPrintable(at));
            // A cell holds a wide median under its marks, and a two-digit wrong count beside
            // a trend mark.
            const QRect cell = map->CellRect(7, 8);
            const QFontMetrics big(map->MedianFont()), bold(map->MarkFont());
            QVERIFY2(big.horizontalAdvance(QStringLiteral("5.6")) + 8 <= cell.width() &&
                         big.height() + 6 <= cell.height() - 6,
                     qPrintable(at));
            QVERIFY2(14 + bold.horizontalAdvance(QStringLiteral("10")) + 2 <= cell.width() - 12,
                     qPrintable(at));
        }
    }

    // On the screen it opens on (on the X server: 1024 x 600, and 1366 x 768 at a scale of
    // 2): within the available area, every control whole and no smaller than it needs, the
    // picture scrolled where it must be.
    void opensWithinTheScreen() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCoreApplication::processEvents();
        const QRect available = dlg.screen()->availableGeometry();
        QVERIFY2(dlg.width() <= available.width() && dlg.height() <= available.height(),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(dlg.width())
                                .arg(dlg.height())
                                .arg(available.width())
                                .arg(available.height())));
        for (QWidget* child : dlg.findChildren<QWidget*>()) {
            if (!child->isVisible() ||
                !(qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child)))
                continue;
            const QRect in(child->mapTo(&dlg, QPoint(0, 0)), child->size());
            QVERIFY2(dlg.rect().contains(in) &&
                         child->width() >= child->minimumSizeHint().width() &&
                         child->height() >= child->minimumSizeHint().height(),
                     qPrintable(child->objectName()));
        }
        // The map's last fact can be scrolled to.
        auto* scroll = dlg.findChild<QScrollArea*>(QStringLiteral("pictureScroll"));
        QVERIFY(scroll->widget()->rect().contains(
            QRect(dlg.Map()->mapTo(scroll->widget(), dlg.Map()->CellRect(10, 10).topLeft()),
                  dlg.Map()->CellRect(10, 10).size())));
    }

    // A larger window gives the map larger cells, the chart more height, and the picture saved
    // is what is shown.
    void mapAndChartGrowWithTheWindow() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.resize(dlg.minimumSizeHint());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCoreApplication::processEvents();
        const QSize smallCell = dlg.Map()->CellRect(1, 1).size();
        const int smallChart = dlg.Chart()->height();
        dlg.resize(dlg.minimumSizeHint() + QSize(500, 400));
        QTRY_VERIFY(dlg.Map()->CellRect(1, 1).width() > smallCell.width());
        QVERIFY(dlg.Map()->CellRect(1, 1).height() > smallCell.height());
        QVERIFY(dlg.Chart()->height() > smallChart);
        QCOMPARE(dlg.Picture().size(), dlg.findChild<QWidget*>(QStringLiteral("picture"))->size() *
                                           dlg.devicePixelRatio());
        // The colours stay where the cells are.
        const QColor slow = CellColour(dlg, k7x3), fast = CellColour(dlg, k7x1);
        QVERIFY2(slow.red() > slow.green() + 40, qPrintable(slow.name()));
        QVERIFY2(fast.green() > fast.red() + 40, qPrintable(fast.name()));
    }

    void choicesAndFailures() {
        Folder f;
        const AppState app{f.tmp.Dir(), "ASelected", kAllTables, 0};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        QCOMPARE(dlg.PupilBox()->count(), 2);
        QCOMPARE(dlg.PupilBox()->itemText(1), QStringLiteral("anna"));
        QStringList operations;
        for (int i = 0; i < dlg.OperationBox()->count(); ++i)
            operations << dlg.OperationBox()->itemText(i);
        QCOMPARE(operations,
                 (QStringList{"Addition", "Multiplication", "Subtraction", "Division"}));
        auto* failures = dlg.findChild<QLabel*>(QStringLiteral("failures"));
        QVERIFY(failures->text().startsWith(QStringLiteral("1 of the files could not be read")));
        QVERIFY(failures->toolTip().contains(QStringLiteral("20261003 100000 M Ben")));
        // No addition drill: an empty map.
        QVERIFY(!dlg.Map()->CellAt(k7x3).asked);
        QTest::keyClick(dlg.OperationBox(), Qt::Key_Down);
        QCOMPARE(dlg.OperationBox()->currentText(), QStringLiteral("Multiplication"));
        QVERIFY(dlg.Map()->CellAt(k7x3).asked);
    }

    // A pupil's name and a file's name are text, not markup: "<h1>" in them stays "<h1>".
    void namesAndPathsShowAsTyped() {
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AnswerRecords r{};
        r[0].m_dwTime = 1001;
        test::WriteAll(tmp.Path("results/20261001 090000 M <h1>Big"), EncodeResultsLog(r, 1));
        test::WriteAll(tmp.Path("results/20261002 090000 M <h1>Bad"), {1, 2, 3});
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        QCOMPARE(dlg.PupilBox()->currentText(), QStringLiteral("<h1>Big"));
        // A few lines of the label's own font (the failures wrap), not a heading.
        for (const char* name : {"title", "failures"}) {
            auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label->text().contains(QStringLiteral("<h1>B")), name);
            QVERIFY2(label->sizeHint().height() <= 3 * QFontMetrics(label->font()).height(), name);
        }
        // What the tooltip shows, read as the tooltip reads it.
        const QString tip = dlg.findChild<QLabel*>(QStringLiteral("failures"))->toolTip();
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QVERIFY2(shown.toPlainText().contains(QStringLiteral("20261002 090000 M <h1>Bad: ")),
                 qPrintable(shown.toPlainText()));
    }

    // A name the drill refuses, from a file someone else wrote, shows its hidden and
    // text-turning characters by their codes, as pelmora-review does, in the choice, the title
    // and on paper; a right-to-left name is isolated; a name the drill takes shows as typed.
    void refusedNamesShowTheirCodes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
        QTest::newRow("right-to-left override") << QByteArray("\xe2\x80\xae"
                                                              "evil.exe")
                                                << QStringLiteral("\\u202eevil.exe");
        QTest::newRow("zero-width space")
            << QByteArray("Zero\xe2\x80\x8bWidth") << QStringLiteral("Zero\\u200bWidth");
        QTest::newRow("backslash") << QByteArray("a\\b") << QStringLiteral("a\\\\b");
        QTest::newRow("not UTF-8") << QByteArray("Ann\xe9") << QStringLiteral("Ann\\xe9");
        QTest::newRow("Arabic, accepted")
            << QByteArray("\xd9\x85\xd8\xb1\xd9\x8a\xd9\x85")
            << fsi + QString::fromUtf8("\xd9\x85\xd8\xb1\xd9\x8a\xd9\x85") + pdi;
        QTest::newRow("Latin, accepted") << QByteArray("Łukasz") << QStringLiteral("Łukasz");
    }
    void refusedNamesShowTheirCodes() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AnswerRecords r{};
        r[0].m_dwTime = 1001;
        test::WriteAll(tmp.Path("results/20261001 090000 M " + name.toStdString()),
                       EncodeResultsLog(r, 1));
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        QCOMPARE(dlg.PupilBox()->currentText(), shown);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("title"))->text(),
                 shown + QStringLiteral(", Multiplication: 1 drill, 2026-10-01 to 2026-10-01"));
    }

    // A long name the drill accepts (220 bytes: 100 Latin and 60 Arabic letters) gives way on
    // paper, never what follows it: the pupil report's title keeps ", Multiplication: 1 drill",
    // the class table keeps the "(not seen)" mark.
    void longNamesOnPaperKeepWhatFollows_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pupil report")
            << int(ProgressDlg::View::Pupil) << QStringLiteral(", Multiplication: 1 drill");
        QTest::newRow("class report")
            << int(ProgressDlg::View::Class) << QStringLiteral("(not seen)");
    }
    void longNamesOnPaperKeepWhatFollows() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        QFETCH(int, view);
        QFETCH(QString, kept);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        std::string name(100, 'a');
        for (int i = 0; i < 60; ++i)
            name += "\xd9\x85"; // Arabic meem
        QCOMPARE(name.size(), size_t{220});
        AnswerRecords r{};
        r[0].m_dwTime = 1001;
        test::WriteAll(tmp.Path("results/20200101 090000 M " + name), EncodeResultsLog(r, 1));
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.ViewBox()->setCurrentIndex(view);
        const QString pdf = QString::fromStdString(tmp.Path("report.pdf"));
        QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(kept), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("aaaa")) && text.contains(QChar(0x2026)),
                 qPrintable(text));
    }

    // Enter typed in a choice or a field leaves the window open: none of its buttons is the
    // default. Space on Close, and its access letter, still close it.
    void enterInAFieldKeepsTheWindowOpen() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        test::ShowActive(dlg);
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(&dlg, Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.PupilBox()));
            QTest::keyClick(dlg.PupilBox(), key);
            QVERIFY(dlg.isVisible());
        }
        QTest::keyClick(&dlg, Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(dlg.ViewBox(), Qt::Key_Down);
        QTRY_VERIFY(dlg.Class()->isVisible());
        dlg.Class()->DaysBox()->setFocus();
        QTRY_VERIFY(dlg.Class()->DaysBox()->hasFocus());
        QTest::keyClick(dlg.Class()->DaysBox(), Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        auto* close = dlg.findChild<QPushButton*>(QStringLiteral("close"));
        QVERIFY(!close->isDefault());
        close->setFocus();
        QTRY_VERIFY(close->hasFocus());
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QTest::keyClick(close, Qt::Key_Space);
        QTRY_VERIFY(!dlg.isVisible());
        test::ShowActive(dlg);
        QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!dlg.isVisible());
    }

    // The pupil who has just drilled is shown first where the folder has their drills; a name
    // without drills falls back on whoever drilled last.
    void opensOnThePupilJustDrilled_data() {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not the last to drill") << "anna"
                                               << "anna";
        QTest::newRow("the last to drill") << "Anna"
                                           << "Anna";
        QTest::newRow("no drills in the folder") << "Carl"
                                                 << "Anna";
        QTest::newRow("nobody named") << ""
                                      << "Anna";
    }
    void opensOnThePupilJustDrilled() {
        QFETCH(QString, pupil);
        QFETCH(QString, shown);
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app, nullptr, pupil.toStdString());
        QVERIFY(test::WaitUntilRead(dlg));
        QCOMPARE(dlg.PupilBox()->currentText(), shown);
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("title"))->text().startsWith(shown + ','));
    }

    void titleCountsTheDrills() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        auto* title = dlg.findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(title->text(),
                 QStringLiteral("Anna, Multiplication: 4 drills, 2026-10-01 to 2026-10-22"));
        QTest::keyClick(dlg.PupilBox(), Qt::Key_Down);
        QCOMPARE(title->text(),
                 QStringLiteral("anna, Multiplication: 1 drill, 2026-10-02 to 2026-10-02"));
    }

    void noResultsFolderYet() {
        test::TempDir tmp;
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        QCOMPARE(dlg.PupilBox()->count(), 0);
        QVERIFY(dlg.Data().failures.empty());
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("failures"))
                    ->text()
                    .startsWith(QStringLiteral("No results logs in ")));
        QVERIFY(!dlg.Map()->CellAt(0).asked);
        test::DialogDriver driver([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        dlg.DoModal();
        QCOMPARE(driver.opened, 1);
    }

    void keyboardReachesEveryControl() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.OperationBox()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.Map()));
        // From 1 x 1 down six rows and right two columns: 7 x 3, whose history shows below.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(dlg.Map(), Qt::Key_Down);
        QTest::keyClick(dlg.Map(), Qt::Key_Right);
        QTest::keyClick(dlg.Map(), Qt::Key_Right);
        QCOMPARE(dlg.Map()->Current(), k7x3);
        QVERIFY(dlg.Details()->text().startsWith(QStringLiteral("7 x 3 = 21\nasked 4 times")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("save"));
        for (const char* next : {"print", "pdf", "close"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(next));
        }
        QTest::keyClick(&dlg, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.PupilBox()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    // Each fact reads as the cell shows it; the arrow keys move a screen reader's focus with the
    // map's own.
    void factsReadWithTheirMeaning() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        test::ShowActive(dlg);
        FactMapView* map = dlg.Map();
        const QStringList cells = test::SpokenChildren(map);
        QCOMPARE(cells.size(), 100);
        QCOMPARE(cells[0], QStringLiteral("1 x 1, not asked yet"));
        QCOMPARE(cells[k7x1], QStringLiteral("7 x 1, median 0.8 seconds, fluent"));
        QCOMPARE(cells[k7x8], QStringLiteral("7 x 8, median 5.0 seconds, wrong once"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(map);
        QCOMPARE(iface->role(), QAccessible::List);
        map->setFocus();
        QTRY_VERIFY(map->hasFocus());
        map->SetCurrent(k7x3);
        QAccessibleInterface* focus = iface->focusChild();
        QVERIFY(focus);
        QCOMPARE(iface->indexOfChild(focus), k7x3);
        QVERIFY(focus->state().focused && focus->state().selected);
        QCOMPARE(focus->role(), QAccessible::ListItem);
        QVERIFY(map->rect().contains(map->mapFromGlobal(focus->rect().center())));
        QCOMPARE(iface->childAt(focus->rect().center().x(), focus->rect().center().y()), focus);
    }

    void savesThePictureAsPng() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QString path = QString::fromStdString(f.tmp.Path("anna.png"));
        test::DialogDriver driver([&](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QVERIFY(name->text().endsWith(QStringLiteral("Anna M progress.png")));
            name->clear();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::keyClick(&dlg, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(driver.opened, 1); // a mnemonic clicks its button a moment later
        QImage saved;
        QVERIFY(saved.load(path, "PNG"));
        QCOMPARE(saved.size(), dlg.Picture().size());
        QVERIFY(saved.width() > dlg.Map()->width());
    }

    // The window opens on a count and a bar while the folder is read; Esc closes it at once and
    // the reading stops at its next file.
    void showsTheReadingAndEscStopsIt() {
        HeldWindow window;
        ProgressDlg& dlg = window.dlg;
        HeldReading& held = window.held;
        QTRY_VERIFY(held.Held());
        QVERIFY(dlg.Reading());
        QTRY_VERIFY2(dlg.ReadingCount()->text().endsWith(QStringLiteral(" of 1500 logs read")),
                     qPrintable(dlg.ReadingCount()->text()));
        QVERIFY(dlg.ReadingBar()->isVisible() && dlg.ReadingCount()->isVisible());
        QCOMPARE(dlg.ReadingBar()->maximum(), kManyLogs);
        QVERIFY(dlg.ReadingBar()->value() > 0 && dlg.ReadingBar()->value() < kManyLogs);
        QCOMPARE(dlg.ReadingBar()->accessibleName(), QStringLiteral("Reading the results logs"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dlg.ReadingCount())->text(QAccessible::Name),
                 dlg.ReadingCount()->text());
        // Nothing to choose yet, no empty map shown, and no word of a folder without logs.
        QVERIFY(!dlg.PupilBox()->isEnabled() && !dlg.OperationBox()->isEnabled());
        QVERIFY(!dlg.Map()->isVisible());
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("failures"))->isVisible());
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("print"))->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dlg.isVisible()); // while the reading is still held
        held.Release();
        QVERIFY(test::WaitUntilRead(dlg));
        const auto [done, total] = held.Last();
        QCOMPARE(total, size_t(kManyLogs));
        QVERIFY2(done < total, qPrintable(QString::number(done)));
        QVERIFY(dlg.Data().drills.empty());
    }

    // A window that goes while its reading is held goes without waiting for it (were it to
    // wait, this test would never end); the reading then stops and reports its last count.
    void closingDoesNotWaitForTheReading() {
        test::TempDir tmp;
        WriteManyLogs(tmp);
        HeldReading held;
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        auto dlg = std::make_unique<ProgressDlg>(app);
        test::ShowActive(*dlg);
        QTRY_VERIFY(held.Held());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        dlg.reset();
        const int before = held.Calls();
        held.Release();
        QTRY_VERIFY(held.Calls() > before); // the count at the reading's end: nothing follows it
        const auto [done, total] = held.Last();
        QCOMPARE(total, size_t(kManyLogs));
        QVERIFY2(done < total, qPrintable(QString::number(done)));
    }

    // When the reading ends the window is as it would have been read at once, and a screen
    // reader hears that it has ended.
    void fillsInWhenTheReadingEnds() {
        HeldWindow window;
        ProgressDlg& dlg = window.dlg;
        HeldReading& held = window.held;
        QTRY_VERIFY(held.Held());
        auto* announcer = dlg.findChild<Announcer*>(QStringLiteral("announcer"));
        QVERIFY(announcer && announcer->Text().isEmpty());
        held.Release();
        QVERIFY(test::WaitUntilRead(dlg));
        QTRY_VERIFY(dlg.Map()->isVisible());
        QVERIFY(!dlg.ReadingBar()->isVisible());
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("failures"))->isVisible());
        QCOMPARE(dlg.Data().drills.size(), size_t(kManyLogs));
        QCOMPARE(dlg.PupilBox()->currentText(), QStringLiteral("Anna"));
        QVERIFY(dlg.PupilBox()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.PupilBox()));
        QVERIFY(dlg.Map()->CellAt(k7x3).asked);
        QVERIFY(dlg.Map()->CellAt(k7x3).history.contains(QStringLiteral("asked 1500 times")));
        QCOMPARE(announcer->Text(), QStringLiteral("1500 of 1500 logs read"));
        QVERIFY(announcer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(),
                 QAccessible::Notification);
    }

    // A reading that fails as a whole (no memory) says so where the failures are said.
    void aFailedReadingIsSaid() {
        test::TempDir tmp;
        WriteManyLogs(tmp);
        ProgressDlg::SetReadingHook([](size_t done, size_t) {
            if (done > 0)
                throw std::bad_alloc();
        });
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        const bool read = test::WaitUntilRead(dlg);
        ProgressDlg::SetReadingHook({});
        QVERIFY(read);
        QVERIFY(dlg.Data().drills.empty());
        auto* failures = dlg.findChild<QLabel*>(QStringLiteral("failures"));
        // The folder is not a file, and an exception's name says nothing to a teacher.
        QCOMPARE(failures->text(),
                 QStringLiteral("The results folder could not be read: not enough memory."));
        QVERIFY(failures->isVisibleTo(&dlg));
        QCOMPARE(dlg.PupilBox()->count(), 0);
    }

    // Through the Display menu during a drill: the drill window repaints and its clock runs on
    // while the progress window reads.
    void opensFromTheDrillWindowWhileItsClockRuns() {
        Folder f;
        FakeClock clock{1000};
        AppState app{f.tmp.Dir(), "MSelected", 1, 1};
        DisplayWindows windows(app);
        CDrillDlg drill(app, windows, Layout::Wide, &clock);
        drill.OnInitDialog();
        drill.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        auto* answer = drill.findChild<QLineEdit*>(QStringLiteral("answer"));
        QTest::keyClicks(answer, QStringLiteral("pupil"));
        QTest::keyClick(answer, Qt::Key_Return);
        const int current = drill.Logic().m_nCurrent;
        WriteManyLogs(f.tmp);
        HeldReading held;
        struct PaintSeen : QObject {
            bool eventFilter(QObject*, QEvent* e) override {
                seen = seen || e->type() == QEvent::Paint;
                return false;
            }
            bool seen = false;
        } paint;
        answer->installEventFilter(&paint);
        QString pupil;
        test::DialogDriver driver([&](QDialog& d) {
            const ReleaseOnExit release{held};
            auto& progress = static_cast<ProgressDlg&>(d);
            QVERIFY(QTest::qWaitFor([&] { return held.Held(); }, 10000));
            QVERIFY(progress.Reading());
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return progress.ReadingCount()->text().endsWith(QStringLiteral(" logs read"));
                },
                5000));
            paint.seen = false;
            answer->update();
            QVERIFY(QTest::qWaitFor([&] { return paint.seen; }, 5000));
            clock.Advance(4000); // looking at the count, then at the map
            held.Release();
            QVERIFY(test::WaitUntilRead(progress));
            pupil = d.findChild<QComboBox*>(QStringLiteral("pupil"))->currentText();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The fourth item, after the template's three.
        const QList<QAction*> items = drill.DisplayMenu()->actions();
        QCOMPARE(items[3]->text(), QStringLiteral("Pr&ogress..."));
        QCOMPARE(items[2]->text(), QStringLiteral("&Saved Results..."));
        QVERIFY(test::PickFromMenuBar(drill.findChild<QMenuBar*>(), drill.DisplayMenu(), items[3]));
        QTRY_COMPARE(driver.opened, 1);
        QCOMPARE(pupil, QStringLiteral("Anna"));
        clock.Advance(500);
        QTest::keyClicks(answer, QString::number(drill.Logic().m_nExpected));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(drill.Logic().m_aAnswers[size_t(current)].m_dwTime, 4501u);
    }
};

QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
