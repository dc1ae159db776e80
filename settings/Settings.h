#pragma once
// Every entry of [Settings], declared once: its name, its kind, its default and range, and
// whether the system's file may set it. The drill, pelmora-review and the reports read the
// entries through here, so each has one meaning, one default and one check everywhere.
//
// The settings are Qt's (QSettings, native format), looked up in Qt's order: the user's
// ~/.config/Korvane Software/Pelmora.conf, the user's Korvane Software.conf beside it, then the
// same two under /etc/xdg, an administrator's for every user. The first file that holds an entry
// gives its value. A file that is not UTF-8 gives no text: Qt would read its bytes as U+FFFD. It
// is refused whole, named once at start, its text entries and those of the files after it
// unused, and never written into.
//
// A new entry is a row below, added to kSettings, and read with SettingNumber, SettingSwitch,
// SettingText or SettingChoice as its kind says.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Numerals.h"

namespace pelmora {

constexpr std::string_view kOrganisationName = "Korvane Software";
constexpr std::string_view kApplicationName = "Pelmora";

enum class SettingKind {
    TableMask, // an integer; the bits above the ten tables' are dropped
    Number,    // an integer from least to most; anything else gives the default
    Switch,    // on for true, 1, yes or on (in any case, blanks around); anything else is off
    Text,      // a plain text; a list ("a, b") or a typed value ("@Variant(...)") is none
    Title,     // a text in which an unquoted comma stays a comma (Qt would read a list)
    Choice,    // one of the entry's words (in any case, blanks around); anything else is the
               // default, and is named
    Decimal,   // a number with a decimal point ("2.5"), its default and range in thousandths;
               // anything else or outside the range is the default, and is named
};

struct Setting {
    std::string_view name;
    SettingKind kind;
    int defaultValue = 0; // TableMask, Number, Switch (0 or 1), Choice (a word's number); a text's
                          // default is empty
    int least = 0;        // Number's range
    int most = 0;
    bool systemMaySet = true; // the administrator's files may set it for every user
    std::span<const std::string_view> words{}; // Choice's, each named by its number
};

namespace settings {
// The table selection of each operation ("%cSelected" for its letter): all ten tables.
inline constexpr Setting kASelected{"ASelected", SettingKind::TableMask, 1023};
inline constexpr Setting kMSelected{"MSelected", SettingKind::TableMask, 1023};
inline constexpr Setting kSSelected{"SSelected", SettingKind::TableMask, 1023};
inline constexpr Setting kDSelected{"DSelected", SettingKind::TableMask, 1023};
// Show the correct answer after a mistake.
inline constexpr Setting kShowCorrection{"ShowCorrection", SettingKind::Switch, 0};
// The windows' language ("de", "pt_BR"); empty: the desktop's.
inline constexpr Setting kLanguage{"Language", SettingKind::Text};
// A class's shared results folder.
inline constexpr Setting kResultsFolder{"ResultsFolder", SettingKind::Text};
// The school's line at the top of a printed report.
inline constexpr Setting kReportTitle{"ReportTitle", SettingKind::Title};
// The digits of the problems, the correction and the hall of fame's times (Numerals).
inline constexpr Setting kNumerals{"Numerals", SettingKind::Choice, 0, 0, 0, true, kNumeralsNames};
// Practice: the fluency bar in seconds (a school may set it for every machine), the problems of a
// round and the rounds of a session at most.
inline constexpr Setting kFluentSeconds{"FluentSeconds", SettingKind::Decimal, 3000, 500, 30000};
inline constexpr Setting kPracticeProblems{"PracticeProblems", SettingKind::Number, 15, 1, 100};
inline constexpr Setting kPracticeRounds{"PracticeRounds", SettingKind::Number, 5, 1, 20};
} // namespace settings

// Every entry, for what goes over them all.
inline constexpr const Setting* kSettings[] = {
    &settings::kASelected,     &settings::kMSelected,        &settings::kSSelected,
    &settings::kDSelected,     &settings::kShowCorrection,   &settings::kLanguage,
    &settings::kResultsFolder, &settings::kReportTitle,      &settings::kNumerals,
    &settings::kFluentSeconds, &settings::kPracticeProblems, &settings::kPracticeRounds,
};

// The entry holding the table selection of the operation (0..3).
const Setting& SelectedSetting(int32_t operation);

// TableMask and Number: the value by the entry's rule; Switch: 1 or 0. The default where the
// entry is missing or cannot be read as its kind.
int SettingNumber(const Setting& setting);
bool SettingSwitch(const Setting& setting);

// A text entry, or why there is none: the settings file refused, found before the entry.
struct TextSetting {
    std::string value;       // empty when unset or not a plain text
    std::string refusedFile; // a file that is not UTF-8; empty when none was met
};
TextSetting SettingText(const Setting& setting);

// A Choice entry: the number of its word, and what was written where it is none of them.
struct ChoiceSetting {
    int value = 0;       // the default where the entry is unset, blank or unknown
    std::string unknown; // the entry as written when it is none of the words; empty otherwise
    std::string file;    // the file that holds it, when unknown
};
ChoiceSetting SettingChoice(const Setting& setting);

// A Decimal entry: its value, and what was written where it is not a number in the range.
struct DecimalSetting {
    double value = 0;    // the default where the entry is unset, blank, not a number or outside
    std::string unknown; // the entry as written when it was refused; empty otherwise
    std::string file;    // the file that holds it, when refused
};
DecimalSetting SettingDecimal(const Setting& setting);

// Stores entries in the user's own file (a Switch as true or false), unless that file is the
// refused one, which is never written. A failed write is not reported.
struct SettingValue {
    const Setting& setting;
    int value;
};
void StoreSettings(std::span<const SettingValue> values, const std::string& refusedFile);

} // namespace pelmora
