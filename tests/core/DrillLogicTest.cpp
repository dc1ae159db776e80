#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

#include "drill/DrillLogic.h"
#include "drill/Problems.h"
#include "res/Strings.h"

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
    }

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
