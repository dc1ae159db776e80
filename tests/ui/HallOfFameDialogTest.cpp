#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "../core/TempDir.h"
#include "UiSupport.h"
#include "halloffame/HallOfFameDlg.h"
#include "halloffame/TopTen.h"

using namespace pelmora;

class HallOfFameDialogTest : public QObject {
    Q_OBJECT

    // Opens the dialog at the end of a drill over stored scores and returns its lines.
    struct Shown {
        QStringList lines;
        int selected = -2;
        bool okFocused = false;
        std::vector<std::string> messages;
    };
    static Shown Show(const std::vector<int32_t>& stored, int32_t score, bool makeFolder = true) {
        test::TempDir tmp;
        if (makeFolder)
            std::filesystem::create_directory(tmp.Path("results"));
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        for (const int32_t s : stored)
            UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "old", s);
        test::MessageRecorder recorder;
        Shown shown;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                shown.lines << list->item(i)->text();
            shown.selected = list->selectedItems().isEmpty() ? -1 : list->currentRow();
            shown.okFocused =
                QApplication::focusWidget() == dialog.findChild<QPushButton*>(QStringLiteral("ok"));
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

        s = Show({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}, 10001);
        QCOMPARE(s.lines.size(), 10);
        QCOMPARE(s.selected, -1);

        s = Show({1000, 2000}, 95042);
        QCOMPARE(s.lines, (QStringList{"old = 1.000", "old = 2.000", "new = 95.042"}));
        QCOMPARE(s.selected, 2);
        s = Show({}, 12045);
        QCOMPARE(s.lines, QStringList{"new = 12.045"});
        QVERIFY(s.messages.empty());
    }

    void displayOnlyAndMissingFolder() {
        Shown s = Show({7000}, 0);
        QCOMPARE(s.lines, QStringList{"old = 7.000"});
        QCOMPARE(s.selected, -1);
        s = Show({}, 0, /*makeFolder=*/false);
        QVERIFY(s.lines.isEmpty());
        QCOMPARE(s.messages.size(), size_t(1));
        QVERIFY(s.messages[0].ends_with("results/Mtables3ff.dat contains an invalid path."));
    }
};

QTEST_MAIN(HallOfFameDialogTest)
#include "HallOfFameDialogTest.moc"
