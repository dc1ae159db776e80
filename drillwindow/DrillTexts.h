#pragma once
// The drill window's own texts, in one place: the string table holds the messages. English
// source texts, marked for lupdate and translated where they are shown. Every part of the window
// keeps the window's one translation context, so the translations follow the texts wherever the
// code that shows them lives.
#include <QCoreApplication>
#include <QString>

namespace pelmora::text {

inline constexpr const char* kContext = "pelmora::CDrillDlg";

inline constexpr const char* kSelect =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Select"); // Alt+S; "&" marks the mnemonic
inline constexpr const char* kDisplay = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Display");
inline constexpr const char* kOperation = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Operation");
inline constexpr const char* kProgramInformation =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Program Information...");
inline constexpr const char* kHallOfFame =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Hall of Fame...");
inline constexpr const char* kSavedResults =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Saved Results...");
inline constexpr const char* kProgress = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Progress...");
inline constexpr const char* kAllTables = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&All Tables");
inline constexpr const char* kNoTables = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&No Tables");
inline constexpr const char* kOnlyOneTable =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Only One Table");
inline constexpr const char* kPractice = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Practice");
inline constexpr const char* kLastDrill =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Last Drill's Results...");
inline constexpr const char* kShowCorrection =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Show the &Right Answer After a Mistake");
inline constexpr const char* kCardLayout = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Card Layout");
inline constexpr const char* kCorrectionHeading =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "The right answer is:");
inline constexpr const char* kNext = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Next");
inline constexpr const char* kRestart = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Restart");
// What a screen reader says each area is.
inline constexpr const char* kProblemArea = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Problem");
inline constexpr const char* kOperatorArea = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Operator");
inline constexpr const char* kAnswerArea = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Answer");
inline constexpr const char* kStatusArea = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Status");

inline QString Text(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

} // namespace pelmora::text
