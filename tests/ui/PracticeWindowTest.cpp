// Practice in the drill window, played through its keys: the rounds a pupil's history gives, the
// correction after every mistake, the logs each round leaves, and what a history that cannot be
// had does to it.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/DisplayWindows.h"
#include "app/HistoryReading.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "drillwindow/PracticeRun.h"
#include "drillwindow/ProblemLabel.h"
#include "halloffame/TopTen.h"
#include "res/Strings.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"
#include "tests/support/ScreenInk.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Languages.h"

using namespace pelmora;

namespace {

constexpr uint16_t kTable7 = 1 << 6;
constexpr int32_t k7x3 = 62;
constexpr int32_t k7x8 = 67;

// The answer to the problem on screen ("7 x 8="), and which problem it is.
int SolveFromScreen(const QString& problem) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+) ?([-+x÷]) (\\d+)=?$"));
    const auto match = pattern.match(problem);
    if (!match.hasMatch())
        return -9999;
    const int a = match.captured(1).toInt();
    const int b = match.captured(3).toInt();
    switch (match.captured(2).at(0).unicode()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case 'x':
        return a * b;
    default:
        return a / b;
    }
}

int32_t ProblemOnScreen(const QString& problem) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+) x (\\d+)=$"));
    const auto match = pattern.match(problem);
    return match.hasMatch() ? (match.captured(1).toInt() - 1) * 10 + match.captured(2).toInt() - 1
                            : -1;
}

std::tm Day(int day) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 9; // October
    t.tm_mday = day;
    t.tm_hour = 9;
    return t;
}

// Anna's five drills of table 7, a few days apart: 7 x 8 right but slow (5 s) every time, 7 x 3
// missed in the last one, the other facts right in 1.5 s.
void WriteAnnasHistory(const std::string& results) {
    for (int drill = 0; drill < 5; ++drill) {
        AnswerRecords r{};
        for (int32_t p = 60; p < 70; ++p) {
            r[p].m_dwTime = 1500 + 1;
            r[p].m_nOrder = static_cast<uint8_t>(70 - p);
        }
        r[k7x8].m_dwTime = 5000 + 1;
        if (drill == 4)
            r[k7x3].m_nWrong = 20;
        QVERIFY(!SaveResultsLog(results, kMultiplication, "Anna", r, Day(1 + 3 * drill)).error);
    }
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

    struct Window {
        explicit Window(uint16_t mask, int32_t op = kMultiplication)
            : state{tmp.Dir(), SelectedEntryName(op), mask, op}, windows(state),
              dlg(state, windows, Layout::Wide, &clock, &random) {
            std::filesystem::create_directories(Results());
        }
        void Open() {
            dlg.OnInitDialog();
            test::ShowActive(dlg);
        }
        std::string Results() const { return ResultsFolder(tmp.Dir()); }
        QLabel* Label(const char* name) { return dlg.findChild<QLabel*>(QLatin1String(name)); }
        QLineEdit* Answer() { return dlg.findChild<QLineEdit*>(QStringLiteral("answer")); }
        QString Problem() { return Label("problem")->text(); }
        QString Status() { return Label("status")->text(); }
        void Type(const QString& text) {
            QTest::keyClicks(Answer(), text);
            QTest::keyClick(Answer(), Qt::Key_Return);
        }
        // Ctrl+P, the Practice item's shortcut, typed into the window.
        void Practise() { QTest::keyClick(Answer(), Qt::Key_P, Qt::ControlModifier); }
        void Answer(int answer, uint32_t ms) {
            clock.Advance(ms);
            Type(QString::number(answer));
        }
        bool Asking() { return dlg.Logic().CurrentState() == DrillLogic::State::Answering; }
        // Empty when the display shows the status line as it paints itself, its last line
        // whole with a blank row below; else what is wrong.
        QString StatusShownWhole() {
            QLabel* status = Label("status");
            QImage own(status->size(), QImage::Format_RGB32);
            own.fill(status->palette().color(QPalette::Window));
            status->render(&own, {}, {}, QWidget::DrawChildren);
            if (!QTest::qWaitFor([&] { return ink::Grab(status) == own; }, 2000))
                return QStringLiteral("the display shows another status");
            const ink::Ink drawn = ink::FindInk(own);
            if (drawn.pixels == 0 || drawn.bounds.bottom() >= status->height() - 1)
                return QStringLiteral("status ink %1 rows down in %2")
                    .arg(drawn.bounds.bottom() + 1)
                    .arg(status->height());
            return {};
        }
        // The problem on screen as the display shows it: its text, whole and inside its area.
        QString ProblemShown() {
            auto* problem = dlg.findChild<ProblemLabel*>(QStringLiteral("problem"));
            return ink::CheckText(ink::Grab(problem), problem->text(), problem->DrawnFont());
        }

        test::TempDir tmp;
        FakeClock clock{1000};
        ClockSeededRandom random{42};
        AppState state;
        DisplayWindows windows;
        CDrillDlg dlg;
    };

    // Plays the round on screen to its end: each problem answered right in ms, except those in
    // `miss`, answered wrong (their correction ended by Enter). Returns the problems asked.
    static std::vector<int32_t> PlayRound(Window& w, uint32_t ms, const std::vector<int32_t>& miss,
                                          bool& correctionShown) {
        std::vector<int32_t> asked;
        while (w.Asking() && asked.size() < 100) {
            const int32_t problem = ProblemOnScreen(w.Problem());
            asked.push_back(problem);
            const int right = SolveFromScreen(w.Problem());
            if (std::find(miss.begin(), miss.end(), problem) == miss.end()) {
                w.Answer(right, ms);
                continue;
            }
            w.Answer(right + 1, ms);
            correctionShown = w.dlg.CorrectionPanel()->isVisible() &&
                              w.dlg.CorrectionFact()->text() ==
                                  QStringLiteral("%1 = %2").arg(w.Problem().chopped(1)).arg(right);
            QTest::keyClick(w.Answer(), Qt::Key_Return); // the next problem at once
        }
        return asked;
    }

private slots:
    // Anna's slow 7 x 8 is in the first round, the fact she misses in it comes back in the
    // second, and the session ends once both were right within the bar; the rounds' logs are in
    // the practice folder, the drills' and the hall of fame's files untouched.
    void aSessionFromTheHistoryToItsEnd() {
        test::MessageRecorder messages;
        test::DialogDriver driver; // no window may open: a round is never ranked
        Window w(kTable7);
        QVERIFY(!w.state.m_showCorrection);
        WriteAnnasHistory(w.Results());
        const std::string fame = HallOfFamePath(w.Results(), 'M', kTable7);
        test::WriteAll(fame, EncodeTopTen({{26500, "Ben"}}));
        const std::vector<std::string> before = FilesIn(w.Results());
        const std::vector<uint8_t> fameBytes = Bytes(fame);
        w.Open();

        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        w.Practise();
        QVERIFY(w.Asking());
        QCOMPARE(w.dlg.Logic().m_strName, std::string("Anna"));
        QCOMPARE(w.ProblemShown(), QString());
        bool correctionShown = false;
        const std::vector<int32_t> first = PlayRound(w, 1200, {k7x3}, correctionShown);
        QVERIFY(correctionShown);
        QVERIFY(std::find(first.begin(), first.end(), k7x8) != first.end());
        QVERIFY(std::find(first.begin(), first.end(), k7x3) != first.end());
        QCOMPARE(std::set<int32_t>(first.begin(), first.end()).size(), first.size());
        QCOMPARE(w.Status(), QStringLiteral("Round 1 done: 1 of 2 facts now within 3 seconds.\n"
                                            "Press Enter for the next round."));
        QTRY_COMPARE(w.Answer()->accessibleName(), w.Status()); // what a screen reader is told
        QCOMPARE(w.StatusShownWhole(), QString());

        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QVERIFY(w.Asking());
        QCOMPARE(w.ProblemShown(), QString());
        const std::vector<int32_t> second = PlayRound(w, 1200, {}, correctionShown);
        QVERIFY(std::find(second.begin(), second.end(), k7x3) != second.end());
        QCOMPARE(w.Status(), QStringLiteral("2 of 2 facts now within 3 seconds\n"
                                            "Press ESC to play again."));
        QTRY_COMPARE(w.Answer()->accessibleName(), w.Status());
        QCOMPARE(w.StatusShownWhole(), QString());
        // Over: Enter asks nothing more, Esc is back at the name entry.
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QVERIFY(!w.Asking());
        QTest::keyClick(w.Answer(), Qt::Key_Escape);
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));

        QCOMPARE(driver.opened, 0);
        QVERIFY(messages.messages.empty());
        QCOMPARE(FilesIn(w.Results()), before);
        QCOMPARE(Bytes(fame), fameBytes);
        QVERIFY(!w.dlg.findChild<QAction*>(QStringLiteral("lastDrill"))->isEnabled());
        const std::vector<std::string> rounds = FilesIn(PracticeFolder(w.Results()));
        QCOMPARE(rounds.size(), size_t(2));
        for (size_t round = 0; round < rounds.size(); ++round) {
            QVERIFY(rounds[round].ends_with(" M Anna"));
            const ResultsLogRead log = ReadResultsLog(rounds[round]);
            QCOMPARE(int(log.status), int(ResultsLogRead::Status::Log));
            QCOMPARE(log.operation, kMultiplication);
            const std::vector<int32_t>& asked = round == 0 ? first : second;
            for (int32_t p = 0; p < kProblemCount; ++p) {
                const CAnswerInfo& r = log.records[size_t(p)];
                const bool wasAsked = std::find(asked.begin(), asked.end(), p) != asked.end();
                QCOMPARE(r.m_dwTime, wasAsked ? 1200u + 1 : 0u);
                QCOMPARE(r.m_nWrong != CAnswerInfo::kNoWrongAnswer, round == 0 && p == k7x3);
            }
        }
        // The rounds' answers count for the facts; the drills alone count as drills.
        const Progress read = ReadProgress({w.Results()});
        QVERIFY(read.failures.empty());
        const uint32_t anna = *read.Pupil("Anna");
        QCOMPARE(read.DrillCount(anna, kMultiplication), size_t(5));
        QCOMPARE(read.drills.size(), size_t(7));
        QCOMPARE(std::count_if(read.drills.begin(), read.drills.end(),
                               [](const DrillSummary& d) { return !d.IsDrill(); }),
                 std::ptrdiff_t(2));
        const FactMap& facts = *read.Facts(anna, kMultiplication);
        QCOMPARE(facts[k7x3].asked, 5u + 2);
        QCOMPARE(facts[k7x3].wrong, 1u + 1);
        QCOMPARE(facts[k7x8].asked,
                 uint32_t(5 + 1 + (std::find(second.begin(), second.end(), k7x8) != second.end())));
    }

    // Practice is for the name typed, or the drill's: at the name entry an empty or refused
    // name is told, and nothing starts; during a drill the restart question comes first.
    void theNameItIsFor_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("no name") << QString()
                                 << QStringLiteral(
                                        "Type your name first, and then choose Practice.");
        QTest::newRow("a name the drill refuses")
            << QStringLiteral("a/b") << QString::fromStdString(LoadString(IDS_BAD_NAME));
    }
    void theNameItIsFor() {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        test::MessageRecorder messages;
        Window w(kTable7);
        w.Open();
        QTest::keyClicks(w.Answer(), typed);
        QVERIFY(test::PickFromMenuBar(w.dlg.findChild<QMenuBar*>(), w.dlg.SelectMenu(),
                                      w.dlg.findChild<QAction*>(QStringLiteral("practice"))));
        QCOMPARE(messages.messages, std::vector<std::string>{told.toStdString()});
        QCOMPARE(int(w.dlg.Logic().CurrentState()), int(DrillLogic::State::NameEntry));
        QVERIFY(FilesIn(PracticeFolder(w.Results())).empty());
    }

    void duringADrillTheDrillsNameAfterTheQuestion() {
        test::MessageRecorder messages;
        messages.answers = {false, true}; // keep the drill, then leave it
        Window w(kTable7);
        w.Open();
        w.Type(QStringLiteral("Ben"));
        QVERIFY(w.Asking());
        const QString problem = w.Problem();
        w.Practise();
        QCOMPARE(w.Problem(), problem);
        QVERIFY(!w.dlg.Logic().InRound());
        w.Practise();
        QVERIFY(w.dlg.Logic().InRound());
        QCOMPARE(w.dlg.Logic().m_strName, std::string("Ben"));
        QCOMPARE(messages.messages, std::vector<std::string>(2, LoadString(IDS_RESTART)));
    }

    // Esc leaves a session, during a round after the restart question, between rounds at once:
    // the drill that follows is an ordinary one, ranked in the hall of fame, and Enter at its end
    // asks no round.
    void escLeavesTheSession_data() {
        QTest::addColumn<bool>("betweenRounds");
        QTest::newRow("during a round") << false;
        QTest::newRow("between rounds") << true;
    }
    void escLeavesTheSession() {
        QFETCH(bool, betweenRounds);
        test::MessageRecorder messages;
        messages.answers = {true};
        test::DialogDriver driver;
        Window w(kTable7);
        WriteAnnasHistory(w.Results());
        w.Open();
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        w.Practise();
        bool correctionShown = false;
        if (betweenRounds) {
            PlayRound(w, 1200, {k7x3}, correctionShown);
            QVERIFY(w.Status().startsWith(QStringLiteral("Round 1 done")));
        } else {
            w.Answer(SolveFromScreen(w.Problem()), 1200);
        }
        QTest::keyClick(w.Answer(), Qt::Key_Escape);
        QCOMPARE(messages.messages.size(), size_t(betweenRounds ? 0 : 1));
        QCOMPARE(w.Status(), QStringLiteral("Type your name, and then press ENTER to start."));
        QVERIFY(!w.dlg.Logic().InRound());
        w.Type(QStringLiteral("Anna"));
        for (int k = 0; k < 10; ++k)
            w.Answer(SolveFromScreen(w.Problem()), 1000);
        QCOMPARE(driver.opened, 1); // the hall of fame
        QVERIFY(w.Status().endsWith(QStringLiteral("Press ESC to play again.")));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QVERIFY(!w.Asking());
        QCOMPARE(FilesIn(PracticeFolder(w.Results())).size(), size_t(betweenRounds ? 1 : 0));
        QVERIFY(w.dlg.findChild<QAction*>(QStringLiteral("lastDrill"))->isEnabled());
    }

    // No history to go on: the tables' facts are practised in their order, never an empty round;
    // a results folder that cannot be read is said first.
    void withoutAHistory_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("history"); // "none", "anna", "damaged", "file", "log", "locked"
        QTest::addColumn<bool>("told");
        QTest::newRow("a pupil never seen") << int(kMultiplication) << "none" << false;
        QTest::newRow("an operation never drilled") << 0 << "anna" << false;
        QTest::newRow("only damaged logs") << int(kMultiplication) << "damaged" << false;
        QTest::newRow("a file where the folder is") << int(kMultiplication) << "file" << true;
        // Never taken for the pupil's history, though it reads as a log of theirs.
        QTest::newRow("a log where the folder is") << int(kMultiplication) << "log" << true;
        QTest::newRow("a folder that cannot be read") << int(kMultiplication) << "locked" << true;
    }
    void withoutAHistory() {
        QFETCH(int, operation);
        QFETCH(QString, history);
        QFETCH(bool, told);
        if (history == QLatin1String("locked") && ::geteuid() == 0)
            QSKIP("root reads any folder; the file in its place stands for it");
        test::MessageRecorder messages;
        Window w(kTable7, operation);
        if (history == QLatin1String("anna"))
            WriteAnnasHistory(w.Results());
        if (history == QLatin1String("damaged")) {
            std::vector<uint8_t> cut = EncodeResultsLog(AnswerRecords{}, kMultiplication);
            cut.resize(40);
            test::WriteAll(w.Results() + "/20261001 090000 M Anna", cut);
        }
        if (history == QLatin1String("file")) {
            std::filesystem::remove(w.Results());
            test::WriteAll(w.Results(), {1, 2, 3});
        }
        if (history == QLatin1String("log")) {
            AnswerRecords slow{};
            slow[76].m_dwTime = 9001; // 7 x 7, slow: it would come first if this were read
            std::filesystem::remove(w.Results());
            test::WriteAll(w.Results(), EncodeResultsLog(slow, kMultiplication));
        }
        if (history == QLatin1String("locked"))
            ::chmod(w.Results().c_str(), 0);
        w.Open();
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        w.Practise();
        ::chmod(w.Results().c_str(), 0755);
        QCOMPARE(messages.messages.size(), size_t(told ? 1 : 0));
        if (told)
            QVERIFY(QString::fromStdString(messages.messages[0])
                        .endsWith(QStringLiteral(
                            "\nPractice starts with the facts of the tables chosen.")));
        const QString sign = operation == 0 ? QStringLiteral("+") : QStringLiteral("x");
        for (int multiplier = 1; multiplier <= 10; ++multiplier) {
            QVERIFY(w.Asking());
            QCOMPARE(w.Problem(), QStringLiteral("7 %1 %2=").arg(sign).arg(multiplier));
            w.Answer(SolveFromScreen(w.Problem()), 1000);
        }
        QCOMPARE(w.Status(), QStringLiteral("10 of 10 facts now within 3 seconds\n"
                                            "Press ESC to play again."));
    }

    // The session's end in the language's numbers and plural: the bar's decimal separator, the
    // noun after the facts chosen.
    void theEndInTheLanguagesNumbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("within");
        QTest::addColumn<int>("facts");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << 7 << 9 << 3.0 << "7 of 9 facts now within 3 seconds";
        QTest::newRow("en, a decimal bar")
            << "en" << 7 << 9 << 2.5 << "7 of 9 facts now within 2.5 seconds";
        QTest::newRow("de") << "de" << 7 << 9 << 2.5
                            << "7 von 9 Aufgaben jetzt in höchstens 2,5 Sekunden";
        QTest::newRow("de, one fact")
            << "de" << 1 << 1 << 3.0 << "1 von 1 Aufgabe jetzt in höchstens 3 Sekunden";
        QTest::newRow("ru, two facts")
            << "ru" << 2 << 2 << 0.5 << "2 из 2 примеров теперь не дольше 0,5 секунды";
        QTest::newRow("ru, twenty-one facts")
            << "ru" << 3 << 21 << 3.0 << "3 из 21 примера теперь не дольше 3 секунды";
    }
    void theEndInTheLanguagesNumbers() {
        QFETCH(QString, language);
        QFETCH(int, within);
        QFETCH(int, facts);
        QFETCH(double, seconds);
        QFETCH(QString, text);
        InstallLanguage(language);
        QCOMPARE(WithinBarText(size_t(within), size_t(facts), seconds), text);
        InstallLanguage(QStringLiteral("en"));
    }

    // What the status line says between rounds and at the session's end fits it whole, in every
    // language and both layouts, with the longest numbers a session has.
    void theRoundsTextsFitTheStatusLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("layout");
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList()) {
            const QString language = file.mid(8, file.size() - 8 - 3); // pelmora_xx.qm
            for (const Layout layout : {Layout::Wide, Layout::Card})
                QTest::addRow("%s %s", qPrintable(language),
                              layout == Layout::Wide ? "wide" : "card")
                    << language << int(layout);
        }
    }
    void theRoundsTextsFitTheStatusLine() {
        QFETCH(QString, language);
        QFETCH(int, layout);
        QCOMPARE(InstallLanguage(language), language);
        AppState state{"/nonexistent/", SelectedEntryName(kMultiplication), kAllTables,
                       kMultiplication};
        DisplayWindows windows(state);
        CDrillDlg dlg(state, windows, Layout(layout));
        dlg.OnInitDialog();
        auto* status = dlg.findChild<QLabel*>(QStringLiteral("status"));
        const QString within = WithinBarText(100, 100, 0.5);
        const QString texts[] = {
            QCoreApplication::translate("pelmora::CDrillDlg",
                                        "Round %1 done: %2.\nPress Enter for the next round.")
                .arg(20)
                .arg(within),
            within + QString::fromStdString(LoadString(IDS_PLAY_AGAIN))};
        for (const QString& text : texts) {
            status->setText(text);
            QVERIFY2(status->heightForWidth(status->width()) <= status->height(), qPrintable(text));
        }
        InstallLanguage(QStringLiteral("en"));
    }

    // A reading that takes long shows its progress after a quarter of a second; cancelled, by
    // its button or by Esc, it starts nothing; waited for, the round follows.
    void aLongReadingShowsItsProgressAndCancels_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("Cancel");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("waited for") << QString();
    }
    void aLongReadingShowsItsProgressAndCancels() {
        QFETCH(QString, how);
        std::atomic<bool> release{false};
        SetHistoryReadingHook([&](size_t, size_t) {
            for (int i = 0; i < 1000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        Window w(kTable7);
        WriteAnnasHistory(w.Results());
        w.Open();
        QString label;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = w.dlg.findChild<QProgressDialog*>();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            label = dialog->labelText();
            if (how == QLatin1String("Esc"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (how == QLatin1String("Cancel"))
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            release = true;
        });
        poll.start(10);
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        w.Practise();
        release = true;
        SetHistoryReadingHook({});
        QCOMPARE(label, QStringLiteral("Reading the results logs of Anna..."));
        QVERIFY(!w.dlg.findChild<QProgressDialog*>());
        QTRY_VERIFY(w.Answer()->hasFocus());
        if (!how.isEmpty()) {
            QCOMPARE(int(w.dlg.Logic().CurrentState()), int(DrillLogic::State::NameEntry));
            QCOMPARE(w.Answer()->text(), QStringLiteral("Anna"));
            return;
        }
        QVERIFY(w.Asking());
        QVERIFY(w.dlg.Logic().InRound());
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "PracticeWindowTest.moc"
