#pragma once
// The drill area of one layout: the problem, the operator (card layout only), the answer box,
// Next and Restart, the status line, the black lines and the correction card, placed as the
// layout's template places them. Each template is a table of placements, made in its order,
// which is the reading order a screen reader follows; the tab order is set apart.
#include <QRect>
#include <memory>
#include <span>

#include "drill/Layout.h"
#include "platform/Clock.h"

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pelmora {

class Announcer;
class CorrectionCard;
class ProblemLabel;

enum class AreaPart { Problem, Operator, Answer, Next, Restart, Status, TopLine, Line, Correction };

// Where a part goes, in the template's dialog units.
struct Placement {
    AreaPart part;
    int x;
    int y;
    int width;
    int height;
};

struct AreaTemplate {
    std::span<const Placement> placements;
    bool answerAlignedRight;
    int width; // the client area, in dialog units
    int height;
};

const AreaTemplate& TemplateOf(Layout layout);

class DrillArea {
public:
    // Made as a child of window, in the window's font's dialog units; the card keeps its time
    // on clock.
    DrillArea(QWidget* window, Layout layout, IClock& clock);
    ~DrillArea(); // takes its widgets off the window
    DrillArea(const DrillArea&) = delete;
    DrillArea& operator=(const DrillArea&) = delete;

    QWidget* Client() const { return m_client; }
    ProblemLabel* Problem() const { return m_staticProblem; }
    ProblemLabel* OperatorArea() const { return m_staticOperator; } // card layout only
    QLineEdit* Answer() const { return m_editAnswer; }
    QLabel* Status() const { return m_staticStatus; }
    QPushButton* Next() const { return m_buttonNext; }
    QPushButton* Restart() const { return m_buttonRestart; }
    QFrame* TopLine() const { return m_lineTop; }
    CorrectionCard& Card() const { return *m_card; }
    Announcer& Announcements() const { return *m_announcer; }

private:
    void Make(const Placement& placement, bool answerAlignedRight, IClock& clock);
    void Describe();

    QWidget* m_client = nullptr;
    ProblemLabel* m_staticProblem = nullptr;
    ProblemLabel* m_staticOperator = nullptr;
    QLineEdit* m_editAnswer = nullptr;
    QLabel* m_staticStatus = nullptr;
    QPushButton* m_buttonNext = nullptr;
    QPushButton* m_buttonRestart = nullptr;
    QFrame* m_lineTop = nullptr; // along the top, in both layouts
    std::unique_ptr<CorrectionCard> m_card;
    Announcer* m_announcer = nullptr;
};

} // namespace pelmora
