/*
 * Runs the top ten dialog on real score files in temporary folders and checks what a pupil sees,
 * hears and can do there. A test puts its scores in place first, then sets up a DialogDriver,
 * whose callback gets the open dialog, and only then calls DoModal. The callback copies texts,
 * focus and selection into locals, which are mostly compared after the dialog has closed. Messages
 * are caught as text by a MessageRecorder or as a box by a RealMessageBox.
 */
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "halloffame/TopTen.h"
#include "halloffamewindow/HallOfFameDlg.h"
#include "platform/Numerals.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/DialogUnits.h"

using namespace pelmora;

// A device that fails: while set, reads of the file with this inode report an I/O error. This
// read() stands in for the C library's for every caller in the test program.
static ino_t g_failingInode = 0;

// A descriptor is all that read() is given, so the file is recognised by the inode that fstat
// reports, however it was opened. Writes do not pass through here, so a test can still store its
// scores.
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    struct stat st {};
    if (g_failingInode != 0 && ::fstat(fd, &st) == 0 && st.st_ino == g_failingInode) {
        errno = EIO;
        return -1;
    }
    // The system call is made directly, as calling read() here would enter this function again
    // without end. syscall() reports a failure the same way, with -1 and errno.
    return ::syscall(SYS_read, fd, buffer, size);
}

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the test of
// the same name. Scores are thousandths of a second, so 3000 shows as 3.000, and a lower one ranks
// higher.
class HallOfFameDialogTest : public QObject {
    Q_OBJECT

    // Opens the dialog at the end of a drill over stored scores and returns its lines.
    struct Shown {
        QStringList lines;
        QStringList spoken;
        QString description;
        // -2 remains only if the driver's callback did not run, -1 stands for a list with nothing
        // selected, and from 0 on it is the row.
        int selected = -2;
        bool okFocused = false;
        std::vector<std::string> messages;
    };
    // Stores the given scores as "old", then opens the dialog for "new"; a score of 0 means that
    // there is none to place, only a list to show. Without the folder the list can be neither read
    // nor created.
    static Shown Show(const std::vector<int32_t>& stored, int32_t score, bool makeFolder = true) {
        test::TempDir tmp;
        if (makeFolder)
            std::filesystem::create_directory(tmp.Path("results"));
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        for (const int32_t s : stored)
            UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "old", s);
        test::MessageRecorder recorder;
        Shown shown;
        // DoModal returns only when the dialog closes, so the list has to be looked at from this
        // callback, while it is open.
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                shown.lines << list->item(i)->text();
            shown.spoken = test::SpokenChildren(list);
            shown.description = dialog.accessibleDescription();
            shown.selected = list->selectedItems().isEmpty() ? -1 : list->currentRow();
            shown.okFocused =
                QApplication::focusWidget() == dialog.findChild<QPushButton*>(QStringLiteral("ok"));
            // On a failure QCOMPARE returns from the lambda only, not from the test; standing
            // last, it leaves shown already filled.
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Top Ten Best times"));
        });
        CHallOfFameDlg dlg(app, "new", score);
        dlg.DoModal();
        shown.messages = recorder.messages;
        return shown;
    }

private slots:
    void placesAndSelectsTheNewEntry() {
        Shown s = Show({1000, 2000, 4000, 5000, 6000}, 3000);
        QCOMPARE(s.lines.size(), 6);
        QCOMPARE(s.lines[2], QStringLiteral("new = 3.000"));
        QCOMPARE(s.selected, 2);
        QVERIFY(s.okFocused);

        // The list is full and 10001 is slower than its last time, 10000: it stays at ten lines
        // and nothing is selected.
        s = Show({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}, 10001);
        QCOMPARE(s.lines.size(), 10);
        QCOMPARE(s.selected, -1);

        s = Show({1000, 2000}, 95042);
        QCOMPARE(s.lines, (QStringList{"old = 1.000", "old = 2.000", "new = 95.042"}));
        QCOMPARE(s.selected, 2);
        // The folder is there but no list has been written yet: that is an empty list, not an
        // error, so no message may come.
        s = Show({}, 12045);
        QCOMPARE(s.lines, QStringList{"new = 12.045"});
        QVERIFY(s.messages.empty());
    }

    // The times in the numerals of the settings, with their decimal separator; the names keep
    // their own digits, a screen reader hears the language's numbers, and the file is as it is
    // with 0-9.
    void timesInTheNumeralsOfTheSettings_data() {
        QTest::addColumn<int>("numerals");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("western") << int(Numerals::Western)
                                 << QStringList{"Ali 2 = 7.000", "new = 12.045", "Ali 2 = 95.042"};
        QTest::newRow("arabic-indic")
            << int(Numerals::ArabicIndic)
            << QStringList{"Ali 2 = ٧٫٠٠٠", "new = ١٢٫٠٤٥", "Ali 2 = ٩٥٫٠٤٢"};
        QTest::newRow("persian") << int(Numerals::Persian)
                                 << QStringList{"Ali 2 = ۷٫۰۰۰", "new = ۱۲٫۰۴۵", "Ali 2 = ۹۵٫۰۴۲"};
    }
    void timesInTheNumeralsOfTheSettings() {
        QFETCH(int, numerals);
        QFETCH(QStringList, lines);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        for (const int32_t s : {7000, 95042})
            UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Ali 2", s);
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        app.m_numerals = Numerals(numerals);
        QStringList shown, spoken;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            spoken = test::SpokenChildren(list);
        });
        test::MessageRecorder messages;
        CHallOfFameDlg(app, "new", 12045).DoModal();
        QCOMPARE(shown, lines);
        QCOMPARE(spoken, (QStringList{"1. Ali 2, 7.000 seconds", "2. new, 12.045 seconds",
                                      "3. Ali 2, 95.042 seconds"}));
        // The same three scores go into a second folder without any dialog or numerals setting.
        // 12045 comes last here too, as the dialog added it to a list of two, so equal bytes mean
        // that the setting did not reach the file.
        test::TempDir western;
        std::filesystem::create_directory(western.Path("results"));
        for (const auto& [score, name] : std::vector<std::pair<int32_t, std::string>>{
                 {7000, "Ali 2"}, {95042, "Ali 2"}, {12045, "new"}})
            UpdateTopTen(ResultsFolder(western.Dir()), 'M', 0x3FF, name, score);
        QCOMPARE(test::ReadAll(HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF)),
                 test::ReadAll(HallOfFamePath(ResultsFolder(western.Dir()), 'M', 0x3FF)));
        QVERIFY(messages.messages.empty());
    }

    // A screen reader reads place, name and seconds, not "new equals 3.000".
    void linesReadWithTheirMeaning() {
        const Shown s = Show({1000, 2000}, 3000);
        QCOMPARE(s.spoken, (QStringList{"1. old, 1.000 seconds", "2. old, 2.000 seconds",
                                        "3. new, 3.000 seconds"}));
        // The window, opening with the focus on OK, tells the pupil's own line.
        QCOMPARE(s.description, QStringLiteral("3. new, 3.000 seconds"));
    }

    // From the keyboard alone: Tab to the list, the arrow keys through its lines, Tab back to
    // OK, and Enter or Esc closes.
    void completeFromTheKeyboard_data() {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void completeFromTheKeyboard() {
        QFETCH(int, closeKey);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        for (const int32_t s : {1000, 2000, 3000})
            UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "old", s);
        bool walked = false;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
            // Two steps down end on row 2 only if the walk began on row 0, so the list must start
            // from its first line when it gets the focus.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentRow(), 2);
            QTest::keyClick(list, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok"));
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(closeKey));
            // Reached only if the comparisons above held, as a failing one returns from the
            // lambda; walked then stays false.
            walked = !dialog.isVisible();
        });
        CHallOfFameDlg dlg(app, "new", 0);
        dlg.DoModal();
        QVERIFY(walked);
    }

    // Without a score to place, the dialog only shows the list: no line for "new" and no
    // selection. Without the folder it still opens, empty, with a single message.
    void displayOnlyAndMissingFolder() {
        Shown s = Show({7000}, 0);
        QCOMPARE(s.lines, QStringList{"old = 7.000"});
        QCOMPARE(s.selected, -1);
        s = Show({}, 0, /*makeFolder=*/false);
        QVERIFY(s.lines.isEmpty());
        QCOMPARE(s.messages.size(), size_t(1));
        // Only the end is compared, as the temporary folder differs from run to run. The file's
        // name holds the operation letter and the tables in hexadecimal: 'M' and 0x3FF give
        // Mtables3ff.dat.
        QVERIFY(s.messages[0].ends_with("results/Mtables3ff.dat contains an invalid path."));
    }

    void aLongLineKeepsItsScore_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown"); // "..." for "the name shortened"
        QTest::newRow("fits") << "Ben = 26.500" << 400 << "Ben = 26.500";
        QTest::newRow("name shortened")
            << "pupil two with a long name = 64.090" << 150 << "... = 64.090";
        // Without room for any name even the ellipsis goes, but the score stays whole, so this
        // line may be wider than the 10 pixels asked for; the test checks the width of the
        // shortened rows only.
        QTest::newRow("no room for any name") << "pupil two = 64.090" << 10 << " = 64.090";
        // The score starts at the last " = ", so "Ann = Bob Carlsson" is all name and may be cut,
        // while " = 1.000" may not.
        QTest::newRow("a name holding ' = '")
            << "Ann = Bob Carlsson = 1.000" << 160 << "... = 1.000";
        QTest::newRow("Arabic-Indic, name shortened")
            << QStringLiteral("pupil two with a long name = ٦٤٫٠٩٠") << 150
            << QStringLiteral("... = ٦٤٫٠٩٠");
        QTest::newRow("Persian, fits")
            << QStringLiteral("Ben = ۲۶٫۵۰۰") << 400 << QStringLiteral("Ben = ۲۶٫۵۰۰");
    }
    void aLongLineKeepsItsScore() {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QString, shown);
        const QFontMetrics metrics(TemplateFont(14));
        const QString fitted = FitTopTenLine(line, metrics, width);
        // How much of the name fits depends on the font's measures, so its length is left open.
        // mid(3) drops the three dots: "... = 64.090" asks for a line that ends in " = 64.090".
        if (shown.startsWith(QLatin1String("..."))) {
            QVERIFY2(fitted.endsWith(shown.mid(3)), qPrintable(fitted));
            QVERIFY2(fitted.contains(QChar(0x2026)), qPrintable(fitted));
            QVERIFY(line.startsWith(fitted.left(fitted.indexOf(QChar(0x2026)))));
            QVERIFY(metrics.horizontalAdvance(fitted) <= width);
        } else {
            QCOMPARE(fitted, shown);
        }
    }

    // Wide lines scroll neither way; the dialog shows them fitted (see FitTopTenLine).
    void noHorizontalScrollBar() {
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "pupil two with a very long name indeed",
                     64090);
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        // It starts as true, so a callback that did not run fails the test instead of passing it.
        bool scrollBar = true;
        int lines = 0;
        test::DialogDriver driver([&](QDialog& d) {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("list"));
            lines = list->count();
            scrollBar = list->horizontalScrollBar()->isVisible();
        });
        CHallOfFameDlg(app, "", 0).DoModal();
        QCOMPARE(driver.opened, 1);
        QCOMPARE(lines, 1);
        QVERIFY(!scrollBar);
    }

    // The device failing while the list is read: its text with the stop icon, then the dialog.
    // The other errors keep the warning icon.
    void deviceErrorShowsTheStopIcon() {
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "old", 7000);
        const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
        struct stat st {};
        QCOMPARE(::stat(path.c_str(), &st), 0);
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        test::RealMessageBox box([&](QMessageBox& b) {
            icon = b.icon();
            text = b.text();
        });
        test::DialogDriver driver;
        // The failure is on for this one dialog only, as storing the score had to succeed before.
        // It is cleared before the first comparison, since a failing one returns from the test and
        // would leave the device broken for later tests.
        g_failingInode = st.st_ino;
        CHallOfFameDlg(app, "new", 5000).DoModal();
        g_failingInode = 0;
        QCOMPARE(box.shown, 1);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(text, QString::fromStdString("A hardware I/O error was reported while accessing " +
                                              path + "."));
        QCOMPARE(driver.opened, 1);

        // A folder that does not exist is an error of another kind: the same variable must change
        // from Critical to Warning.
        test::RealMessageBox missing([&](QMessageBox& b) { icon = b.icon(); });
        AppState noFolder{tmp.Path("none/"), "MSelected", 0x3FF, 1};
        CHallOfFameDlg(noFolder, "", 0).DoModal();
        QCOMPARE(missing.shown, 1);
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // A name read from a crafted list stays on its line: a line feed in it cannot forge an entry.
    // And a message naming a path shows it as text, markup and all.
    void fileTextIsShownAsPlainText() {
        test::TempDir tmp;
        const std::string folder = tmp.Path("<b>results");
        std::filesystem::create_directory(folder);
        // The list is encoded and written directly, so that the names come from the file with a
        // line feed and an escape character in them.
        test::WriteAll(HallOfFamePath(folder, 'M', 0x3FF),
                       EncodeTopTen({{7000, "Chloe\nTop = 0.001"}, {9000, "Ben\x1b[2J"}}));
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        app.m_resultsFolder = folder;
        QStringList lines;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
        });
        CHallOfFameDlg(app, "", 0).DoModal();
        // A control character is shown by its picture, at its code plus 0x2400: line feed 0x0a
        // becomes U+240A, escape 0x1b becomes U+241B. "Top = 0.001" stays part of the name, with
        // the real time 7.000 after it.
        QCOMPARE(lines, (QStringList{QStringLiteral("Chloe\u240aTop = 0.001 = 7.000"),
                                     QStringLiteral("Ben\u241b[2J = 9.000")}));

        // AutoText would let Qt guess from the text whether it is markup, and a path with tags
        // could then lose them on screen. Starting from it, the test passes only if the box used
        // PlainText.
        Qt::TextFormat format = Qt::AutoText;
        QString text;
        test::RealMessageBox box([&](QMessageBox& b) {
            format = b.textFormat();
            text = b.text();
        });
        AppState missing{tmp.Dir(), "MSelected", 0x3FF, 1};
        missing.m_resultsFolder = folder + "/<h1>none";
        CHallOfFameDlg(missing, "", 0).DoModal();
        QCOMPARE(box.shown, 1);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(text.contains(QStringLiteral("<h1>none")));
    }

    // A list that may be read but not written (here made immutable, which even root must
    // respect): the end of a drill shows it with the new score placed and marked unsaved.
    void aListThatCannotBeWrittenShowsTheScoreUnsaved() {
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "old", 7000);
        const std::string path = HallOfFamePath(ResultsFolder(tmp.Dir()), 'M', 0x3FF);
        // A result other than 0 means that the flag was not set, and the rest would prove nothing.
        if (std::system(("chattr +i '" + path + "' 2>/dev/null").c_str()) != 0)
            QSKIP("chattr +i is not possible here (needs root and a file system with it)");
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        test::MessageRecorder messages;
        QStringList lines, spoken;
        int selected = -1;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            spoken = test::SpokenChildren(list);
            selected = list->currentRow();
        });
        // The flag is taken off straight after the dialog, before a comparison can return from the
        // test: an immutable file cannot be deleted with its folder.
        CHallOfFameDlg(app, "new", 5000).DoModal();
        (void)std::system(("chattr -i '" + path + "'").c_str());
        QCOMPARE(messages.messages, std::vector<std::string>{"Access to " + path + " was denied."});
        QCOMPARE(lines, (QStringList{QStringLiteral("new = 5.000  (not saved)"),
                                     QStringLiteral("old = 7.000")}));
        QCOMPARE(spoken.value(0), QStringLiteral("1. new, 5.000 seconds, not saved"));
        QCOMPARE(selected, 0);
        // The file is read again to show that the new score is in the dialog only.
        QCOMPARE(ReadTopTenFile(path).entries, (std::vector<TopTenEntry>{{7000, "old"}}));
    }
};

QTEST_MAIN(HallOfFameDialogTest)
#include "HallOfFameDialogTest.moc"
