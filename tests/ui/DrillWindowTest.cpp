#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <array>
#include <filesystem>

#include "app/DisplayWindows.h"
#include "browser/ResultsFileDlg.h"
#include "drill/AnswerParse.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "halloffame/TopTen.h"
#include "platform/Numerals.h"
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

// Always the first pending problem, so two drills ask the same problems in the same order.
class FirstPending final : public IRandom {
public:
    uint32_t Below(uint32_t) override { return 0; }
};

// A test's clock that counts how often it is read.
class ReadCountingClock final : public IClock {
public:
    explicit ReadCountingClock(uint32_t startMs) : m_clock(startMs) {}
    uint32_t TickCount() override {
        ++reads;
        return m_clock.TickCount();
    }
    int64_t Microseconds() override {
        ++reads;
        return m_clock.Microseconds();
    }
    void Advance(uint32_t ms) { m_clock.Advance(ms); }

    int reads = 0;

private:
    FakeClock m_clock;
};

// The text as a label lays it out: empty when each character stands to the right of the one
// before, as a problem is written; otherwise the characters in the order they are seen.
QString OutOfOrder(const QLabel* label) {
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<std::pair<qreal, QChar>> seen;
    for (int i = 0; i < text.size(); ++i)
        if (!text.at(i).isSpace() && text.at(i).category() != QChar::Other_Format)
            seen.emplace_back(line.cursorToX(i, QTextLine::Leading), text.at(i));
    if (std::is_sorted(seen.begin(), seen.end(),
                       [](const auto& a, const auto& b) { return a.first <= b.first; }))
        return {};
    std::sort(seen.begin(), seen.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QString order;
    for (const auto& [x, c] : seen)
        order += c;
    return order;
}

QString InNumerals(const std::string& text, Numerals numerals) {
    return QString::fromStdString(pelmora::InNumerals(text, numerals));
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

class DrillWindowTest : public QObject {
    Q_OBJECT

    struct Window {
        Window(uint16_t mask, int32_t op, Layout layout, IRandom* random = nullptr,
               bool showCorrection = false)
            : state{tmp.Dir(), SelectedEntryName(op), mask, op}, windows(state),
              dlg((state.m_showCorrection = showCorrection, state), windows, layout, &clock,
                  random) {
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
        // Characters beyond ASCII, each a key whose text is the character, as an input method
        // or a keyboard of another script gives them.
        void TypeUnicode(const QString& text) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, Answer(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        void AnswerRightly(uint32_t ms) {
            clock.Advance(ms);
            Type(QString::number(SolveFromScreen(Problem(), Operator())));
        }
        // Picks an item of one of the window's menus with a click and the keys.
        bool Pick(QMenu* menu, const char* item) {
            auto* action = dlg.findChild<QAction*>(QLatin1String(item));
            return action && test::PickFromMenuBar(dlg.findChild<QMenuBar*>(), menu, action);
        }
        QWidget* Correction() { return dlg.CorrectionPanel(); }
        // Whether the correction card has looked at the drill's clock since now: nothing else
        // reads it while a correction waits.
        bool CardLooked() {
            const int seen = clock.reads;
            return QTest::qWaitFor([&] { return clock.reads > seen; }, 2000);
        }

        test::TempDir tmp;
        ReadCountingClock clock{1000};
        AppState state;
        DisplayWindows windows;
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
    // The digits a pupil's keyboard or input method gives are the answer's: the box keeps them as
    // typed, the record holds the number.
    void answerInTheDigitsTheKeyboardGives_data() {
        QTest::addColumn<uint>("zero");
        QTest::newRow("Arabic-Indic") << 0x0660u;
        QTest::newRow("Extended Arabic-Indic") << 0x06F0u;
        QTest::newRow("Devanagari") << 0x0966u;
        QTest::newRow("Bengali") << 0x09E6u;
        QTest::newRow("full-width") << 0xFF10u;
    }
    void answerInTheDigitsTheKeyboardGives() {
        QFETCH(uint, zero);
        const auto inScript = [zero](int number) {
            QString digits = QString::number(number);
            for (QChar& c : digits)
                c = QChar(char16_t(zero + uint(c.unicode() - u'0')));
            return digits;
        };
        test::MessageRecorder messages;
        Window w(1 << 6, 1, Layout::Wide);
        w.Type(QStringLiteral("Mo"));
        const int wrongOne = w.dlg.Logic().m_nCurrent;
        const int expected = SolveFromScreen(w.Problem(), w.Operator());
        w.clock.Advance(1300);
        w.TypeUnicode(inScript(expected + 1));
        QCOMPARE(w.Answer()->text(), inScript(expected + 1));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(wrongOne)].m_nWrong, expected + 1);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(wrongOne)].m_dwTime, 1301u);
        const int rightOne = w.dlg.Logic().m_nCurrent;
        w.clock.Advance(800);
        w.TypeUnicode(inScript(SolveFromScreen(w.Problem(), w.Operator())));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QCOMPARE(w.dlg.Logic().m_nWrongCount, 1); // the right one is no mistake
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(rightOne)].m_dwTime, 801u);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 7);
        QVERIFY(messages.messages.empty());
    }

    // Every decimal digit Qt's Unicode data knows is read as its value, as the only character of
    // an answer.
    void everyDecimalDigitIsAnAnswerDigit() {
        int digits = 0;
        for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
            if (QChar::category(cp) != QChar::Number_DecimalDigit)
                continue;
            ++digits;
            const std::string text = QString::fromUcs4(&cp, 1).toStdString();
            QVERIFY2(ParseAnswer(text) ==
                         (ParsedAnswer{ParsedAnswer::Kind::Value, QChar::digitValue(cp)}),
                     qPrintable(QString::number(uint(cp), 16)));
        }
        QVERIFY(digits >= 650);
    }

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
        // The ten items come first, each reached by its number's last digit; the whole
        // selections follow them.
        QCOMPARE(select->actions()[0]->text(), QStringLiteral("&1s table"));
        QCOMPARE(select->actions()[1]->text(), QStringLiteral("&2's table"));
        QCOMPARE(select->actions()[9]->text(), QStringLiteral("1&0's table"));
        QVERIFY(select->actions()[10]->isSeparator());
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

    // The check marks a screen reader reads are the mask's from the start, not only once the
    // menu has been opened, and follow each toggle.
    void selectItemsExposeTheirCheckedState() {
        Window w(0b101, 1, Layout::Wide);
        QMenu* select = w.dlg.SelectMenu();
        // 'x' checked, '.' not, '?' not even checkable.
        const auto states = [&] {
            QString marks;
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(select);
            for (int i = 0; i < 10; ++i) { // the ten tables; whole choices follow
                const QAccessible::State state = menu->child(i)->state();
                marks += !state.checkable ? QLatin1Char('?')
                         : state.checked  ? QLatin1Char('x')
                                          : QLatin1Char('.');
            }
            return marks;
        };
        QCOMPARE(states(), QStringLiteral("x.x......."));
        w.dlg.OnSelectTable(2);
        QTRY_COMPARE(states(), QStringLiteral("xxx......."));
        // A whole choice too: the 3's table alone.
        auto* only = select->findChild<QMenu*>(QStringLiteral("onlyOneTable"));
        QVERIFY(only);
        only->actions()[2]->trigger();
        QTRY_COMPARE(states(), QStringLiteral("..x......."));
    }

    // Every part of the window from the keyboard: the menus by their mnemonics, a table toggled,
    // a Display window opened and closed, and after Esc from a menu or a window the next keys
    // go into the answer box, not to the menu bar.
    void completeFromTheKeyboard() {
        test::MessageRecorder messages;
        int opened = 0;
        test::DialogDriver driver([&](QDialog& dialog) {
            ++opened;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Window w(0b1, 1, Layout::Wide);
        QCOMPARE(w.dlg.SelectMenu()->title().remove(QLatin1Char('&')), QStringLiteral("Select"));
        QCOMPARE(w.dlg.DisplayMenu()->title().remove(QLatin1Char('&')), QStringLiteral("Display"));
        QVERIFY(w.dlg.SelectMenu()->title().contains(QLatin1Char('&')));
        QVERIFY(w.dlg.DisplayMenu()->title().contains(QLatin1Char('&')));
        // Without a window manager nothing gives the window back the keyboard after a popup
        // or a dialog closed, which a desktop does; the shortcuts need it.
        const auto alt = [&](Qt::Key key) {
            test::Activate(w.dlg);
            QTest::keyClick(&w.dlg, key, Qt::AltModifier);
        };
        const auto typed = [&](const QString& keys) {
            w.Answer()->clear();
            // Where the window sends its keys: its focus widget.
            QTest::keyClicks(w.dlg.focusWidget(), keys);
            return w.Answer()->text();
        };
        // Alt+S opens Select; Esc closes it, and typing goes on in the answer box.
        alt(Qt::Key_S);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(w.dlg.SelectMenu()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(w.dlg.focusWidget(), static_cast<QWidget*>(w.Answer()));
        QCOMPARE(typed(QStringLiteral("Ann")), QStringLiteral("Ann"));
        // Alt+S, down to the 2's table, Enter: ticked.
        alt(Qt::Key_S);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_COMPARE(w.state.m_wSelected, uint16_t(0b11));
        QTRY_COMPARE(w.dlg.focusWidget(), static_cast<QWidget*>(w.Answer()));
        // Alt+D, each Display window in turn by the arrow keys and Enter, each closed by Esc.
        for (int item = 0; item < 4; ++item) {
            alt(Qt::Key_D);
            QTRY_COMPARE(QApplication::activePopupWidget(),
                         static_cast<QWidget*>(w.dlg.DisplayMenu()));
            for (int down = 0; down < item; ++down)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
            QTRY_COMPARE(opened, item + 1);
            QTRY_COMPARE(w.dlg.focusWidget(), static_cast<QWidget*>(w.Answer()));
            QCOMPARE(typed(QStringLiteral("Bo")), QStringLiteral("Bo"));
        }
        // Tab goes round the answer box, Next and Restart.
        test::Activate(w.dlg);
        QTest::keyClick(w.Answer(), Qt::Key_Tab);
        QCOMPARE(w.dlg.focusWidget()->objectName(), QStringLiteral("next"));
        QTest::keyClick(w.dlg.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.dlg.focusWidget()->objectName(), QStringLiteral("restart"));
        QTest::keyClick(w.dlg.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.dlg.focusWidget(), static_cast<QWidget*>(w.Answer()));
        // And the drill starts from the keyboard: the name, then Enter.
        w.Answer()->clear();
        QTest::keyClicks(w.Answer(), QStringLiteral("Ann"));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QCOMPARE(w.dlg.Logic().CurrentState(), DrillLogic::State::Answering);
    }

    // What a screen reader reads of the window: each area says what it is, the answer box is
    // named by the problem once it is painted and labelled by it, and the card layout reads
    // number, operator, answer in that order.
    void areasReadAsWhatTheyAre_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("wide") << int(Layout::Wide);
        QTest::newRow("card") << int(Layout::Card);
    }
    void areasReadAsWhatTheyAre() {
        QFETCH(int, layout);
        const bool card = Layout(layout) == Layout::Card;
        Window w(0b100, 1, Layout(layout));
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w.Answer())->parent();
        QStringList order;
        for (int i = 0; i < client->childCount(); ++i)
            if (const QString d = client->child(i)->text(QAccessible::Description); !d.isEmpty())
                order << d;
        const QStringList expected = card ? QStringList{"Problem", "Operator", "Answer", "Status"}
                                          : QStringList{"Problem", "Answer", "Status"};
        QCOMPARE(order, expected);
        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(w.Answer());
        QCOMPARE(answer->role(), QAccessible::EditableText);
        QCOMPARE(answer->text(QAccessible::Name),
                 QStringLiteral("Type your name, and then press ENTER to start."));
        const auto labels = answer->relations(QAccessible::Label);
        QCOMPARE(labels.size(), card ? 2 : 1);
        QCOMPARE(labels[0].first->object(), static_cast<QObject*>(w.Label("problem")));
        w.Type(QStringLiteral("Ann"));
        // Named, and said, in words: "3 x 7=" is "3 times 7".
        QString shown = card ? w.Problem() + ' ' + w.Operator() : w.Problem();
        shown.remove(QLatin1Char('=')).replace(QStringLiteral(" x "), QStringLiteral(" times "));
        QTRY_COMPARE(answer->text(QAccessible::Name), shown);
        auto* notice = w.dlg.findChild<QWidget*>(QStringLiteral("announcer"));
        QVERIFY(notice);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(said->role(), QAccessible::Notification);
        QCOMPARE(said->text(QAccessible::Name), shown);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Answer()));
        // The status only when asked for, by Ctrl+I, which types nothing.
        QTest::keyClick(w.Answer(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(said->text(QAccessible::Name), w.Status());
        QCOMPARE(w.Answer()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Answer()));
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

    // A wrong answer, typed, is followed by the whole fact until Enter; the pause is no one's
    // time: the next problem's clock starts when it appears.
    void correctionFollowsAWrongAnswerUntilEnter_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("wide") << int(Layout::Wide);
        QTest::newRow("card") << int(Layout::Card);
    }
    void correctionFollowsAWrongAnswerUntilEnter() {
        QFETCH(int, layout);
        test::MessageRecorder messages;
        Window w(1 << 6, 1, Layout(layout), nullptr, true);
        w.Type(QStringLiteral("Mo"));
        QVERIFY(!w.Correction()->isVisible());
        const int wrongOne = w.dlg.Logic().m_nCurrent;
        const QString fact = QString::fromStdString(FactText(DescribeProblem(wrongOne, 1)));
        QVERIFY(fact.startsWith(QStringLiteral("7 x ")));
        w.clock.Advance(1200);
        w.Type(QStringLiteral("1"));
        QVERIFY(w.Correction()->isVisible());
        QCOMPARE(w.dlg.CorrectionFact()->text(), fact);
        QCOMPARE(w.Label("correctionHeading")->text(), QStringLiteral("The right answer is:"));
        // What a screen reader reads in the accessibility tree: the card, named with the
        // heading and the fact.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w.Correction());
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("The right answer is: ") + fact);
        QCOMPARE(spoken->role(), QAccessible::AlertMessage);
        // What it hears: the right answer, in words.
        const auto d = DescribeProblem(wrongOne, 1);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(
            w.dlg.findChild<QWidget*>(QStringLiteral("announcer")));
        QTRY_COMPARE(said->text(QAccessible::Name),
                     QStringLiteral("The right answer is: 7 times %1 equals %2")
                         .arg(d.expected / 7)
                         .arg(d.expected));
        // It covers the answer box; typing goes nowhere, and the problem stays as it was.
        QVERIFY(w.Correction()->geometry().contains(w.Answer()->geometry()));
        QTest::keyClicks(w.Answer(), QStringLiteral("56"));
        QCOMPARE(w.Answer()->text(), QStringLiteral("1"));
        QCOMPARE(w.dlg.Logic().m_nCurrent, wrongOne);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(wrongOne)].m_dwTime, 1201u);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(wrongOne)].m_nWrong, 1);
        w.clock.Advance(2500); // looking at it
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QVERIFY(!w.Correction()->isVisible());
        QVERIFY(!w.Answer()->isReadOnly());
        QCOMPARE(w.Answer()->text(), QString());
        const int next = w.dlg.Logic().m_nCurrent;
        QVERIFY(next != wrongOne);
        QCOMPARE(w.Status(), QStringLiteral("There are 8 problems left.  You made 1 mistakes.\n"
                                            "You have taken 1 seconds."));
        w.AnswerRightly(900);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(next)].m_dwTime, 901u);
        QVERIFY(messages.messages.empty());
    }

    // Without Enter the next problem comes by itself after a few seconds of the drill's clock.
    void correctionEndsByItself() {
        test::MessageRecorder messages;
        Window w(1 << 2, 1, Layout::Wide, nullptr, true);
        w.Type(QStringLiteral("Mo"));
        w.Type(QStringLiteral("0"));
        QVERIFY(w.Correction()->isVisible());
        w.clock.Advance(kCorrectionShownMs - 1);
        QVERIFY(w.CardLooked());
        QVERIFY(w.Correction()->isVisible());
        QCOMPARE(w.dlg.Logic().CurrentState(), DrillLogic::State::Correcting);
        w.clock.Advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Correction()->isVisible(), 2000);
        QCOMPARE(w.dlg.Logic().CurrentState(), DrillLogic::State::Answering);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 8);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Answer()));
    }

    // A question over the drill holds the correction: the next problem waits until the pupil
    // can see it.
    void correctionWaitsForAQuestionOverIt() {
        Window w(1 << 2, 1, Layout::Wide, nullptr, true);
        w.Type(QStringLiteral("Mo"));
        w.Type(QStringLiteral("0"));
        bool heldDuringTheQuestion = false;
        test::RealMessageBox question(
            [&](QMessageBox& box) {
                QCOMPARE(box.text(), QStringLiteral("Do you really want to restart?"));
                w.clock.Advance(kCorrectionShownMs + 400);
                heldDuringTheQuestion = w.CardLooked() && w.Correction()->isVisible();
            },
            Qt::Key_Escape); // No
        QTest::keyClick(w.Answer(), Qt::Key_Escape);
        QCOMPARE(question.shown, 1);
        QVERIFY(heldDuringTheQuestion);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 9);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Correction()->isVisible(), 1000);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 8);
    }

    // So does a menu open over it: the next problem, and its clock, wait until it is closed.
    void correctionWaitsForAMenuOverIt_data() {
        QTest::addColumn<int>("menu");
        QTest::newRow("Select") << 0;
        QTest::newRow("Display") << 1;
        QTest::newRow("Operation") << 2;
    }
    void correctionWaitsForAMenuOverIt() {
        QFETCH(int, menu);
        test::MessageRecorder messages;
        Window w(1 << 2, 1, Layout::Wide, nullptr, true);
        w.Type(QStringLiteral("Mo"));
        w.Type(QStringLiteral("0"));
        auto* bar = w.dlg.findChild<QMenuBar*>();
        QMenu* open = std::array{w.dlg.SelectMenu(), w.dlg.DisplayMenu(),
                                 w.dlg.OperationMenu()}[size_t(menu)];
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(open->menuAction()).center());
        QTRY_VERIFY(open->isVisible());
        w.clock.Advance(kCorrectionShownMs + 1500); // the pupil looks through the menu
        QVERIFY(w.CardLooked());
        QVERIFY(w.Correction()->isVisible());
        QCOMPARE(w.dlg.Logic().m_nRemaining, 9);
        QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Correction()->isVisible(), 1000);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 8);
        const int next = w.dlg.Logic().m_nCurrent;
        w.AnswerRightly(900);
        QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(next)].m_dwTime, 901u);
        QVERIFY(messages.messages.empty());
    }

    // The same keys at the same pace, with the correction off and on (looked at for a moment,
    // or ended at once): the logs and the hall of fame files hold the same bytes.
    void correctionLeavesLogsAndHallOfFameAsWithout() {
        test::MessageRecorder messages;
        test::DialogDriver driver;
        std::vector<std::vector<std::vector<uint8_t>>> files;
        const struct {
            bool on;
            uint32_t pause;
        } runs[] = {{false, 0}, {true, 0}, {true, 2700}};
        for (const auto [on, pause] : runs) {
            FirstPending random;
            Window w(1 << 6 | 1 << 8, 1, Layout::Card, &random, on);
            w.Type(QStringLiteral("Mo"));
            for (int k = 0; k < 20; ++k) {
                const bool wrong = k % 6 == 1 || k == 19;
                w.clock.Advance(800 + 50 * uint32_t(k));
                if (!wrong) {
                    w.Type(QString::number(SolveFromScreen(w.Problem(), w.Operator())));
                    continue;
                }
                w.Type(QStringLiteral("-7"));
                QCOMPARE(w.Correction()->isVisible(), on);
                w.clock.Advance(pause);
                if (on)
                    QTest::keyClick(w.Answer(), Qt::Key_Return);
            }
            QCOMPARE(w.dlg.Logic().CurrentState(), DrillLogic::State::Finished);
            std::vector<std::vector<uint8_t>> bytes;
            for (const std::string& file : FilesIn(ResultsFolder(w.tmp.Dir())))
                bytes.push_back(test::ReadAll(file));
            QCOMPARE(bytes.size(), size_t(2)); // the log and Mtables140.dat
            files.push_back(bytes);
        }
        QCOMPARE(driver.opened, 3);
        QVERIFY(files[1] == files[0]);
        QVERIFY(files[2] == files[0]);
        QVERIFY(messages.messages.empty());
    }

    // In the numerals of the settings: the problem in either layout, the correction's fact,
    // held left to right, and the hall of fame's time; answers typed in 0-9 or in those
    // digits. The logs and the hall of fame files hold the bytes they hold with 0-9.
    void numeralsShowTheDrillAndNeverReachTheFiles_data() {
        QTest::addColumn<int>("numerals");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("fame");
        const auto add = [](const char* name, Numerals numerals, Layout layout, int operation,
                            const char* fame) {
            QTest::newRow(name) << int(numerals) << int(layout) << operation
                                << QString::fromUtf8(fame);
        };
        add("western, wide multiplication", Numerals::Western, Layout::Wide, 1, "Mo 7 = 27.250");
        add("arabic-indic, wide multiplication", Numerals::ArabicIndic, Layout::Wide, 1,
            "Mo 7 = ٢٧٫٢٥٠");
        add("arabic-indic, card division", Numerals::ArabicIndic, Layout::Card, 3, "Mo 7 = ٢٧٫٢٥٠");
        add("persian, card subtraction", Numerals::Persian, Layout::Card, 2, "Mo 7 = ۲۷٫۲۵۰");
        add("persian, wide division", Numerals::Persian, Layout::Wide, 3, "Mo 7 = ۲۷٫۲۵۰");
    }
    void numeralsShowTheDrillAndNeverReachTheFiles() {
        QFETCH(int, numerals);
        QFETCH(int, layout);
        QFETCH(int, operation);
        QFETCH(QString, fame);
        test::MessageRecorder messages;
        QStringList fameLines;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                fameLines << list->item(i)->text();
        });
        std::vector<std::vector<uint8_t>> files[2];
        for (const int run : {0, 1}) {
            const Numerals shown = run ? Numerals(numerals) : Numerals::Western;
            FirstPending random;
            Window w(1 << 6, operation, Layout(layout), &random, true);
            w.state.m_numerals = shown;
            w.Type(QStringLiteral("Mo 7")); // a name keeps its digits
            for (int k = 0; k < 10; ++k) {
                const auto d = DescribeProblem(w.dlg.Logic().m_nCurrent, operation);
                if (Layout(layout) == Layout::Card) {
                    QCOMPARE(w.Problem(), InNumerals(NumberText(d.first), shown));
                    QCOMPARE(w.Operator(), InNumerals(d.operatorText, shown));
                } else {
                    QCOMPARE(w.Problem(), InNumerals(WideProblemText(d), shown));
                }
                w.clock.Advance(1000 + 50 * uint32_t(k));
                if (k == 3) {
                    w.Type(QStringLiteral("-7"));
                    QLabel* fact = w.dlg.CorrectionFact();
                    QCOMPARE(fact->text().remove(QChar(0x202D)).remove(QChar(0x202C)),
                             InNumerals(FactText(d), shown));
                    QCOMPARE(OutOfOrder(fact), QString());
                    QTest::keyClick(w.Answer(), Qt::Key_Return);
                    continue;
                }
                const std::string answer = std::to_string(d.expected);
                if (k % 2)
                    w.TypeUnicode(InNumerals(answer, shown));
                else
                    QTest::keyClicks(w.Answer(), QString::fromStdString(answer));
                QTest::keyClick(w.Answer(), Qt::Key_Return);
            }
            QCOMPARE(w.dlg.Logic().CurrentState(), DrillLogic::State::Finished);
            QCOMPARE(w.dlg.Logic().m_nWrongCount, 1);
            for (const std::string& file : FilesIn(ResultsFolder(w.tmp.Dir())))
                files[run].push_back(test::ReadAll(file));
        }
        QCOMPARE(fameLines, (QStringList{QStringLiteral("Mo 7 = 27.250"), fame}));
        QCOMPARE(files[0].size(), size_t(2)); // the log and Mtables040.dat
        QVERIFY(files[1] == files[0]);
        QVERIFY(messages.messages.empty());
    }

    // The correction after the last answer comes before the hall of fame; the log is already
    // written while it shows.
    void lastCorrectionComesBeforeTheHallOfFame() {
        test::MessageRecorder messages;
        bool correctionGone = false;
        test::DialogDriver driver;
        Window w(1, 1, Layout::Wide, nullptr, true);
        w.Type(QStringLiteral("Mo"));
        for (int k = 0; k < 9; ++k)
            w.AnswerRightly(500);
        w.Type(QStringLiteral("99"));
        QVERIFY(w.Correction()->isVisible());
        QCOMPARE(driver.opened, 0);
        QCOMPARE(FilesIn(ResultsFolder(w.tmp.Dir())).size(), size_t(1)); // the log
        test::DialogDriver fame([&](QDialog&) { correctionGone = !w.Correction()->isVisible(); });
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QCOMPARE(fame.opened, 1);
        QVERIFY(correctionGone);
        QVERIFY(w.Status().endsWith(QStringLiteral("\nPress ESC to play again.")));
        QCOMPARE(FilesIn(ResultsFolder(w.tmp.Dir())).size(), size_t(2));
    }

    // The Display item: off by default, its mark the option's state.
    void showCorrectionItemTurnsTheOptionOnAndOff() {
        test::MessageRecorder messages;
        Window w(1 << 6, 1, Layout::Wide);
        auto* item = w.dlg.findChild<QAction*>(QStringLiteral("showCorrection"));
        QVERIFY(item && item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(w.Pick(w.dlg.DisplayMenu(), "showCorrection"));
        QVERIFY(w.state.m_showCorrection);
        w.Type(QStringLiteral("Mo"));
        w.Type(QStringLiteral("1"));
        QVERIFY(w.Correction()->isVisible());
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QVERIFY(w.Pick(w.dlg.DisplayMenu(), "showCorrection"));
        QVERIFY(!w.state.m_showCorrection);
        w.Type(QStringLiteral("1"));
        QVERIFY(!w.Correction()->isVisible());
        QCOMPARE(w.dlg.Logic().m_nWrongCount, 2);
    }

    // One table alone, or all ten, in one step; the ten items keep toggling as before.
    void wholeSelectionsInOneStep() {
        test::MessageRecorder messages;
        Window w(kAllTables, 1, Layout::Wide);
        // The keyboard: Ctrl+7, one key, whatever was selected.
        QTest::keyClick(w.Answer(), Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(w.state.m_wSelected, uint16_t(1 << 6));
        QTest::keyClick(w.Answer(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.state.m_wSelected, uint16_t(1 << 9));
        QTest::keyClick(w.Answer(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.state.m_wSelected, kAllTables);
        QCOMPARE(w.Answer()->text(), QString());
        // The mouse and the menu: Select, Only One Table, the 3's table.
        QMenu* only = w.dlg.findChild<QMenu*>(QStringLiteral("onlyOneTable"));
        QVERIFY(only);
        QCOMPARE(only->actions().size(), 10);
        QCOMPARE(only->actions()[2]->text(), QStringLiteral("&3's table"));
        QVERIFY(test::PickFromMenuBar(w.dlg.findChild<QMenuBar*>(), w.dlg.SelectMenu(),
                                      only->actions()[2]));
        QCOMPARE(w.state.m_wSelected, uint16_t(1 << 2));
        QVERIFY(w.Pick(w.dlg.SelectMenu(), "noTables"));
        QCOMPARE(w.state.m_wSelected, uint16_t(0));
        QVERIFY(w.Pick(w.dlg.SelectMenu(), "allTables"));
        QCOMPARE(w.state.m_wSelected, kAllTables);
        QCOMPARE(w.dlg.Logic().m_wTotal, 100);
        QVERIFY(messages.messages.empty());
        // Under way, a whole selection asks first; No keeps the drill.
        w.Type(QStringLiteral("Mo"));
        const int current = w.dlg.Logic().m_nCurrent;
        messages.answers = {false};
        QTest::keyClick(w.Answer(), Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(messages.messages, std::vector<std::string>{"Do you really want to restart?"});
        QCOMPARE(w.state.m_wSelected, kAllTables);
        QCOMPARE(w.dlg.Logic().m_nCurrent, current);
        QVERIFY(messages.unexpected.empty());
    }

    // The Operation menu: the question while a drill is under way, then the name entry of the
    // other operation, whose letter names the files.
    void operationMenuSwitchesTheDrill() {
        test::MessageRecorder messages;
        test::DialogDriver driver;
        Window w(1 << 3, 1, Layout::Wide);
        QMenu* menu = w.dlg.OperationMenu();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"&Addition", "&Multiplication", "&Subtraction", "&Division",
                                     QString(), "&Card Layout"}));
        QVERIFY(menu->actions()[1]->isChecked());
        w.Type(QStringLiteral("Mo"));
        messages.answers = {false};
        QVERIFY(w.Pick(menu, "operationD"));
        QCOMPARE(messages.messages, std::vector<std::string>{"Do you really want to restart?"});
        QCOMPARE(w.state.m_nOperation, 1);
        QVERIFY(menu->actions()[1]->isChecked());
        QVERIFY(!menu->actions()[3]->isChecked());
        messages.answers = {true};
        QVERIFY(w.Pick(menu, "operationD"));
        QCOMPARE(w.state.m_nOperation, 3);
        QVERIFY(menu->actions()[3]->isChecked());
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        QCOMPARE(w.Problem(), QString());
        w.Type(QStringLiteral("Mo"));
        QVERIFY(w.Problem().contains(QRegularExpression(QStringLiteral("^\\d+ ÷ 4=$"))));
        for (int k = 0; k < 10; ++k)
            w.AnswerRightly(700);
        const std::string folder = ResultsFolder(w.tmp.Dir());
        QVERIFY(std::filesystem::exists(HallOfFamePath(folder, 'D', 1 << 3)));
        const auto files = FilesIn(folder);
        QCOMPARE(files.size(), size_t(2));
        QVERIFY(files[0].ends_with(" D Mo"));
        QCOMPARE(ReadResultsLog(files[0]).operation, 3);
        // Finished: no question.
        QVERIFY(w.Pick(menu, "operationA"));
        QCOMPARE(w.state.m_nOperation, 0);
        QCOMPARE(messages.messages.size(), size_t(2));
        QVERIFY(messages.unexpected.empty());
    }

    // The card layout from the menu: the same window in the same place, the drill going on.
    void layoutSwitchKeepsTheDrill_data() {
        QTest::addColumn<bool>("correcting");
        QTest::newRow("answering") << false;
        QTest::newRow("while a correction shows") << true;
    }
    void layoutSwitchKeepsTheDrill() {
        QFETCH(bool, correcting);
        test::MessageRecorder messages;
        test::DialogDriver driver;
        Window w(1 << 3, 3, Layout::Wide, nullptr, true);
        w.dlg.move(40, 30);
        QTest::qWait(50);
        const QPoint at = w.dlg.pos();
        w.Type(QStringLiteral("Mo"));
        w.AnswerRightly(300);
        const int current = w.dlg.Logic().m_nCurrent;
        const auto d = DescribeProblem(current, 3);
        if (correcting)
            w.Type(QStringLiteral("0"));
        else
            QTest::keyClicks(w.Answer(), QStringLiteral("1"));
        const QString status = w.Status();
        QVERIFY(w.Pick(w.dlg.OperationMenu(), "cardLayout"));
        QCOMPARE(int(w.dlg.CurrentLayout()), int(Layout::Card));
        QCOMPARE(w.dlg.pos(), at);
        QVERIFY(w.dlg.findChild<QAction*>(QStringLiteral("cardLayout"))->isChecked());
        QCOMPARE(w.Status(), status);
        QCOMPARE(w.Answer()->text(), correcting ? QStringLiteral("0") : QStringLiteral("1"));
        QVERIFY(qAbs(QFontMetrics(w.Answer()->font()).height() - 96) <= 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Answer()));
        QCOMPARE(w.dlg.Logic().m_nCurrent, current);
        QCOMPARE(w.dlg.Logic().m_nRemaining, 8);
        if (correcting) {
            QVERIFY(w.Correction()->isVisible());
            QCOMPARE(w.dlg.CorrectionFact()->text(), QString::fromStdString(FactText(d)));
            QTest::keyClick(w.Answer(), Qt::Key_Return);
            QVERIFY(!w.Correction()->isVisible());
        } else {
            QCOMPARE(w.Problem(), QString::number(d.first));
            QCOMPARE(w.Operator(), QString::fromStdString(d.operatorText));
            QTest::keyClick(w.Answer(), Qt::Key_Backspace);
            w.clock.Advance(400);
            w.Type(QString::number(d.expected));
            QCOMPARE(w.dlg.Logic().m_aAnswers[size_t(current)].m_dwTime, 401u);
        }
        // And back: the wide window, the problem whole in its one area.
        QVERIFY(w.Pick(w.dlg.OperationMenu(), "cardLayout"));
        QCOMPARE(int(w.dlg.CurrentLayout()), int(Layout::Wide));
        QCOMPARE(w.dlg.pos(), at);
        QVERIFY(!w.Label("operator"));
        QVERIFY(w.Problem().endsWith(QStringLiteral(" ÷ 4=")));
        while (w.dlg.Logic().CurrentState() == DrillLogic::State::Answering)
            w.AnswerRightly(300);
        QCOMPARE(driver.opened, 1);
        QVERIFY(messages.messages.empty());
    }

    // From the final status, one command shows the drill just finished in the browser.
    void lastDrillResultsFromTheFinalStatus() {
        test::MessageRecorder messages;
        QStringList wrong, selected;
        int panelShown = -1;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* browser = qobject_cast<CResultsFileDlg*>(&dialog);
            if (!browser)
                return; // the hall of fame
            for (int i = 0; i < browser->WrongList()->count(); ++i)
                wrong << browser->WrongList()->item(i)->text();
            selected = browser->selectedFiles();
            panelShown = browser->Panel()->isVisible();
        });
        Window w(1 << 4, 1, Layout::Wide);
        auto* item = w.dlg.findChild<QAction*>(QStringLiteral("lastDrill"));
        QVERIFY(!item->isEnabled());
        QVERIFY(!w.Pick(w.dlg.DisplayMenu(), "lastDrill")); // the keys pass it by
        w.Type(QStringLiteral("Mo"));
        const int first = w.dlg.Logic().m_nCurrent;
        w.clock.Advance(900);
        w.Type(QStringLiteral("3"));
        for (int k = 0; k < 9; ++k)
            w.AnswerRightly(900);
        QCOMPARE(driver.opened, 1);
        QVERIFY(item->isEnabled());
        QVERIFY(w.Pick(w.dlg.DisplayMenu(), "lastDrill"));
        QCOMPARE(driver.opened, 2);
        const auto d = DescribeProblem(first, 1);
        QCOMPARE(wrong, QStringList{QStringLiteral("5 x %1 = %2     not 3")
                                        .arg(d.operatorText.substr(2).c_str())
                                        .arg(d.expected)});
        QCOMPARE(panelShown, 1);
        const auto files = FilesIn(ResultsFolder(w.tmp.Dir()));
        QCOMPARE(selected, QStringList{QString::fromStdString(files[0])});
        QVERIFY(files[0].ends_with(" M Mo"));
        // A new drill keeps the item for the one before; the final status is as it was.
        QVERIFY(w.Status().endsWith(QStringLiteral("Press ESC to play again.")));
        QVERIFY(messages.messages.empty());
    }
};

QTEST_MAIN(DrillWindowTest)
#include "DrillWindowTest.moc"
