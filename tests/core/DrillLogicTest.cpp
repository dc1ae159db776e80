#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <set>

#include "drill/DrillLogic.h"
#include "res/Strings.h"
#include "results/Problems.h"

namespace pelmora {
namespace {

// Records what the drill shows and answers its questions from a queue.
class FakeView final : public IDrillView {
public:
    void SetProblemText(const std::string& t) override { problem = t; }
    void SetOperatorText(const std::string& t) override {
        operatorText = t;
        ++operatorWrites;
    }
    void SetAnswerText(const std::string& t) override { answer = t; }
    std::string AnswerText() const override { return answer; }
    void SetStatusText(const std::string& t) override { status = t; }
    void FocusAnswer(bool selectAll) override { selectedAll = selectAll; }
    void SetAnswerFont(AnswerFont f) override { font = f; }
    bool AskYesNo(const std::string& t) override {
        questions.push_back(t);
        EXPECT_FALSE(yesNo.empty()) << "unexpected question: " << t;
        if (yesNo.empty())
            return false;
        const bool yes = yesNo.front();
        yesNo.pop_front();
        return yes;
    }
    void Tell(const std::string& t) override { messages.push_back(t); }
    std::optional<int64_t> ShowNow() override {
        ++shown;
        if (onShow)
            onShow();
        return shownAt;
    }
    void SaveResults(const std::string& n, const AnswerRecords& a) override {
        savedName = n;
        saved = a;
        ++saves;
    }
    void RunHallOfFame(const std::string& n, int32_t s) override {
        fameName = n;
        score = s;
        statusAtFame = status;
        ++rankings;
    }
    void SavePracticeRound(const std::string& n, const AnswerRecords& a) override {
        savedName = n;
        saved = a;
        ++roundSaves;
    }
    void RoundEnded(const AnswerRecords& a) override {
        EXPECT_EQ(roundSaves, roundEnds + 1) << "a round ended before its log was saved";
        roundAnswers = a;
        ++roundEnds;
    }
    void ShowCorrection(const std::string& fact) override {
        EXPECT_TRUE(correction.empty()) << "a correction over a correction";
        correction = fact;
        corrections.push_back(fact);
    }
    void HideCorrection() override { correction.clear(); }

    std::string problem, operatorText, answer, status, statusAtFame;
    int operatorWrites = 0;
    bool selectedAll = false;
    AnswerFont font = AnswerFont::Problem;
    std::deque<bool> yesNo;
    std::vector<std::string> questions, messages;
    int shown = 0;
    std::function<void()> onShow;   // what putting the problem on screen costs, say
    std::optional<int64_t> shownAt; // when the display took the problem, where the view knows
    int saves = 0;
    int rankings = 0;
    int roundSaves = 0, roundEnds = 0;
    AnswerRecords roundAnswers{};
    std::string correction; // on screen now
    std::vector<std::string> corrections;
    std::string savedName, fameName;
    AnswerRecords saved{};
    int32_t score = 0;
};

// Picks the first pending problem, or a scripted index.
class FakeRandom final : public IRandom {
public:
    uint32_t Below(uint32_t n) override {
        EXPECT_GE(n, 1u);
        return next % n;
    }
    uint32_t next = 0;
};

struct Drill {
    explicit Drill(uint16_t mask, int32_t operation = 1, bool card = false, uint32_t start = 5000)
        : clock(start), logic(app, view, clock, random, card) {
        app.m_wSelected = mask;
        app.m_nOperation = operation;
        logic.OnCancel();
    }
    void Type(const std::string& text) {
        view.answer = text;
        logic.OnOK();
    }
    // Answers the problem on screen rightly with an Enter handled now, stamped or not.
    void AnswerWith(std::optional<uint32_t> stampMs) {
        view.answer = std::to_string(logic.m_nExpected);
        logic.OnOK(KeyPress{clock.Microseconds(), stampMs});
    }
    // Answers the problem on screen after ms milliseconds, rightly or with the given value.
    void Answer(uint32_t ms, std::optional<int32_t> wrong = std::nullopt) {
        clock.Advance(ms);
        Type(std::to_string(wrong ? *wrong : logic.m_nExpected));
    }

    AppState app;
    FakeView view;
    FakeClock clock;
    FakeRandom random;
    DrillLogic logic;
};

TEST(DrillLogic, FirstOpeningAsksNothingAndPromptsForAName) {
    Drill d(1023);
    EXPECT_TRUE(d.view.questions.empty());
    EXPECT_EQ(d.view.status, "Type your name, and then press ENTER to start.");
    EXPECT_EQ(d.view.font, AnswerFont::Name);
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
    EXPECT_EQ(d.logic.m_wTotal, 100);
}

TEST(DrillLogic, OneTableGivesTenProblemsAndItsStatus) {
    Drill d(1 << 3);
    d.Type("Blue 7");
    EXPECT_EQ(d.view.font, AnswerFont::Problem);
    EXPECT_EQ(d.logic.m_wTotal, 10);
    EXPECT_EQ(d.view.status,
              "There are 9 problems left.  You made 0 mistakes.\r\nYou have taken 0 seconds.");
    EXPECT_EQ(d.view.shown, 1);
    EXPECT_GE(d.logic.m_nCurrent, 30);
    EXPECT_LT(d.logic.m_nCurrent, 40);
    EXPECT_EQ(d.view.operatorWrites, 0) << "the wide layout has no operator area";
}

TEST(DrillLogic, EveryProblemOnceWithOrdersCountingDown) {
    Drill d(1023);
    d.random.next = 7;
    d.Type("pupil");
    std::set<int32_t> asked;
    std::vector<int32_t> orders;
    for (int k = 0; k < 100; ++k) {
        asked.insert(d.logic.m_nCurrent);
        orders.push_back(d.logic.m_aAnswers[static_cast<size_t>(d.logic.m_nCurrent)].m_nOrder);
        d.random.next = static_cast<uint32_t>(k * 31 + 3);
        d.Answer(100);
    }
    EXPECT_EQ(asked.size(), 100u);
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(orders[static_cast<size_t>(k)], 100 - k);
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Finished);
    for (const auto& r : d.view.saved) {
        EXPECT_EQ(r.m_dwTime, 101u);
        EXPECT_EQ(r.m_nWrong, CAnswerInfo::kNoWrongAnswer);
    }
}

TEST(DrillLogic, ScorePenalisesWrongAnswersAndFinalStatus) {
    Drill d(1, /*operation=*/1, /*card=*/true);
    d.Type("pupil");
    // 95.4 s from the accepted name to the last answer, two of them wrong.
    for (int k = 0; k < 10; ++k)
        d.Answer(k == 9 ? 95400 - 9 * 9000 : 9000, k == 2   ? std::optional<int32_t>(0)
                                                   : k == 5 ? std::optional<int32_t>(-5)
                                                            : std::nullopt);
    EXPECT_EQ(d.view.saves, 1);
    EXPECT_EQ(d.view.savedName, "pupil");
    EXPECT_EQ(d.view.fameName, "pupil");
    EXPECT_EQ(d.view.score, 125400);
    EXPECT_EQ(d.view.status, "There are 0 problems left.  You made 2 mistakes.\r\n"
                             "You have taken 95 seconds.\nPress ESC to play again.");
    int wrong = 0;
    for (int p = 0; p < 100; ++p) {
        const auto& r = d.view.saved[static_cast<size_t>(p)];
        if (p >= 10) {
            EXPECT_EQ(r.m_dwTime, 0u) << p;
            EXPECT_EQ(r.m_nWrong, CAnswerInfo::kNoWrongAnswer) << p;
        } else {
            EXPECT_EQ(r.m_dwTime, p == d.logic.m_nCurrent ? 14401u : 9001u) << p;
            wrong += r.m_nWrong != CAnswerInfo::kNoWrongAnswer;
        }
    }
    EXPECT_EQ(wrong, 2);
    // The problem and answer of the last problem stay; Enter does nothing any more.
    const std::string problem = d.view.problem;
    d.Type("5");
    EXPECT_EQ(d.view.problem, problem);
    EXPECT_EQ(d.view.saves, 1);
    EXPECT_TRUE(d.view.questions.empty());
}

TEST(DrillLogic, CardLayoutSplitsNumberAndOperator) {
    Drill d(1 << 3, /*operation=*/3, /*card=*/true);
    d.random.next = 7; // problem 37
    d.Type("x");
    EXPECT_EQ(d.logic.m_nCurrent, 37);
    EXPECT_EQ(d.view.problem, "32");
    EXPECT_EQ(d.view.operatorText, "÷ 4");
    EXPECT_EQ(d.logic.m_nExpected, 8);
}

TEST(DrillLogic, NamesAcceptedAndRefused) {
    // The log's file name is "YYYYMMDD HHMMSS M " (18 bytes) and the name: 255 bytes at most.
    const std::string longest(255 - 18, 'n');
    std::string wideLongest;
    for (int i = 0; i < 118; ++i)
        wideLongest += "ł"; // 236 bytes
    for (const std::string& name :
         {std::string("Blue 7"), std::string("42"), std::string("   "), std::string("Łukasz"),
          std::string("Zoë"), std::string("\u05D3\u05E0\u05D4"), longest, wideLongest}) {
        Drill d(1);
        d.Type(name);
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Answering) << name;
        EXPECT_EQ(d.logic.m_strName, name);
    }
    std::string lookalike = "Z";
    for (int i = 0; i < 150; ++i)
        lookalike += "\u200B"; // shows as "Z"; its file name would be 469 bytes
    const struct {
        const char* what;
        std::string name;
    } refused[] = {
        {"empty", ""},
        {"full stop", "a.b"},
        {"colon", "a:b"},
        {"slash", "a/b"},
        {"backslash", "a\\b"},
        {"quote", "\""},
        {"less", "<"},
        {"greater", ">"},
        {"bar", "|"},
        {"star", "*"},
        {"question mark", "?"},
        {"log file name of 256 bytes", longest + "n"},
        {"two-byte letters past 255", wideLongest + "ł"},
        {"Z and zero-width spaces", lookalike},
        {"tab", "a\tb"},
        {"line break", "a\nb"},
        {"delete", "a\x7F"},
        {"C1 control", "a\u0085"},
        {"zero-width joiner", "a\u200Db"},
        {"byte order mark", "\uFEFFa"},
        {"word joiner", "a\u2060b"},
        {"left-to-right mark", "a\u200Eb"},
        {"right-to-left override", "\u202Eevil"},
        {"isolate", "\u2066x\u2069"},
        {"Arabic letter mark", "a\u061C"},
        {"soft hyphen", "Ann\u00AD"},
        {"combining grapheme joiner", "a\u034Fb"},
        {"line separator", "a\u2028b"},
        {"paragraph separator", "a\u2029b"},
        {"invisible separator", "Ann\u2063"},
        {"inhibit symmetric swapping", "a\u206Ab"},
        {"interlinear annotation", "a\uFFF9b\uFFFBc"},
        {"not UTF-8", "a\xFF"},
        {"language tag", "Anna\U000E0001"},
        {"tag letter", "Anna\U000E0041"},
        {"Arabic number sign", "\u0600Anna"},
        {"Arabic end of ayah", "a\u06DDb"},
        {"Syriac abbreviation mark", "a\u070Fb"},
        {"Kaithi number sign", "a\U000110BDb"},
        {"Egyptian format control", "a\U00013430b"},
        {"shorthand format", "a\U0001BCA0b"},
        {"musical begin beam", "a\U0001D173b"},
        {"variation selector", "a\uFE0Fb"},
        {"Hangul filler", "\u3164"},
        // Two literals: "\x80b" would be one escape, out of a char's range.
        {"an encoded surrogate", "a\xED\xA0\x80"
                                 "b"},
    };
    for (const auto& c : refused) {
        Drill d(1);
        d.Type(c.name);
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry) << c.what;
        ASSERT_EQ(d.view.messages.size(), 1u) << c.what;
        EXPECT_EQ(d.view.messages[0],
                  "Please enter another user name.  Empty names, and those containing any of "
                  "the characters \"/\\<>|*?.: are not allowed.");
        EXPECT_EQ(d.view.answer, c.name) << "the typed text stays";
        EXPECT_EQ(d.view.font, AnswerFont::Name);
    }
}

TEST(DrillLogic, NoTablesSelected) {
    Drill d(0);
    d.Type("pupil");
    d.Type("pupil");
    EXPECT_EQ(d.view.messages, std::vector<std::string>(2, "You must select some tables."));
    d.logic.OnCancel();
    EXPECT_TRUE(d.view.questions.empty());
}

TEST(DrillLogic, InvalidAnswersLeaveTheProblemRunning) {
    Drill d(1);
    d.Type("pupil");
    const int32_t current = d.logic.m_nCurrent;
    d.clock.Advance(300);
    d.Type("");
    d.Type("-0");
    d.Type("1001");
    d.Type("zwölf");
    EXPECT_EQ(d.view.messages,
              (std::vector<std::string>{"Please enter an integer.",
                                        "Please enter an integer between -1000 and 1000.",
                                        "Please enter an integer."}));
    EXPECT_TRUE(d.view.selectedAll);
    EXPECT_EQ(d.logic.m_nCurrent, current);
    EXPECT_EQ(d.logic.m_nRemaining, 9);
    d.clock.Advance(200);
    d.Type(" +" + std::to_string(d.logic.m_nExpected) + " ");
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(current)].m_dwTime, 501u);
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(current)].m_nWrong,
              CAnswerInfo::kNoWrongAnswer);
    EXPECT_EQ(d.logic.m_nWrongCount, 0);
}

TEST(DrillLogic, RestartAsksExactlyWhileProblemsRemain) {
    Drill d(1);
    d.Type("pupil");
    d.view.yesNo = {false};
    d.logic.OnCancel(); // answering, nine to come: asked, No keeps the drill
    EXPECT_EQ(d.view.questions, std::vector<std::string>{"Do you really want to restart?"});
    EXPECT_EQ(d.logic.m_nRemaining, 9);
    d.view.yesNo = {true};
    d.logic.OnCancel();
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
    EXPECT_EQ(d.view.questions.size(), 2u);
    // At the name entry with problems pending the question comes too.
    d.view.yesNo = {true};
    d.logic.OnCancel();
    EXPECT_EQ(d.view.questions.size(), 3u);

    d.Type("pupil");
    for (int k = 0; k < 9; ++k)
        d.Answer(10);
    d.logic.OnCancel(); // last problem on screen: no question
    EXPECT_EQ(d.view.questions.size(), 3u);
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);

    d.Type("pupil");
    for (int k = 0; k < 10; ++k)
        d.Answer(10);
    d.logic.OnCancel(); // finished: no question
    EXPECT_EQ(d.view.questions.size(), 3u);
    EXPECT_EQ(d.view.status, "Type your name, and then press ENTER to start.");
}

TEST(DrillLogic, TableToggleRestartsWithoutAQuestion) {
    Drill d(1);
    d.Type("pupil");
    d.logic.OnSelectTable(3);
    EXPECT_TRUE(d.view.questions.empty());
    EXPECT_EQ(d.app.m_wSelected, 5);
    EXPECT_EQ(d.logic.m_wTotal, 20);
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
    d.logic.OnSelectTable(1);
    d.logic.OnSelectTable(3);
    EXPECT_EQ(d.app.m_wSelected, 0);
    d.Type("pupil");
    EXPECT_EQ(d.view.messages, std::vector<std::string>{"You must select some tables."});
}

TEST(DrillLogic, ClockWrappingMidDrillStillTimesRight) {
    Drill d(1, 1, false, /*start=*/0xFFFFFFFFu - 2500);
    d.Type("pupil");
    for (int k = 0; k < 10; ++k)
        d.Answer(1000);
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(d.view.saved[static_cast<size_t>(p)].m_dwTime, 1001u);
    EXPECT_EQ(d.view.score, 10000);
    EXPECT_NE(d.view.status.find("taken 10 seconds"), std::string::npos);
}

// The same answers at the same pace, in a drill with the correction off and in one with it on,
// each correction looked at for a while and ended by Enter or by the timeout.
struct Pace {
    uint32_t ms;
    bool wrong;
};

struct DrillOutcome {
    AnswerRecords saved{};
    int32_t score = 0;
    std::string finalStatus, statusAtFame, savedName;
    std::vector<std::string> statuses; // with each new problem
    int saves = 0, rankings = 0;
};

DrillOutcome RunDrill(const std::vector<Pace>& pace, uint32_t start, bool correction,
                      uint32_t pause, bool byEnter) {
    Drill d(1 << 6 | 1 << 2, 1, false, start);
    d.app.m_showCorrection = correction;
    d.random.next = 3;
    d.Type("Mo");
    DrillOutcome out;
    for (size_t k = 0; k < pace.size(); ++k) {
        out.statuses.push_back(d.view.status);
        const std::string expectedFact =
            FactText(DescribeProblem(d.logic.m_nCurrent, d.app.m_nOperation));
        d.random.next = static_cast<uint32_t>(k * 7 + 1);
        d.Answer(pace[k].ms, pace[k].wrong ? std::optional<int32_t>(-3) : std::nullopt);
        if (!correction || !pace[k].wrong) {
            EXPECT_TRUE(d.view.correction.empty());
            continue;
        }
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Correcting);
        EXPECT_EQ(d.view.correction, expectedFact);
        // The last answer's log is written at once; the ranking waits for the correction.
        EXPECT_EQ(d.view.saves, k + 1 == pace.size() ? 1 : 0);
        EXPECT_EQ(d.view.rankings, 0);
        const int shown = d.view.shown;
        d.clock.Advance(pause);
        if (byEnter)
            d.logic.OnOK(); // the wrong answer is still in the box: it is not taken again
        else
            d.logic.EndCorrection();
        EXPECT_TRUE(d.view.correction.empty());
        EXPECT_EQ(d.view.shown, k + 1 == pace.size() ? shown : shown + 1);
    }
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Finished);
    out.saved = d.view.saved;
    out.score = d.view.score;
    out.finalStatus = d.view.status;
    out.statusAtFame = d.view.statusAtFame;
    out.savedName = d.view.savedName;
    out.saves = d.view.saves;
    out.rankings = d.view.rankings;
    return out;
}

TEST(DrillCorrection, RecordsAndScoreAreThoseOfTheDrillWithout) {
    // Twenty answers: the first, three in a row, one alone and the last are wrong.
    std::vector<Pace> pace;
    for (int k = 0; k < 20; ++k)
        pace.push_back({static_cast<uint32_t>(700 + 137 * k),
                        k == 0 || (k >= 5 && k <= 7) || k == 12 || k == 19});
    const struct {
        const char* what;
        uint32_t start, pause;
        bool byEnter;
    } cases[] = {
        {"Enter at once", 5000, 0, true},
        {"Enter after a moment", 5000, 1, true},
        {"Enter just before the timeout", 5000, kCorrectionShownMs - 1, true},
        {"the timeout", 5000, kCorrectionShownMs, false},
        {"a timeout held up by a long paint", 5000, 65000, false},
        {"a clock that wraps during a correction", 0xFFFFFFFFu - 13000, 2500, true},
    };
    for (const auto& c : cases) {
        const DrillOutcome off = RunDrill(pace, c.start, false, 0, false);
        const DrillOutcome on = RunDrill(pace, c.start, true, c.pause, c.byEnter);
        for (size_t p = 0; p < kProblemCount; ++p) {
            EXPECT_EQ(on.saved[p].m_dwTime, off.saved[p].m_dwTime) << c.what << " " << p;
            EXPECT_EQ(on.saved[p].m_nWrong, off.saved[p].m_nWrong) << c.what << " " << p;
            if (off.saved[p].m_dwTime != 0) {
                EXPECT_EQ(on.saved[p].m_nOrder, off.saved[p].m_nOrder) << c.what << " " << p;
            }
        }
        EXPECT_EQ(on.score, off.score) << c.what;
        EXPECT_EQ(off.score, 14000 + 137 * 190 + 6 * 15000) << c.what;
        EXPECT_EQ(on.statuses, off.statuses) << c.what << ": the seconds shown leave pauses out";
        EXPECT_EQ(on.finalStatus, off.finalStatus) << c.what;
        // The status counted the last mistake as its correction showed, the drill's time
        // already that of the final status.
        EXPECT_EQ(on.statusAtFame + "\nPress ESC to play again.", off.finalStatus) << c.what;
        EXPECT_EQ(on.savedName, off.savedName);
        EXPECT_EQ(on.saves, 1) << c.what;
        EXPECT_EQ(on.rankings, 1) << c.what;
    }
}

TEST(DrillCorrection, OffShowsNoneAndRightAnswersNever) {
    Drill d(1 << 6);
    d.Type("Mo");
    d.Answer(500, 1);
    EXPECT_TRUE(d.view.corrections.empty());
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Answering);
    d.app.m_showCorrection = true; // from the next wrong answer on
    d.Answer(500);
    EXPECT_TRUE(d.view.corrections.empty());
    const int32_t current = d.logic.m_nCurrent;
    d.Answer(500, 1);
    EXPECT_EQ(d.view.corrections,
              std::vector<std::string>{FactText(DescribeProblem(current, kMultiplication))});
    // "7 x 3 = 21", as the review lists a fact, with the status counting the mistake at once.
    EXPECT_EQ(d.view.corrections[0], "7 x " + std::to_string(current % 10 + 1) + " = " +
                                         std::to_string(7 * (current % 10 + 1)));
    EXPECT_EQ(d.view.status,
              "There are 7 problems left.  You made 2 mistakes.\r\nYou have taken 1 seconds.");
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(current)].m_dwTime, 501u);
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(current)].m_nWrong, 1);
}

TEST(DrillCorrection, WhatEachEventDoesWhileItIsShown) {
    // Restart: the question while problems remain; No keeps the correction, Yes drops it.
    {
        Drill d(1);
        d.app.m_showCorrection = true;
        d.Type("Mo");
        d.Answer(400, 0);
        d.view.yesNo = {false, true};
        d.logic.OnCancel();
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Correcting);
        EXPECT_FALSE(d.view.correction.empty());
        d.logic.OnCancel();
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
        EXPECT_TRUE(d.view.correction.empty());
        EXPECT_EQ(d.view.questions.size(), 2u);
        d.logic.EndCorrection(); // a timeout that comes late changes nothing
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
        EXPECT_EQ(d.view.shown, 1);
    }
    // A table toggle restarts at once, without a question.
    {
        Drill d(1);
        d.app.m_showCorrection = true;
        d.Type("Mo");
        d.Answer(400, 0);
        d.logic.OnSelectTable(2);
        EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
        EXPECT_TRUE(d.view.correction.empty());
        EXPECT_TRUE(d.view.questions.empty());
        EXPECT_EQ(d.logic.m_wTotal, 20);
    }
    // After the last answer the drill is complete: whatever comes first ranks it, and only
    // then does its own work.
    const struct {
        const char* what;
        void (*event)(Drill&);
        DrillLogic::State after;
        uint16_t mask;
        int32_t operation;
    } last[] = {
        {"Enter", [](Drill& d) { d.logic.OnOK(); }, DrillLogic::State::Finished, 1, 1},
        {"the timeout", [](Drill& d) { d.logic.EndCorrection(); }, DrillLogic::State::Finished, 1,
         1},
        {"Esc", [](Drill& d) { d.logic.OnCancel(); }, DrillLogic::State::NameEntry, 1, 1},
        {"a table toggle", [](Drill& d) { d.logic.OnSelectTable(2); }, DrillLogic::State::NameEntry,
         3, 1},
        {"no tables", [](Drill& d) { d.logic.OnChooseTables(0); }, DrillLogic::State::NameEntry, 0,
         1},
        {"another operation", [](Drill& d) { d.logic.OnSelectOperation(3, nullptr); },
         DrillLogic::State::NameEntry, 1, 3},
        {"the end of the program", [](Drill& d) { d.logic.RankSavedDrill(); },
         DrillLogic::State::Finished, 1, 1},
    };
    for (const auto& c : last) {
        Drill d(1);
        d.app.m_showCorrection = true;
        d.Type("Mo");
        for (int k = 0; k < 9; ++k)
            d.Answer(1000);
        d.Answer(1000, 5);
        EXPECT_EQ(d.view.saves, 1) << c.what;
        EXPECT_EQ(d.view.rankings, 0) << c.what;
        d.clock.Advance(1700);
        c.event(d);
        EXPECT_EQ(d.view.rankings, 1) << c.what;
        EXPECT_EQ(d.view.score, 10000 + 15000) << c.what;
        EXPECT_EQ(d.view.statusAtFame, "There are 0 problems left.  You made 1 mistakes.\r\n"
                                       "You have taken 10 seconds.")
            << c.what;
        EXPECT_TRUE(d.view.correction.empty()) << c.what;
        EXPECT_TRUE(d.view.questions.empty()) << c.what << ": the drill was no longer under way";
        EXPECT_EQ(d.logic.CurrentState(), c.after) << c.what;
        EXPECT_EQ(d.app.m_wSelected, c.mask) << c.what;
        EXPECT_EQ(d.app.m_nOperation, c.operation) << c.what;
        d.logic.RankSavedDrill();
        EXPECT_EQ(d.view.rankings, 1) << c.what << ": ranked once";
        EXPECT_EQ(d.view.saves, 1) << c.what;
    }
}

class RecordingSwitch final : public IOperationSwitch {
public:
    explicit RecordingSwitch(AppState& app) : m_app(app) {}
    void SwitchOperation(int32_t operation) override {
        taken.push_back(operation);
        m_app.m_nOperation = operation;
        m_app.m_wSelected = 1 << 4; // the stored selection of the operation taken
    }
    std::vector<int32_t> taken;

private:
    AppState& m_app;
};

TEST(DrillLogic, AnotherOperationAsksOnlyWhileADrillIsUnderWay) {
    Drill d(1 << 1);
    RecordingSwitch store(d.app);
    d.logic.OnSelectOperation(1, &store); // the operation it has: nothing
    d.logic.OnSelectOperation(4, &store); // none such
    EXPECT_TRUE(store.taken.empty());
    // At the name entry: no question, though problems are pending.
    d.logic.OnSelectOperation(0, &store);
    EXPECT_TRUE(d.view.questions.empty());
    EXPECT_EQ(store.taken, std::vector<int32_t>{0});
    EXPECT_EQ(d.logic.m_wTotal, 10);
    EXPECT_EQ(d.logic.m_anPending[0], 40); // the selection the switch loaded
    // Under way, on its last problem too: the question; No keeps the drill as it was.
    d.Type("Mo");
    for (int k = 0; k < 9; ++k)
        d.Answer(100);
    const int32_t current = d.logic.m_nCurrent;
    d.view.yesNo = {false};
    d.logic.OnSelectOperation(2, &store);
    EXPECT_EQ(d.view.questions, std::vector<std::string>{"Do you really want to restart?"});
    EXPECT_EQ(store.taken.size(), 1u);
    EXPECT_EQ(d.logic.m_nCurrent, current);
    EXPECT_EQ(d.app.m_nOperation, 0);
    d.view.yesNo = {true};
    d.logic.OnSelectOperation(2, &store);
    EXPECT_EQ(store.taken, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
    EXPECT_EQ(d.view.status, "Type your name, and then press ENTER to start.");
    EXPECT_EQ(d.view.font, AnswerFont::Name);
    // Finished: no question. Without a switch only the operation changes.
    d.Type("Mo");
    for (int k = 0; k < 10; ++k)
        d.Answer(100);
    d.logic.OnSelectOperation(3, nullptr);
    EXPECT_EQ(d.view.questions.size(), 2u);
    EXPECT_EQ(d.app.m_nOperation, 3);
    EXPECT_EQ(d.app.m_wSelected, 1 << 4);
    d.Type("Mo");
    EXPECT_EQ(d.view.problem, std::to_string(5 * (d.logic.m_nCurrent % 10 + 1)) + " ÷ 5=");
}

TEST(DrillLogic, WholeSelectionsAtOnce) {
    const struct {
        const char* what;
        uint16_t before, chosen;
        bool underWay, yes;
        uint16_t after;
        size_t questions;
    } cases[] = {
        {"all at the name entry", 1 << 3, kAllTables, false, false, kAllTables, 0},
        {"one alone at the name entry", kAllTables, 1 << 6, false, false, 1 << 6, 0},
        {"none at the name entry", 5, 0, false, false, 0, 0},
        {"the same mask: nothing", 1 << 6, 1 << 6, true, false, 1 << 6, 0},
        {"high bits go with all", 0x1403, kAllTables, false, false, kAllTables, 0},
        {"one alone under way, No", kAllTables, 1 << 6, true, false, kAllTables, 1},
        {"one alone under way, Yes", kAllTables, 1 << 6, true, true, 1 << 6, 1},
    };
    for (const auto& c : cases) {
        Drill d(c.before);
        if (c.underWay)
            d.Type("Mo");
        d.view.yesNo = {c.yes};
        const int32_t current = d.logic.m_nCurrent;
        d.logic.OnChooseTables(c.chosen);
        EXPECT_EQ(d.app.m_wSelected, c.after) << c.what;
        EXPECT_EQ(d.view.questions.size(), c.questions) << c.what;
        const bool restarted = c.after != c.before;
        EXPECT_EQ(d.logic.CurrentState(), restarted || !c.underWay ? DrillLogic::State::NameEntry
                                                                   : DrillLogic::State::Answering)
            << c.what;
        if (!restarted && c.underWay) {
            EXPECT_EQ(d.logic.m_nCurrent, current) << c.what;
        }
        EXPECT_EQ(d.logic.m_wTotal, 10 * std::popcount(unsigned(c.after & kAllTables))) << c.what;
    }
}

TEST(DrillLogic, TheOtherLayoutShowsTheSameProblemAndTheClockRunsOn) {
    Drill d(1 << 3, /*op=*/3, /*card=*/false);
    d.random.next = 7;
    d.logic.OnLayoutChanged(true); // at the name entry: the areas stay empty
    EXPECT_EQ(d.view.operatorWrites, 0);
    d.Type("Mo");
    EXPECT_EQ(d.view.problem, "32");
    EXPECT_EQ(d.view.operatorText, "÷ 4");
    const std::string status = d.view.status;
    d.clock.Advance(600);
    d.logic.OnLayoutChanged(false);
    EXPECT_EQ(d.view.problem, "32 ÷ 4=");
    EXPECT_EQ(d.view.status, status);
    EXPECT_EQ(d.view.shown, 1);
    const int writes = d.view.operatorWrites;
    d.Answer(400);
    EXPECT_EQ(d.view.operatorWrites, writes) << "the wide layout has no operator area";
    EXPECT_EQ(d.logic.m_aAnswers[37].m_dwTime, 1001u);
    // Finished: the last problem stays on screen in the new layout.
    for (int k = 0; k < 9; ++k)
        d.Answer(100);
    const std::string lastProblem = d.view.problem;
    d.logic.OnLayoutChanged(true);
    EXPECT_EQ(d.view.problem + " " + d.view.operatorText + "=", lastProblem);
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Finished);
}

// A drill left open for weeks, or many wrong answers after a long pause: the score is reckoned in
// 64 bits and held at the largest the list can store, never wrapping round to a score that ranks
// first.
TEST(DrillLogic, AScoreBeyondTheListsRangeIsHeldAtItsTop) {
    struct Case {
        const char* what;
        uint32_t pause; // before the last answer
        bool wrong;     // the last answer
        int32_t score;
    };
    const Case cases[] = {
        {"just in range", 0x7FFFFFFFu - 9000, false, 0x7FFFFFFF},
        {"24.9 days", 0x80000000u, false, 0x7FFFFFFF},
        {"a penalty past the top", 0x7FFFFFFFu - 9000 - 14999, true, 0x7FFFFFFF},
        {"a penalty just below the top", 0x7FFFFFFFu - 9000 - 15001, true, 0x7FFFFFFE},
        {"49 days", 0xFFFFFFF0u - 9000, true, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        Drill d(1);
        d.Type("pupil");
        for (int k = 0; k < 9; ++k)
            d.Answer(1000);
        d.Answer(c.pause, c.wrong ? std::optional<int32_t>(0) : std::nullopt);
        EXPECT_EQ(d.view.score, c.score) << c.what;
        EXPECT_GT(d.view.score, 0) << c.what;
    }
}

// Past 2^32 milliseconds (49.7 days) the 32-bit tick count wraps; the drill's time does not, so
// a drill left open that long does not come back as a short one that ranks first.
TEST(DrillLogic, ADrillOpenPast49DaysIsNotTakenForAShortOne) {
    Drill d(1);
    d.Type("pupil");
    for (int k = 0; k < 9; ++k)
        d.Answer(1000);
    d.clock.AdvanceMicroseconds((int64_t{1} << 32) * 1000 + 5'000'000); // 49.7 days and 5 s
    d.Answer(0);
    EXPECT_EQ(d.view.score, 0x7FFFFFFF);
    EXPECT_NE(d.view.status.find("taken 4294981 seconds"), std::string::npos) << d.view.status;
}

// A problem's time starts once it is on the screen: however long the painting takes, the pupil
// could not answer before it was done.
TEST(DrillLogic, AProblemsTimeStartsAfterItIsPainted) {
    Drill d(1);
    d.view.onShow = [&] { d.clock.Advance(40); };
    d.Type("pupil");
    for (int k = 0; k < 10; ++k)
        d.Answer(1000);
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(d.view.saved[static_cast<size_t>(p)].m_dwTime, 1001u) << p;
}

// An answer's time runs from the moment the problem was on the display (ShowNow returned) to the
// moment Enter went down, as the key's stamp gives it, finer than a millisecond and rounded to
// the nearest; without a stamp of the drill's clock the handling's instant stands for it.
TEST(DrillLogic, AnAnswersTimeRunsFromTheShownPixelsToTheEntersStamp) {
    constexpr uint32_t kWrapping = 0xFFFFFFFFu - 300; // the 32-bit milliseconds wrap mid-answer
    struct Case {
        const char* what;
        uint32_t startMs;
        int64_t handledUs;              // after the problem showed
        std::optional<int64_t> stampMs; // after the name's Enter, as the server counts
        uint32_t stored;                // milliseconds plus one
    };
    const Case cases[] = {
        {"no stamp: the handling, rounded down", 5000, 1'234'499, std::nullopt, 1235},
        {"no stamp: the handling, rounded up", 5000, 1'234'500, std::nullopt, 1236},
        {"an Enter that waited 3.2 ms to be handled", 5000, 703'200 + 437, 700, 701},
        {"handled within its stamp's millisecond", 5000, 700'300, 700, 700 + 1},
        {"a stamp from the future: the handling", 5000, 703'200, 705, 704},
        {"a stamp of another clock: the handling", 5000, 703'200, 700 + 86'400'000, 704},
        {"the stamp's counter wraps before the press", kWrapping, 703'200 + 437, 700, 701},
        {"pressed before the problem showed", 5000, 300, -1, 1},
    };
    for (const Case& c : cases) {
        Drill d(1, 1, false, c.startMs);
        d.view.onShow = [&] { d.clock.AdvanceMicroseconds(437); }; // painting and the sync
        d.Type("pupil");
        d.clock.AdvanceMicroseconds(c.handledUs);
        std::optional<uint32_t> stamp;
        if (c.stampMs)
            stamp = static_cast<uint32_t>(c.startMs + *c.stampMs);
        const int32_t problem = d.logic.m_nCurrent;
        d.AnswerWith(stamp);
        EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(problem)].m_dwTime, c.stored) << c.what;
    }
}

// Where the view knows when the display took the problem (the middle of its round trip to the X
// server), the time starts then rather than when ShowNow returned.
TEST(DrillLogic, TheTimeStartsWhenTheDisplayTookTheProblem) {
    Drill d(1);
    d.view.onShow = [&] {
        d.clock.AdvanceMicroseconds(300);
        d.view.shownAt = d.clock.Microseconds() - 120;
    };
    d.Type("pupil");
    for (int k = 0; k < 10; ++k) {
        // Enter 799.45 ms after ShowNow returned: 799.57 ms after the display took the problem.
        d.clock.AdvanceMicroseconds(int64_t{799'450});
        d.AnswerWith(std::nullopt);
    }
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(d.view.saved[static_cast<size_t>(p)].m_dwTime, 800u + 1) << p;
}

// Where the compositor later says when the problem's frame was presented, the time starts there;
// a word that cannot be of the problem waiting for its answer changes nothing.
TEST(DrillLogic, TheTimeStartsWhenTheFrameWasPresented) {
    struct Case {
        const char* what;
        int64_t presentedAfterShownUs; // relative to ShowNow's return; the Enter came 5 ms before
        int64_t answerUs;              // the answer's Enter, after ShowNow returned
        uint32_t stored;
    };
    const Case cases[] = {
        {"a frame later: the time starts there", 16'600, 800'000, 783 + 1},
        {"as ShowNow returned", 0, 800'000, 800 + 1},
        {"before the Enter that asked for it: not of this problem", -6000, 800'000, 800 + 1},
        {"in the future: not of this clock", 900'000, 800'000, 800 + 1},
    };
    for (const Case& c : cases) {
        Drill d(1);
        d.Type("pupil");
        d.clock.AdvanceMicroseconds(5000);
        d.view.answer = std::to_string(d.logic.m_nExpected);
        d.logic.OnOK(); // asks the next problem
        const int32_t problem = d.logic.m_nCurrent;
        const int64_t shown = d.clock.Microseconds();
        d.clock.AdvanceMicroseconds(20'000); // the compositor's word comes a little later
        d.logic.ProblemPresented(shown + c.presentedAfterShownUs);
        d.clock.AdvanceMicroseconds(c.answerUs - 20'000);
        d.AnswerWith(std::nullopt);
        EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(problem)].m_dwTime, c.stored) << c.what;
    }
    // Once the answer is in, a late word of its frame changes neither it nor the next problem.
    Drill d(1);
    d.Type("pupil");
    const int32_t first = d.logic.m_nCurrent;
    const int64_t shown = d.clock.Microseconds();
    d.clock.AdvanceMicroseconds(700'000);
    d.AnswerWith(std::nullopt);
    const int32_t second = d.logic.m_nCurrent;
    d.logic.ProblemPresented(shown + 16'000);
    d.clock.AdvanceMicroseconds(300'000);
    d.AnswerWith(std::nullopt);
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(first)].m_dwTime, 700u + 1);
    EXPECT_EQ(d.logic.m_aAnswers[static_cast<size_t>(second)].m_dwTime, 300u + 1);
}

// The status line's seconds and the score run from the name's Enter to the last answer's, taken
// as the answers' times are: a drill whose every Enter waited in the queue scores as it was
// played.
TEST(DrillLogic, TheScoreAndTheStatusRunFromEnterToEnterAsStamped) {
    constexpr uint32_t kStart = 0xFFFFFFFFu - 40'000; // the 32-bit milliseconds wrap mid-drill
    Drill d(1, 1, false, kStart);
    const int64_t begin = d.clock.Microseconds();
    // Every Enter goes down 9.5 s after the last and is handled 4.9 ms after that.
    const auto enter = [&](int k) {
        d.clock.AdvanceMicroseconds(begin + k * int64_t{9'500'000} + 4900 - d.clock.Microseconds());
        return KeyPress{d.clock.Microseconds(), static_cast<uint32_t>(kStart + uint32_t(k) * 9500)};
    };
    d.view.answer = "pupil";
    d.logic.OnOK(enter(0));
    for (int k = 1; k <= 10; ++k) {
        if (k == 6) { // as drawn after the fifth answer, 47.5 s in
            EXPECT_NE(d.view.status.find("taken 47 seconds"), std::string::npos) << d.view.status;
        }
        d.view.answer = std::to_string(d.logic.m_nExpected);
        d.logic.OnOK(enter(k));
    }
    EXPECT_EQ(d.view.score, 95'000);
    EXPECT_NE(d.view.status.find("taken 95 seconds"), std::string::npos) << d.view.status;
    // Each problem showed when the last Enter was handled, 4.9 ms after it went down; each press
    // stands in the middle of its stamp's millisecond: 9500 - 4.9 + 0.5 ms.
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(d.view.saved[static_cast<size_t>(p)].m_dwTime, 9496u + 1) << p;
}
} // namespace
} // namespace pelmora

namespace pelmora {
namespace {

// A practice round asks its problems in the order given, timed as a drill's, always with the
// correction after a mistake, and ends without a ranking: its log and its end go elsewhere.
TEST(DrillPractice, ARoundAsksInItsOrderCorrectsAndIsNeverRanked) {
    Drill d(1u << 6); // table 7 selected; the round need not keep to it
    ASSERT_FALSE(d.app.m_showCorrection);
    d.random.next = 3; // a drill would draw this; a round must not
    const std::vector<int32_t> round = {65, 12, 99, 0};
    ASSERT_TRUE(d.logic.StartRound("Anna", round));
    EXPECT_TRUE(d.logic.InRound());
    EXPECT_EQ(d.view.font, AnswerFont::Problem);
    std::vector<int32_t> asked;
    for (size_t i = 0; i < round.size(); ++i) {
        asked.push_back(d.logic.m_nCurrent);
        if (i == 1) {
            d.Answer(1500, d.logic.m_nExpected + 1);
            EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Correcting);
            d.logic.EndCorrection();
        } else {
            d.Answer(900 + 100 * static_cast<uint32_t>(i));
        }
    }
    EXPECT_EQ(asked, round);
    EXPECT_EQ(d.view.corrections.size(), 1u);
    EXPECT_EQ(d.view.saves, 0);
    EXPECT_EQ(d.view.rankings, 0);
    EXPECT_EQ(d.view.roundSaves, 1);
    EXPECT_EQ(d.view.roundEnds, 1);
    EXPECT_EQ(d.view.savedName, "Anna");
    EXPECT_FALSE(d.logic.InRound());
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::Finished);
    // Each fact at most once; an unasked one keeps time 0.
    for (size_t p = 0; p < kProblemCount; ++p) {
        const bool inRound = std::find(round.begin(), round.end(), p) != round.end();
        EXPECT_EQ(d.view.roundAnswers[p].m_dwTime != 0, inRound) << p;
    }
    EXPECT_EQ(d.view.roundAnswers[65].m_dwTime, 901u);
    EXPECT_NE(d.view.roundAnswers[12].m_nWrong, CAnswerInfo::kNoWrongAnswer);
    EXPECT_EQ(d.view.roundAnswers[12].m_dwTime, 1501u);
    EXPECT_EQ(d.view.roundAnswers[99].m_nOrder, 2);
}

// A round leaves a drill under way only after the restart question; a restart drops the round,
// and a drill after it is an ordinary one again.
TEST(DrillPractice, ARoundStartsAsADrillIsLeftAndARestartEndsIt) {
    Drill d(1023);
    d.Type("Ben");
    ASSERT_EQ(d.logic.CurrentState(), DrillLogic::State::Answering);
    d.view.yesNo = {false};
    EXPECT_FALSE(d.logic.StartRound("Ben", {1, 2}));
    EXPECT_FALSE(d.logic.InRound());
    EXPECT_EQ(d.view.questions.size(), 1u);
    d.view.yesNo = {true};
    EXPECT_TRUE(d.logic.StartRound("Ben", {1, 2}));
    EXPECT_EQ(d.logic.m_nCurrent, 1);
    d.view.yesNo = {true};
    d.logic.OnCancel();
    EXPECT_FALSE(d.logic.InRound());
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
    EXPECT_EQ(d.logic.m_wTotal, 100);
    // Nothing to ask, or nothing that is a problem: no round.
    EXPECT_FALSE(d.logic.StartRound("Ben", {}));
    EXPECT_FALSE(d.logic.StartRound("Ben", {-1, 100}));
    EXPECT_EQ(d.logic.CurrentState(), DrillLogic::State::NameEntry);
}

} // namespace
} // namespace pelmora
