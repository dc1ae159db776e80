#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "app/CommandLine.h"
#include "drill/DrillDlg.h"
#include "halloffame/TopTen.h"
#include "results/ResultsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"

using namespace pelmora;

namespace {

// The answer a pupil would give, read off the window: "4 x 8=" or "32" over "÷ 4".
int SolveFromScreen(const QString& problem, const QString& operatorText) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+) ?([-+x÷]) (\\d+)=?$"));
    const QString text =
        operatorText.isEmpty() ? problem : problem + QLatin1Char(' ') + operatorText;
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return -9999;
    const int a = match.captured(1).toInt();
    const int b = match.captured(3).toInt();
    const QChar op = match.captured(2).at(0);
    if (op == QLatin1Char('+'))
        return a + b;
    if (op == QLatin1Char('-'))
        return a - b;
    if (op == QLatin1Char('x'))
        return a * b;
    return a / b;
}

} // namespace

class DrillWindowTest : public QObject {
    Q_OBJECT

    struct Window {
        Window(uint16_t mask, int32_t op, Layout layout)
            : state{tmp.Dir(), SelectedEntryName(op), mask, op}, dlg(state, layout, &clock) {
            dlg.OnInitDialog();
            test::ShowActive(dlg);
        }
        QLabel* Label(const char* name) { return dlg.findChild<QLabel*>(QLatin1String(name)); }
        QLineEdit* Answer() { return dlg.findChild<QLineEdit*>(QStringLiteral("answer")); }
        QString Problem() { return Label("problem")->text(); }
        QString Operator() { return Label("operator") ? Label("operator")->text() : QString(); }
        QString Status() { return Label("status")->text(); }
        void Type(const QString& text) {
            QTest::keyClicks(Answer(), text);
            QTest::keyClick(Answer(), Qt::Key_Return);
        }
        void AnswerRightly(uint32_t ms) {
            clock.Advance(ms);
            Type(QString::number(SolveFromScreen(Problem(), Operator())));
        }

        test::TempDir tmp;
        FakeClock clock{1000};
        AppState state;
        CDrillDlg dlg;
    };

private slots:
    void wholeDrillLeavesLogAndHallOfFame_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("layout");
        QTest::newRow("wide multiplication") << 1 << int(Layout::Wide);
        QTest::newRow("card division") << 3 << int(Layout::Card);
        QTest::newRow("card subtraction") << 2 << int(Layout::Card);
        QTest::newRow("wide addition") << 0 << int(Layout::Wide);
    }
    void wholeDrillLeavesLogAndHallOfFame() {
        QFETCH(int, operation);
        QFETCH(int, layout);
        test::MessageRecorder messages;
        QStringList fameLines;
        int fameSelected = -2;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            QVERIFY(list);
            for (int i = 0; i < list->count(); ++i)
                fameLines << list->item(i)->text();
            fameSelected = list->currentRow();
            QCOMPARE(QApplication::focusWidget(),
                     dialog.findChild<QPushButton*>(QStringLiteral("ok")));
        });
        Window w(1 << 6, operation, Layout(layout));
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        w.Type(QStringLiteral("pupil two"));
        QCOMPARE(w.Status(), QStringLiteral("There are 9 problems left.  You made 0 mistakes.\n"
                                            "You have taken 0 seconds."));
        if (Layout(layout) == Layout::Card)
            QVERIFY(!w.Operator().isEmpty());
        w.AnswerRightly(1500);
        w.clock.Advance(2000);
        w.Type(QStringLiteral("0")); // wrong: no expected answer is 0
        for (int k = 0; k < 8; ++k)
            w.AnswerRightly(1000);
        QCOMPARE(driver.opened, 1);
        QCOMPARE(fameLines, QStringList{QStringLiteral("pupil two = 26.500")});
        QCOMPARE(fameSelected, 0);
        QCOMPARE(w.Status(),
                 QStringLiteral("There are 0 problems left.  You made 1 mistakes.\n"
                                "You have taken 11 seconds.\nPress ESC to play again."));
        QVERIFY(messages.messages.empty());

        const std::string folder = ResultsFolder(w.tmp.Dir());
        std::vector<std::string> logs;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().find(" pupil two") != std::string::npos)
                logs.push_back(entry.path().string());
        QCOMPARE(logs.size(), size_t(1));
        const std::string letter(1, "AMSD"[operation]);
        QVERIFY(logs[0].find(" " + letter + " pupil two") != std::string::npos);
        const ResultsLogRead log = ReadResultsLog(logs[0]);
        QCOMPARE(int(log.status), int(ResultsLogRead::Status::Log));
        QCOMPARE(log.operation, operation);
        int answered = 0, wrong = 0;
        for (int p = 0; p < 100; ++p) {
            const auto& r = log.records[size_t(p)];
            answered += r.m_dwTime != 0;
            wrong += r.m_nWrong == 0;
            QCOMPARE(r.m_dwTime != 0, p >= 60 && p < 70);
        }
        QCOMPARE(answered, 10);
        QCOMPARE(wrong, 1);
        const auto fame =
            ReadTopTenFile(HallOfFamePath(ResultsFolder(w.tmp.Dir()), letter[0], 1 << 6));
        QCOMPARE(fame.entries.size(), size_t(1));
        QCOMPARE(fame.entries[0].score, 26500);

        // Enter after the finish does nothing; Esc starts again at the name entry.
        const QString problem = w.Problem();
        w.Type(QStringLiteral("7"));
        QCOMPARE(w.Problem(), problem);
        QTest::keyClick(w.Answer(), Qt::Key_Escape);
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        QVERIFY(messages.unexpected.empty());
    }

    // The folder chosen at start-up takes the log and the hall of fame; where it cannot be
    // written, the end of the drill says so once, naming the log it tried, and still ends with
    // its totals.
    void resultsGoToTheChosenFolder_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("a class's folder") << true;
        QTest::newRow("below a file: nothing can be made") << false;
    }
    void resultsGoToTheChosenFolder() {
        QFETCH(bool, writable);
        test::MessageRecorder messages;
        QStringList fameLines;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                fameLines << list->item(i)->text();
        });
        Window w(1 << 1, 1, Layout::Wide);
        test::WriteAll(w.tmp.Path("file"), {});
        const std::string folder = w.tmp.Path(writable ? "class 4b" : "file/results");
        w.state.m_resultsFolder = folder;
        w.Type(QStringLiteral("Ro"));
        for (int k = 0; k < 10; ++k)
            w.AnswerRightly(1000);
        QCOMPARE(driver.opened, 1);
        QCOMPARE(fameLines.size(), writable ? 1 : 0); // a list that cannot be read shows none
        QVERIFY(!std::filesystem::exists(ResultsFolder(w.tmp.Dir())));
        if (writable) {
            QVERIFY(messages.messages.empty());
            QVERIFY(std::filesystem::exists(HallOfFamePath(folder, 'M', 1 << 1)));
            QCOMPARE(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
        } else {
            QCOMPARE(messages.messages.size(), size_t(1));
            QVERIFY(messages.messages[0].starts_with(folder + "/"));
            QVERIFY(messages.messages[0].ends_with(" M Ro contains an invalid path."));
        }
        QCOMPARE(w.Status(),
                 QStringLiteral("There are 0 problems left.  You made 0 mistakes.\n"
                                "You have taken 10 seconds.\nPress ESC to play again."));
    }

    void layoutsShowProblemsAsWritten() {
        test::MessageRecorder messages;
        Window card(1 << 3, 3, Layout::Card);
        card.Type(QStringLiteral("x"));
        const int p = card.dlg.Logic().m_nCurrent;
        const auto d = DescribeProblem(p, 3);
        QCOMPARE(card.Problem(), QString::number(d.first));
        QCOMPARE(card.Operator(), QString::fromStdString(d.operatorText));
        QVERIFY(card.Operator().startsWith(QStringLiteral("÷ 4")));
        Window wide(1 << 3, 1, Layout::Wide);
        wide.Type(QStringLiteral("x"));
        QVERIFY(wide.Problem().contains(QRegularExpression(QStringLiteral("^4 x \\d+=$"))));
        QVERIFY(!wide.dlg.findChild<QLabel*>(QStringLiteral("operator")));
        // The problem font's cell is 96 pixels from the accepted name on.
        QVERIFY(qAbs(QFontMetrics(wide.Answer()->font()).height() - 96) <= 1);
        QVERIFY(qAbs(QFontMetrics(wide.Label("problem")->font()).height() - 96) <= 1);
        messages.answers = {false};
        QTest::keyClick(wide.Answer(), Qt::Key_Escape); // restart question, answered No
        QVERIFY(qAbs(QFontMetrics(wide.Answer()->font()).height() - 96) <= 1);
        QVERIFY(messages.unexpected.empty());
    }

    void answerBoxValidation() {
        test::MessageRecorder messages;
        Window w(1, 1, Layout::Wide);
        w.Type(QStringLiteral("pupil"));
        const int current = w.dlg.Logic().m_nCurrent;
        const int expected = w.dlg.Logic().m_nExpected;
        w.Type(QString()); // empty: nothing at all
        QVERIFY(messages.messages.empty());
        w.Type(QStringLiteral("-0"));
        QCOMPARE(messages.messages.back(), std::string("Please enter an integer."));
        QCOMPARE(w.Answer()->selectedText(), QStringLiteral("-0"));
        w.Answer()->clear();
        w.Type(QStringLiteral("1001"));
        QCOMPARE(messages.messages.back(),
                 std::string("Please enter an integer between -1000 and 1000."));
        QCOMPARE(w.Answer()->selectedText(), QStringLiteral("1001"));
        QCOMPARE(w.dlg.Logic().m_nCurrent, current);
        w.Answer()->clear();
        w.Type(QStringLiteral("+") + QString::number(expected));
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(current)].m_nWrong, CAnswerInfo::kNoWrongAnswer);
        const int second = w.dlg.Logic().m_nCurrent;
        w.Type(QStringLiteral(" ") + QString::number(w.dlg.Logic().m_nExpected) +
               QStringLiteral(" "));
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(second)].m_nWrong, CAnswerInfo::kNoWrongAnswer);
        QCOMPARE(w.dlg.Logic().m_nWrongCount, 0);
        // The box takes only what fits its width.
        w.Answer()->clear();
        QTest::keyClicks(w.Answer(), QString(40, QLatin1Char('1')));
        QVERIFY(w.Answer()->text().size() < 40);
        QVERIFY(w.Answer()->text().size() >= 4);
        QCOMPARE(messages.messages.size(), size_t(2));
    }

    // The name is typed in the 48-pixel font, whatever its length, until a name is accepted;
    // a restart brings it back.
    void nameEntryUsesTheSmallFont_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("wide") << int(Layout::Wide);
        QTest::newRow("card") << int(Layout::Card);
    }
    void nameEntryUsesTheSmallFont() {
        QFETCH(int, layout);
        test::MessageRecorder messages;
        Window w(1, 1, Layout(layout));
        const auto cell = [&] { return QFontMetrics(w.Answer()->font()).height(); };
        QVERIFY2(qAbs(cell() - 48) <= 1, qPrintable(QString::number(cell())));
        w.Type(QStringLiteral("a.b")); // refused: still the name entry
        QCOMPARE(messages.messages.size(), size_t(1));
        QVERIFY(qAbs(cell() - 48) <= 1);
        w.Answer()->clear();
        w.Type(QStringLiteral("Al"));
        QVERIFY(qAbs(cell() - 96) <= 1);
        messages.answers = {true};
        QTest::keyClick(w.Answer(), Qt::Key_Escape); // restart question, answered Yes
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        QVERIFY2(qAbs(cell() - 48) <= 1, qPrintable(QString::number(cell())));
        QVERIFY(messages.unexpected.empty());
    }

    void restartQuestionOnlyWhileProblemsRemain() {
        test::MessageRecorder messages;
        Window w(1, 1, Layout::Wide);
        w.Type(QStringLiteral("pupil"));
        messages.answers = {false};
        QTest::keyClick(w.Answer(), Qt::Key_Escape);
        QCOMPARE(messages.messages, std::vector<std::string>{"Do you really want to restart?"});
        QCOMPARE(w.dlg.Logic().m_nRemaining, 9);
        for (int k = 0; k < 9; ++k)
            w.AnswerRightly(100);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 0);
        QTest::mouseClick(w.dlg.findChild<QPushButton*>(QStringLiteral("restart")), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), size_t(1)); // no question on the last problem
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        QVERIFY(messages.unexpected.empty());
    }

    void selectMenuTogglesAndShowsTheMask() {
        test::MessageRecorder messages;
        Window w(1, 1, Layout::Wide);
        w.Type(QStringLiteral("pupil"));
        QMenu* select = w.dlg.SelectMenu();
        QCOMPARE(select->actions().size(), 10);
        QCOMPARE(select->actions()[0]->text(), QStringLiteral("1s table"));
        QCOMPARE(select->actions()[1]->text(), QStringLiteral("2's table"));
        select->actions()[2]->trigger(); // mid-drill: restarts, no question
        QVERIFY(messages.messages.empty());
        QCOMPARE(w.dlg.Logic().m_wTotal, 20);
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        select->popup(QPoint(0, 0));
        QTRY_VERIFY(select->isVisible());
        QVERIFY(select->actions()[0]->isChecked());
        QVERIFY(!select->actions()[1]->isChecked());
        QVERIFY(select->actions()[2]->isChecked());
        select->close();
        select->actions()[0]->trigger();
        select->actions()[2]->trigger();
        w.Type(QStringLiteral("pupil"));
        QCOMPARE(messages.messages, std::vector<std::string>{"You must select some tables."});
    }

    void closeBoxAsksAndNoKeepsTheDrill() {
        test::MessageRecorder messages;
        Window w(1, 1, Layout::Card);
        w.Type(QStringLiteral("pupil"));
        const int current = w.dlg.Logic().m_nCurrent;
        messages.answers = {false, true};
        w.dlg.close();
        QCOMPARE(messages.messages, std::vector<std::string>{"Do you really want to quit?"});
        QVERIFY(w.dlg.isVisible());
        QCOMPARE(w.dlg.Logic().m_nCurrent, current);
        w.clock.Advance(700); // the clock ran on while the question was open
        w.Type(QString::number(w.dlg.Logic().m_nExpected));
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(current)].m_dwTime, 701u);
        w.dlg.close();
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(w.dlg.result(), int(QDialog::Accepted));
    }

    void hallOfFameFromTheMenu() {
        test::MessageRecorder messages;
        QStringList lines;
        int selected = -2;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            lines.clear();
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            selected = list->currentRow();
        });
        Window w(0x3FF, 1, Layout::Wide);
        // Before any drill: the results folder is missing.
        w.dlg.OnHallOfFame();
        const std::string path = HallOfFamePath(ResultsFolder(w.tmp.Dir()), 'M', 0x3FF);
        QCOMPARE(messages.messages, std::vector<std::string>{path + " contains an invalid path."});
        QVERIFY(lines.isEmpty());
        std::filesystem::create_directory(w.tmp.Path("results"));
        w.dlg.OnHallOfFame();
        QVERIFY(lines.isEmpty());
        QCOMPARE(selected, -1);
        for (int32_t score : {95042, 7000, 12045})
            UpdateTopTen(ResultsFolder(w.tmp.Dir()), 'M', 0x3FF, "p", score);
        w.dlg.OnHallOfFame();
        QCOMPARE(lines, (QStringList{"p = 7.000", "p = 12.045", "p = 95.042"}));
        QCOMPARE(selected, -1);
        // Another selection, another list; looking at one never played makes no file.
        w.dlg.SelectMenu()->actions()[9]->trigger();
        w.dlg.OnHallOfFame();
        QVERIFY(lines.isEmpty());
        QVERIFY(messages.messages.size() == 1);
        QVERIFY(!std::filesystem::exists(HallOfFamePath(ResultsFolder(w.tmp.Dir()), 'M', 0x1FF)));
    }
};

QTEST_MAIN(DrillWindowTest)
#include "DrillWindowTest.moc"
