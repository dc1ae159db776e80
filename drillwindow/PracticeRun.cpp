/*
 * Words a practice round's outcome for the status line: the session takes the answers first, then
 * its counts are put into text, ending in a prompt for the next round or the play-again string.
 */
#include "drillwindow/PracticeRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "res/Strings.h"
#include "ui/Languages.h"

namespace pelmora {

QString WithinBarText(size_t within, size_t facts, double seconds) {
    // The plural follows the facts chosen: "1 of 1 fact", "0 of 2 facts".
    const QLocale locale = NumberLocale();
    // translate takes %n as an int, so a larger count stops at INT_MAX rather than turning
    // negative.
    const int count = static_cast<int>(std::min<size_t>(facts, INT_MAX));
    return QCoreApplication::translate("pelmora::CDrillDlg", "%1 of %n facts now within %2 seconds",
                                       nullptr, count)
        .arg(locale.toString(static_cast<qulonglong>(within)), locale.toString(seconds));
}

QString PracticeRun::Finish(const AnswerRecords& answers) {
    // Read before the session takes the answers, so the message names the round just done even if
    // Finish moves the number on.
    const size_t round = m_session.RoundNumber();
    m_session.Finish(answers);
    const QString within =
        WithinBarText(m_session.NowWithinBar(), m_session.Chosen().size(), m_fluentSeconds);
    if (m_session.Ended())
        return within + QString::fromStdString(LoadString(IDS_PLAY_AGAIN));
    return QCoreApplication::translate("pelmora::CDrillDlg",
                                       "Round %1 done: %2.\nPress Enter for the next round.")
        .arg(NumberLocale().toString(static_cast<qulonglong>(round)), within);
}

} // namespace pelmora
