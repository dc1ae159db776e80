// The one table of [Settings]: each entry read by the rule of its kind, from the files its row
// allows, and stored as the program stores it.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <set>

#include "drill/CommandLine.h"
#include "settings/Settings.h"
#include "tests/support/TempDir.h"

namespace pelmora {
namespace {

using test::TempDir;

// Entries as a new one would be added: a number with a range, one the system may not set.
constexpr Setting kSeconds{"TestSeconds", SettingKind::Number, 5, 1, 60};
constexpr Setting kUsersOwn{"TestUsersOwn", SettingKind::Number, 7, 0, 100, false};

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The user's and the system's settings folders, fresh for each case.
struct Folders {
    Folders() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(user));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QString::fromStdString(system));
    }
    ~Folders() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("/etc/xdg"));
    }
    std::string UserFile() const { return user + "/Korvane Software/Pelmora.conf"; }
    std::string SystemFile() const { return system + "/Korvane Software/Pelmora.conf"; }
    // The user's line and the system's in [Settings]; nullptr: none.
    void Write(const char* userLine, const char* systemLine) const {
        if (userLine)
            WriteText(UserFile(), std::string("[Settings]\n") + userLine + "\n");
        if (systemLine)
            WriteText(SystemFile(), std::string("[Settings]\n") + systemLine + "\n");
    }
    // The file a refused entry is named with: none when nothing was refused.
    std::string Named(const char* unknown, bool inSystemFile) const {
        return *unknown == 0 ? std::string() : inSystemFile ? SystemFile() : UserFile();
    }
    TempDir tmp;
    std::string user = tmp.Path("config"), system = tmp.Path("xdg");
};

TEST(Settings, EveryEntryIsDeclaredOnceAndTheSelectionsByTheirLetter) {
    std::set<std::string_view> names;
    for (const Setting* setting : kSettings)
        EXPECT_TRUE(names.insert(setting->name).second) << setting->name;
    for (int32_t operation = 0; operation < 4; ++operation) {
        EXPECT_EQ(SelectedSetting(operation).name, SelectedEntryName(operation));
        EXPECT_TRUE(names.contains(SelectedSetting(operation).name));
    }
}

TEST(Settings, EachKindIsReadByItsRule) {
    const struct {
        const char* what;
        const Setting& setting;
        const char* line; // in the user's file; nullptr: none
        int number;
        const char* text;
    } cases[] = {
        {"a number in range", kSeconds, "TestSeconds=30", 30, ""},
        {"a number at its least", kSeconds, "TestSeconds=1", 1, ""},
        {"a number below its range", kSeconds, "TestSeconds=0", 5, ""},
        {"a number above its range", kSeconds, "TestSeconds=61", 5, ""},
        {"no number", kSeconds, "TestSeconds=soon", 5, ""},
        {"a number not set", kSeconds, nullptr, 5, ""},
        {"a mask with bits above the tables", settings::kMSelected, "MSelected=2047", 1023, ""},
        {"a mask of none", settings::kMSelected, "MSelected=0", 0, ""},
        {"a mask beyond 16 bits", settings::kMSelected, "MSelected=66565", 5, ""},
        {"no mask", settings::kMSelected, "MSelected=all", 1023, ""},
        {"a switch on", settings::kShowCorrection, "ShowCorrection= Yes ", 1, ""},
        {"a switch of another word", settings::kShowCorrection, "ShowCorrection=maybe", 0, ""},
        {"a switch not set", settings::kShowCorrection, nullptr, 0, ""},
        {"a text", settings::kLanguage, "Language=pt_BR", 0, "pt_BR"},
        {"a list is no text", settings::kResultsFolder, "ResultsFolder=/a, /b", 0, ""},
        {"a title keeps its commas", settings::kReportTitle, "ReportTitle=School, Class 4b", 0,
         "School, Class 4b"},
        {"a choice's first word", settings::kNumerals, "Numerals=western", 0, ""},
        {"a choice's word", settings::kNumerals, "Numerals=persian", 2, ""},
        {"a choice in any case, blanks around", settings::kNumerals, "Numerals= Arabic-Indic ", 1,
         ""},
        {"a choice of another word", settings::kNumerals, "Numerals=farsi", 0, ""},
        {"a choice not set", settings::kNumerals, nullptr, 0, ""},
    };
    for (const auto& c : cases) {
        const Folders folders;
        if (c.line)
            WriteText(folders.UserFile(), std::string("[Settings]\n") + c.line + "\n");
        if (c.setting.kind == SettingKind::Text || c.setting.kind == SettingKind::Title) {
            EXPECT_EQ(SettingText(c.setting).value, c.text) << c.what;
            EXPECT_EQ(SettingText(c.setting).refusedFile, "") << c.what;
        } else {
            EXPECT_EQ(SettingNumber(c.setting), c.number) << c.what;
            EXPECT_EQ(SettingSwitch(c.setting), c.number != 0) << c.what;
        }
    }
}

TEST(Settings, TheSystemsFileSetsOnlyWhatItsRowAllows) {
    const Folders folders;
    WriteText(folders.SystemFile(), "[Settings]\nTestSeconds=20\nTestUsersOwn=30\n");
    EXPECT_EQ(SettingNumber(kSeconds), 20) << "an administrator's default";
    EXPECT_EQ(SettingNumber(kUsersOwn), 7) << "the user's own only";
    WriteText(folders.UserFile(), "[Settings]\nTestSeconds=40\nTestUsersOwn=50\n");
    EXPECT_EQ(SettingNumber(kSeconds), 40) << "the user's own file first";
    EXPECT_EQ(SettingNumber(kUsersOwn), 50);
}

// A file that is not UTF-8 gives no text, and is named; a number in it reads as it is written.
// Stored settings never go into it.
TEST(Settings, AFileThatIsNotUtf8IsRefusedForTextsAndNeverWritten) {
    const Folders folders;
    const std::string bytes =
        "[Settings]\nMSelected=5\nLanguage=de\nResultsFolder=/srv/\xc5ukasz\n";
    WriteText(folders.UserFile(), bytes);
    WriteText(folders.SystemFile(), "[Settings]\nReportTitle=School\n");
    for (const Setting* text : {&settings::kLanguage, &settings::kReportTitle}) {
        EXPECT_EQ(SettingText(*text).value, "") << text->name;
        EXPECT_EQ(SettingText(*text).refusedFile, folders.UserFile()) << text->name;
    }
    EXPECT_EQ(SettingNumber(settings::kMSelected), 5);
    const SettingValue values[] = {{settings::kMSelected, 7}};
    StoreSettings(values, folders.UserFile());
    EXPECT_EQ(test::ReadAll(folders.UserFile()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// A choice that is none of its words is the default, and says what was written and where, so that
// it can be named; a blank one is as unset.
TEST(Settings, AChoiceOfNoneOfItsWordsIsNamedWithItsFile) {
    const struct {
        const char* what;
        const char* user;   // the user's line; nullptr: none
        const char* system; // the system's line; nullptr: none
        int value;
        const char* unknown;
        bool inSystemFile;
    } cases[] = {
        {"a word", "Numerals=arabic-indic", nullptr, 1, "", false},
        {"another word", "Numerals=arabic", nullptr, 0, "arabic", false},
        {"as written, in its case", "Numerals= Farsi ", nullptr, 0, "Farsi", false},
        {"a list", "Numerals=persian, western", nullptr, 0, "persian, western", false},
        {"a number", "Numerals=2", nullptr, 0, "2", false},
        {"blank", "Numerals=", nullptr, 0, "", false},
        {"a class's word", nullptr, "Numerals=persian", 2, "", false},
        {"a class's unknown word", nullptr, "Numerals=persan", 0, "persan", true},
        {"the user's own word over the class's", "Numerals=western", "Numerals=persan", 0, "",
         false},
    };
    for (const auto& c : cases) {
        const Folders folders;
        folders.Write(c.user, c.system);
        const ChoiceSetting choice = SettingChoice(settings::kNumerals);
        EXPECT_EQ(choice.value, c.value) << c.what;
        EXPECT_EQ(choice.unknown, c.unknown) << c.what;
        EXPECT_EQ(choice.file, folders.Named(c.unknown, c.inSystemFile)) << c.what;
    }
}

// A decimal is read as C writes it in any language; one that is no number, or outside its range,
// is the default and says what was written and where, so that it can be named at start.
TEST(Settings, ADecimalOutsideItsRangeOrNoNumberIsNamedWithItsFile) {
    const struct {
        const char* what;
        const char* user;   // the user's line; nullptr: none
        const char* system; // the system's line; nullptr: none
        double value;
        const char* unknown;
        bool inSystemFile;
    } cases[] = {
        {"not set", nullptr, nullptr, 3.0, "", false},
        {"a whole number", "FluentSeconds=4", nullptr, 4.0, "", false},
        {"with a point, blanks around", "FluentSeconds= 2.5 ", nullptr, 2.5, "", false},
        {"at its least and most", "FluentSeconds=0.5", nullptr, 0.5, "", false},
        {"at its most", "FluentSeconds=30", nullptr, 30.0, "", false},
        {"below its least", "FluentSeconds=0.4", nullptr, 3.0, "0.4", false},
        {"above its most", "FluentSeconds=30.01", nullptr, 3.0, "30.01", false},
        {"a decimal comma", "FluentSeconds=\"2,5\"", nullptr, 3.0, "2,5", false},
        {"a word", "FluentSeconds=fast", nullptr, 3.0, "fast", false},
        {"not a number", "FluentSeconds=nan", nullptr, 3.0, "nan", false},
        {"blank", "FluentSeconds=", nullptr, 3.0, "", false},
        {"a school's bar", nullptr, "FluentSeconds=5", 5.0, "", false},
        {"a school's bar out of range", nullptr, "FluentSeconds=60", 3.0, "60", true},
        {"the user's own over the school's", "FluentSeconds=2", "FluentSeconds=5", 2.0, "", false},
    };
    for (const auto& c : cases) {
        const Folders folders;
        folders.Write(c.user, c.system);
        const DecimalSetting decimal = SettingDecimal(settings::kFluentSeconds);
        EXPECT_DOUBLE_EQ(decimal.value, c.value) << c.what;
        EXPECT_EQ(decimal.unknown, c.unknown) << c.what;
        EXPECT_EQ(decimal.file, folders.Named(c.unknown, c.inSystemFile)) << c.what;
    }
}

TEST(Settings, StoredAsTheirKindIntoTheUsersOwnFile) {
    const Folders folders;
    WriteText(folders.SystemFile(), "[Settings]\nShowCorrection=true\n");
    const SettingValue values[] = {{settings::kDSelected, 24},
                                   {settings::kShowCorrection, 0},
                                   {settings::kLanguage, 1}, // texts are never stored
                                   {settings::kNumerals, 1}};
    StoreSettings(values, {});
    QSettings own(QString::fromStdString(folders.UserFile()), QSettings::IniFormat);
    EXPECT_EQ(own.value("Settings/DSelected").toString(), "24");
    EXPECT_EQ(own.value("Settings/ShowCorrection").toString(), "false");
    EXPECT_FALSE(own.contains("Settings/Language"));
    EXPECT_EQ(own.value("Settings/Numerals").toString(), "arabic-indic") << "as its word";
    EXPECT_EQ(SettingNumber(settings::kNumerals), 1);
    EXPECT_EQ(SettingNumber(settings::kDSelected), 24);
    EXPECT_FALSE(SettingSwitch(settings::kShowCorrection)) << "the user's own over the system's";
}

} // namespace
} // namespace pelmora
