#pragma once
// The language of the windows: the desktop's (QLocale::system().uiLanguages(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG), unless `Language` in [Settings] names one. The
// program's own translation and Qt's (its dialogs' buttons) are loaded for it, the string table
// is translated, the layout direction and the number convention follow it.
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/Numerals.h"

namespace pelmora {

// The translation to use for a list of languages in order of preference, as "de" or "pt_BR":
// the first that is English (nothing to load, so "") or has a translation among `available`.
QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available);

// The translations the program carries ("de", "pt_BR", ...).
QStringList AvailableTranslations();

// Installs the language: `setting` is the value of `Language` in [Settings] ("de", "pt_BR",
// "en"), empty for the desktop's. Returns the translation loaded, "" for English. Call once the
// application object exists, before any window is made.
QString InstallLanguage(const QString& setting);

// The locale numbers are shown in: the language's own, with the digits a pupil types (0-9) and
// no group separators, as the problems and the typed answers have them.
QLocale NumberLocale();

// A name from a file or the name entry as it is shown, alone or inside a text: escaped as
// pelmora-review shows it (platform/Escape.h; a name the drill accepts is unchanged), then
// isolated (U+2068 ... U+2069) so that a name in a right-to-left script does not reorder the
// text around it, nor the text it. A name with no right-to-left character in left-to-right
// windows cannot reorder anything and is left unisolated. The UTF-8 form shows bytes that are
// not UTF-8 by their codes too.
QString IsolatedName(const std::string& name);
QString IsolatedName(const QString& name);
// The same, shortened at its end with "…" where it is wider than `width` in `metrics`, so
// that what follows it in a line keeps its place.
QString ElidedName(const std::string& name, const QFontMetricsF& metrics, qreal width);

// An operation's title ("Multiplication") and noun ("multiplication") in the language.
QString OperationTitleText(int operation);
QString OperationNounText(int operation);

// A number as the core formats it ("1.800900", "nan"), with the language's decimal point.
QString LocalNumberText(const std::string& text);

// The figures of the windows and the reports, one convention per language. Seconds with one
// decimal, rounded as pelmora-review rounds them ("1.7", German "1,7"), "-" for none (NaN).
QString LocalSecondsText(double seconds);
// A share in percent with one decimal ("3.3%", German "3,3%").
QString LocalPercentText(double percent);
// A date in the language's short form ("12/15/26", German "15.12.26"); ISO ("2026-12-15")
// until a language is installed.
QString LocalDateText(QDate date);
// A date and time of day in the language's short forms ("12/15/26 8:05 AM", German
// "15.12.26 08:05"); ISO ("2026-12-15 08:05") until a language is installed.
QString LocalDateTimeText(const QDateTime& when);

// A score (milliseconds) as the hall of fame shows it, seconds with three decimals ("95.042",
// German "95,042"); in other numerals with their own decimal separator ("٩٥٫٠٤٢").
QString ScoreText(qint64 milliseconds, Numerals numerals = Numerals::Western);

} // namespace pelmora
