/*
 * Puts a problem into translated words from its first number, its expected result and the
 * operation. SecondNumber works the other number out from those, and both go into the operation's
 * phrase. SpokenCorrection takes SpokenProblem's text, adds the result and sets a heading before
 * it.
 */
#include "drillwindow/Spoken.h"

#include <QCoreApplication>

#include "drillwindow/DrillTexts.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// By operation index: addition, multiplication, subtraction, division.
constexpr const char* kSpokenProblems[] = {
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "%1 plus %2"),
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "%1 times %2"),
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "%1 minus %2"),
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "%1 divided by %2"),
};

// The number after the sign, from the first number and the result the problem asks for.
int32_t SecondNumber(const ProblemDescription& problem, int32_t operation) {
    // With 32 first and 8 expected, division gives 4; with 7 and 56, multiplication gives 8. Where
    // the divisor would be 0 the answer is 0, so no division by zero takes place.
    switch (operation) {
    case 0:
        return problem.expected - problem.first;
    case 2:
        return problem.first - problem.expected;
    case 3:
        return problem.expected ? problem.first / problem.expected : 0;
    default:
        return problem.first ? problem.expected / problem.first : 0;
    }
}

QString Number(int32_t n) {
    return NumberLocale().toString(n);
}

} // namespace

QString SpokenProblem(const ProblemDescription& problem, int32_t operation) {
    // Keeps the index inside kSpokenProblems; an operation out of range is spoken as
    // multiplication.
    const int32_t op = operation >= 0 && operation < 4 ? operation : 1;
    return text::Text(kSpokenProblems[op])
        .arg(Number(problem.first), Number(SecondNumber(problem, op)));
}

QString SpokenCorrection(const ProblemDescription& problem, int32_t operation) {
    const QString fact = QCoreApplication::translate("pelmora::CDrillDlg", "%1 equals %2")
                             .arg(SpokenProblem(problem, operation), Number(problem.expected));
    return text::Text(text::kCorrectionHeading) + QLatin1Char(' ') + fact;
}

} // namespace pelmora
