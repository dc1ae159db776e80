#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSettings>
#include <QSizeGrip>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "browser/ResultsFileDlg.h"
#include "platform/File.h"
#include "results/ResultsLog.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"

using namespace pelmora;

namespace {

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Table 3 under multiplication: nine answers of 1 s and 3 x 7 in 10 s.
AnswerRecords WorkedExample() {
    AnswerRecords r{};
    for (size_t p = 20; p < 30; ++p)
        r[p].m_dwTime = p == 26 ? 10000 : 1000;
    return r;
}

QString Write(const test::TempDir& tmp, const std::string& name, std::vector<uint8_t> bytes) {
    test::WriteAll(tmp.Path(name), bytes);
    return QString::fromStdString(tmp.Path(name));
}

QModelIndex FindRow(QListView* view, const QString& name) {
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

class ResultsBrowserTest : public QObject {
    Q_OBJECT

    struct Browser {
        Browser() {
            dlg.setDirectory(QString::fromStdString(tmp.Dir()));
            test::ShowActive(dlg);
        }
        QStringList Wrong() { return Lines(dlg.WrongList()); }
        QStringList Slow() { return Lines(dlg.SlowList()); }
        QString Average() { return dlg.AverageText()->text(); }
        QString StdDev() { return dlg.StdDevText()->text(); }
        bool PanelShown() { return dlg.Panel()->isVisible(); }
        test::TempDir tmp;
        CResultsFileDlg dlg;
    };

    // Qt's settings look here for the whole run: nothing may appear in it.
    test::TempDir m_config;

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_config.Path("config")));
    }

    void opensWithAnEmptyPanelBelowTheStandardControls() {
        Browser b;
        QCOMPARE(b.dlg.windowTitle(), QStringLiteral("Click on files to display results"));
        QVERIFY(b.PanelShown());
        QVERIFY(b.Wrong().isEmpty() && b.Slow().isEmpty());
        QVERIFY(b.Average().isEmpty() && b.StdDev().isEmpty());
        // Nothing of the standard dialog lies below the panel's top edge.
        const int panelTop = b.dlg.Panel()->mapTo(&b.dlg, QPoint(0, 0)).y();
        for (QWidget* child : b.dlg.findChildren<QWidget*>()) {
            if (!child->isVisible() || child == b.dlg.Panel() || child->parentWidget() != &b.dlg ||
                qobject_cast<QSizeGrip*>(child))
                continue;
            QVERIFY2(child->geometry().bottom() < panelTop, qPrintable(child->objectName()));
        }
    }

    void selectingALogFillsThePanel() {
        Browser b;
        const QString log =
            Write(b.tmp, "20020305 090703 M pupil", EncodeResultsLog(WorkedExample(), 1));
        // Click the file in the dialog's own list, as a user does.
        auto* view = b.dlg.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        QModelIndex index;
        QTRY_VERIFY((index = FindRow(view, QStringLiteral("20020305 090703 M pupil"))).isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTRY_COMPARE(b.Slow(), QStringList{QStringLiteral("3 x 7 = 21    2.840 sigma")});
        QVERIFY(b.Wrong().isEmpty());
        QCOMPARE(b.Average(), QStringLiteral("1.900000"));
        QCOMPARE(b.StdDev(), QStringLiteral("2.846050"));
    }

    // Practice rounds keep their logs in the practice folder inside the results folder: the
    // browser lists the folder beside the logs, and a round opens in it as any log does.
    void aPracticeRoundOpensInItsFolder() {
        Browser b;
        std::filesystem::create_directory(b.tmp.Path("practice"));
        Write(b.tmp, "practice/20020305 090703 M pupil", EncodeResultsLog(WorkedExample(), 1));
        auto* view = b.dlg.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        QModelIndex index;
        QTRY_VERIFY((index = FindRow(view, QStringLiteral("practice"))).isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTRY_VERIFY((index = FindRow(view, QStringLiteral("20020305 090703 M pupil"))).isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTRY_COMPARE(b.Slow(), QStringList{QStringLiteral("3 x 7 = 21    2.840 sigma")});
        QCOMPARE(b.Average(), QStringLiteral("1.900000"));
    }

    // A screen reader reads what a line means, and each figure with its caption.
    void linesAndFiguresReadWithTheirMeaning() {
        Browser b;
        AnswerRecords r = WorkedExample();
        r[23].m_nWrong = 11; // 3 x 4, answered 11
        b.dlg.OnFileNameChange(Write(b.tmp, "20020305 090703 M pupil", EncodeResultsLog(r, 1)));
        QCOMPARE(test::SpokenChildren(b.dlg.WrongList()),
                 QStringList{QStringLiteral("3 x 4 = 12, wrong: answered 11")});
        const QStringList slow = test::SpokenChildren(b.dlg.SlowList());
        QCOMPARE(slow.size(), 1);
        QVERIFY2(slow[0].startsWith(QStringLiteral("3 x 7 = 21, slow: ")) &&
                     slow[0].endsWith(QStringLiteral(" standard deviations slower than the mean")),
                 qPrintable(slow[0]));
        QAccessibleInterface* average = QAccessible::queryAccessibleInterface(b.dlg.AverageText());
        QCOMPARE(average->text(QAccessible::Name), b.Average());
        QCOMPARE(average->text(QAccessible::Description),
                 QStringLiteral("Average Speed (seconds) per Problem:"));
    }

    void temporaryFilesOfAWriteAreNotListed() {
        Browser b;
        // What a writer killed in the middle leaves beside the logs: a hidden file.
        Write(b.tmp, std::string(kTemporaryPrefix) + "1a2b-0-3c4d", {1, 2, 3});
        Write(b.tmp, "20020305 090703 M pupil", EncodeResultsLog(WorkedExample(), 1));
        auto* view = b.dlg.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        QTRY_VERIFY(FindRow(view, QStringLiteral("20020305 090703 M pupil")).isValid());
        QCOMPARE(view->model()->rowCount(view->rootIndex()), 1);
    }

    void statesOfThePanel() {
        test::MessageRecorder messages;
        Browser b;
        auto records = WorkedExample();
        records[21].m_nWrong = 0;  // wrong answer 0
        records[26].m_nWrong = 24; // wrong and slow: wrong list only
        const QString log = Write(b.tmp, "log", EncodeResultsLog(records, 1));
        const QStringList wrong = {"3 x 2 = 6     not 0", "3 x 7 = 21     not 24"};
        b.dlg.OnFileNameChange(log);
        QCOMPARE(b.Wrong(), wrong);
        QVERIFY(b.Slow().isEmpty());
        const QString average = b.Average();
        QCOMPARE(average, QStringLiteral("1.900000"));

        // Unopenable: lists emptied, panel and texts kept.
        b.dlg.OnFileNameChange(QString::fromStdString(b.tmp.Path("missing")));
        QVERIFY(b.Wrong().isEmpty());
        QVERIFY(b.PanelShown());
        QCOMPARE(b.Average(), average);
        b.dlg.OnFileNameChange(QString::fromStdString(b.tmp.Dir()));
        QVERIFY(b.PanelShown());
        b.dlg.OnFileNameChange(log);
        const ScopedLockWait shortWait(std::chrono::milliseconds(50)); // the wait is not under test
        const int fd = ::open(log.toLocal8Bit().constData(), O_RDONLY);
        QCOMPARE(::flock(fd, LOCK_EX), 0); // another copy holds it
        b.dlg.OnFileNameChange(log);
        QVERIFY(b.Wrong().isEmpty());
        QVERIFY(b.PanelShown());
        ::close(fd);

        // A text file hides the panel; the log shows it again with the same lines.
        const QString text = Write(b.tmp, "notes.txt", test::Ascii("These are my notes.\n"));
        b.dlg.OnFileNameChange(text);
        QVERIFY(!b.PanelShown());
        b.dlg.OnFileNameChange(log);
        QVERIFY(b.PanelShown());
        QCOMPARE(b.Wrong(), wrong);

        // Truncated inside its records: hidden, silently.
        auto bytes = EncodeResultsLog(records, 1);
        bytes.resize(700);
        b.dlg.OnFileNameChange(Write(b.tmp, "cut", bytes));
        QVERIFY(!b.PanelShown());
        b.dlg.OnFileNameChange(log);

        // Version 0: lists empty, panel and texts as they were.
        ArchiveWriter v0;
        v0 << kResultsLogSignature << uint16_t{0};
        b.dlg.OnFileNameChange(Write(b.tmp, "v0", v0.Bytes()));
        QVERIFY(b.PanelShown());
        QVERIFY(b.Wrong().isEmpty());
        QCOMPARE(b.Average(), average);

        // An operation the program does not know: no results log.
        auto op7 = EncodeResultsLog(records, 1);
        op7[kResultsLogSize - 2] = 7;
        b.dlg.OnFileNameChange(Write(b.tmp, "op7", op7));
        QVERIFY(!b.PanelShown());
        QVERIFY(messages.messages.empty());
    }

    void versionsAndOperations() {
        Browser b;
        // Version 1, 100 records, no operation word: multiplication.
        ArchiveWriter v1;
        v1 << kResultsLogSignature << uint16_t{1} << uint16_t{100};
        AnswerRecords records{};
        records[37].m_nWrong = 30;
        for (const auto& r : records)
            r.Serialize(v1);
        b.dlg.OnFileNameChange(Write(b.tmp, "v1", v1.Bytes()));
        QCOMPARE(b.Wrong(), QStringList{"4 x 8 = 32     not 30"});
        // Version 2 with operation 0: sums.
        b.dlg.OnFileNameChange(Write(b.tmp, "add", EncodeResultsLog(records, 0)));
        QCOMPARE(b.Wrong(), QStringList{"4 + 8 = 12     not 30"});
        // A shorter log after a longer one shows only its own answers.
        ArchiveWriter shortLog;
        shortLog << kResultsLogSignature << uint16_t{2} << uint16_t{1};
        CAnswerInfo first;
        first.m_nWrong = 5;
        first.Serialize(shortLog);
        shortLog << uint16_t{1};
        b.dlg.OnFileNameChange(Write(b.tmp, "short", shortLog.Bytes()));
        QCOMPARE(b.Wrong(), QStringList{"1 x 1 = 1     not 5"});
        // Sorted as text: table 10 before table 2.
        AnswerRecords two{};
        two[10].m_nWrong = 1;
        two[95].m_nWrong = 2;
        b.dlg.OnFileNameChange(Write(b.tmp, "sorted", EncodeResultsLog(two, 1)));
        QCOMPARE(b.Wrong(), (QStringList{"10 x 6 = 60     not 2", "2 x 1 = 2     not 1"}));
    }

    void mnemonicsMoveTheFocusToTheLists() {
        Browser b;
        QTest::keyClick(&b.dlg, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b.dlg.SlowList()));
        QTest::keyClick(&b.dlg, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b.dlg.WrongList()));
    }

    // From the keyboard alone: a log chosen in the file list with the arrow keys fills the panel,
    // Tab goes on through the panel's lists and Esc closes the browser.
    void completeFromTheKeyboard() {
        Browser b;
        Write(b.tmp, "20020305 090703 M pupil", EncodeResultsLog(WorkedExample(), 1));
        auto* view = b.dlg.findChild<QListView*>(QStringLiteral("listView"));
        QTRY_VERIFY(FindRow(view, QStringLiteral("20020305 090703 M pupil")).isValid());
        // The file name box has the focus first; Tab leads to the file list.
        QAbstractItemView* files = view;
        if (!files->isVisible()) // the detail view is the platform's default
            files = b.dlg.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        for (int i = 0; i < 30 && !files->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(files->hasFocus());
        QTest::keyClick(files, Qt::Key_End);
        QTest::keyClick(files, Qt::Key_Home);
        QTRY_COMPARE(b.Slow(), QStringList{QStringLiteral("3 x 7 = 21    2.840 sigma")});
        QList<QWidget*> reached;
        for (int i = 0; i < 30 && !reached.contains(b.dlg.SlowList()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QVERIFY(reached.contains(b.dlg.WrongList()));
        QVERIFY(reached.contains(b.dlg.SlowList()));
        QTest::keyClick(b.dlg.SlowList(), Qt::Key_Down);
        QCOMPARE(b.dlg.SlowList()->currentRow(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!b.dlg.isVisible());
    }

    void missingFolderOpensWithAnEmptyPanel() {
        test::TempDir tmp;
        CResultsFileDlg dlg;
        dlg.setDirectory(QString::fromStdString(tmp.Path("results")));
        test::DialogDriver driver([](QDialog& d) {
            auto& browser = static_cast<CResultsFileDlg&>(d);
            QVERIFY(browser.Panel()->isVisible());
            QCOMPARE(browser.WrongList()->count(), 0);
            QCOMPARE(browser.SlowList()->count(), 0);
            QCOMPARE(browser.AverageText()->text(), QString());
            QCOMPARE(browser.StdDevText()->text(), QString());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        dlg.DoModal();
        QCOMPARE(driver.opened, 1);
        QVERIFY(!dlg.isVisible());
    }

    // The panel hides and shows in its own place: the file list keeps its size and rows.
    void hiddenPanelKeepsItsSpace() {
        Browser b;
        const QString log = Write(b.tmp, "log", EncodeResultsLog(WorkedExample(), 1));
        const QString text = Write(b.tmp, "notes.txt", test::Ascii("These are my notes.\n"));
        // The list or the detail view, whichever the dialog shows.
        QAbstractItemView* view = b.dlg.findChild<QAbstractItemView*>(
            b.dlg.viewMode() == QFileDialog::Detail ? QStringLiteral("treeView")
                                                    : QStringLiteral("listView"));
        QVERIFY(view && view->isVisible());
        b.dlg.OnFileNameChange(log);
        QApplication::processEvents();
        const QRect list = view->geometry();
        const QRect panel = b.dlg.Panel()->geometry();
        const QSize dialog = b.dlg.size();
        b.dlg.OnFileNameChange(text);
        QVERIFY(!b.PanelShown());
        QApplication::processEvents();
        QCOMPARE(view->geometry(), list);
        QCOMPARE(b.dlg.size(), dialog);
        b.dlg.OnFileNameChange(log);
        QApplication::processEvents();
        QCOMPARE(view->geometry(), list);
        QCOMPARE(b.dlg.Panel()->geometry(), panel);
    }

    // Browsing, navigating and closing leave no file in the user's configuration.
    void writesNothing() {
        const std::string config = m_config.Path("config");
        const auto settingsFile = [] {
            return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("probe"))
                .fileName();
        };
        QVERIFY(settingsFile().startsWith(QString::fromStdString(config + "/")));
        const QString before = settingsFile();
        {
            Browser b;
            std::filesystem::create_directory(b.tmp.Path("sub"));
            Write(b.tmp, "sub/log", EncodeResultsLog(WorkedExample(), 1));
            b.dlg.setDirectory(QString::fromStdString(b.tmp.Path("sub")));
            b.dlg.setDirectory(QString::fromStdString(b.tmp.Dir()));
            b.dlg.OnFileNameChange(QString::fromStdString(b.tmp.Path("sub/log")));
            b.dlg.reject();
        }
        QVERIFY2(!std::filesystem::exists(config), config.c_str());
        QCOMPARE(settingsFile(), before); // Pelmora's own settings still go to their place
    }
};

QTEST_MAIN(ResultsBrowserTest)
#include "ResultsBrowserTest.moc"
