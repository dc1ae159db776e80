/*
 * Checks how the folder for results is chosen, read from settings files and made ready. Choice
 * feeds ChooseResultsFolder four inputs (environment, setting, program folder, per-user folder)
 * inside a temporary folder, so the order of the rules is tested apart from where the values come
 * from. The settings tests then go through QSettings and real files instead. QSettings keeps its
 * search paths for the whole process, so a test that reads settings must first point both scopes
 * at its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <filesystem>
#include <unistd.h>

#include "settings/Location.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {
namespace {

using test::TempDir;

// Makes the parent folders first, because the settings files lie in folders that a new temporary
// folder does not have.
void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The folder of each rule, for a program folder in a temporary folder.
struct Choice {
    Choice() { std::filesystem::create_directory(program); }
    // An empty text stands for a value that was not given. The program folder is read at the call,
    // so a test may change it beforehand.
    ResultsLocation Choose(const std::string& environment = {}, const std::string& setting = {}) {
        return ChooseResultsFolder({environment, setting, program, perUser});
    }
    // Declared first because the paths below are built from it, and members are initialised in the
    // order of declaration. The constructor body runs after them all and makes only bin, so
    // results is missing at the start.
    TempDir tmp;
    std::string program = tmp.Path("bin/");
    std::string perUser = tmp.Path("home/.local/share/Korvane Software/Pelmora/results");
    std::string beside = tmp.Path("bin/results");
};

TEST(ResultsFolder, EnvironmentThenSettingThenBesideTheProgram) {
    Choice c;
    EXPECT_EQ(c.Choose("/srv/class 4b", "/srv/setting"),
              (ResultsLocation{"/srv/class 4b", ResultsSource::Environment}));
    // The closing slash is dropped from the answer: "/srv/setting/" comes back as "/srv/setting".
    EXPECT_EQ(c.Choose("", "/srv/setting/"),
              (ResultsLocation{"/srv/setting", ResultsSource::Setting}));
    // A folder that can be written takes a results folder that is not there yet.
    EXPECT_EQ(c.Choose(), (ResultsLocation{c.beside, ResultsSource::ProgramFolder}));
    EXPECT_FALSE(std::filesystem::exists(c.beside)); // choosing makes nothing
    std::filesystem::create_directory(c.beside);
    EXPECT_EQ(c.Choose(), (ResultsLocation{c.beside, ResultsSource::ProgramFolder}));
    // Named folders are taken as given, even where nothing can be written.
    EXPECT_EQ(c.Choose("/proc/no-such-folder").folder, "/proc/no-such-folder");
}

TEST(ResultsFolder, RelativeNamesAreTakenFromTheCurrentFolder) {
    Choice c;
    char cwd[4096];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    // Both "." and the closing slash go, and ".." below is resolved by name: from /a/b,
    // "../shared" gives /a/shared.
    EXPECT_EQ(c.Choose("class/./4b/").folder, std::string(cwd) + "/class/4b");
    EXPECT_EQ(c.Choose("", "../shared").folder,
              std::filesystem::path(cwd).parent_path().string() + "/shared");
    // A program folder that cannot be told means the current folder, as it did before.
    EXPECT_EQ(AbsoluteFolder("results"), std::string(cwd) + "/results");
}

TEST(ResultsFolder, PerUserWhereTheProgramFolderServesNot) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and reach the folders only
        // through the Choice they are handed.
        void (*prepare)(Choice&);
    };
    // A dangling link looks missing to a check that follows links, yet its name is taken. The two
    // /usr cases must hold even for root, who could write there, so access rights alone cannot
    // decide them.
    const Case cases[] = {
        {"program folder missing", [](Choice& c) { std::filesystem::remove(c.program); }},
        {"results is a file", [](Choice& c) { test::WriteAll(c.beside, {}); }},
        {"results is a dangling link",
         [](Choice& c) { std::filesystem::create_symlink(c.tmp.Path("gone"), c.beside); }},
        {"installed among the system's programs", [](Choice& c) { c.program = "/usr/bin/"; }},
        {"installed under /usr/local", [](Choice& c) { c.program = "/usr/local/bin/"; }},
    };
    for (const Case& k : cases) {
        // A new Choice for each case, so that no case sees what an earlier one removed or made.
        Choice c;
        k.prepare(c);
        EXPECT_EQ(c.Choose(), (ResultsLocation{c.perUser, ResultsSource::PerUser})) << k.what;
    }
    // Root writes anywhere: these run as an unprivileged user, in folders that it may look in.
    using std::filesystem::perms;
    const perms readOnly =
        perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec;
    Choice c;
    // Others may pass through the temporary folder but not list it. If they could not pass, the
    // refusal would come from here and the read-only folder below would not be tested at all.
    std::filesystem::permissions(c.tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::create_directory(c.beside);
    std::filesystem::permissions(c.beside, readOnly);
    // The second way to fail: here results does not exist, and the read-only program folder keeps
    // it from being made.
    Choice d;
    std::filesystem::permissions(d.tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::permissions(d.program, readOnly);
    // The body reports by its returned text, which is checked after the run; an empty one means
    // both choices were right.
    const test::Unprivileged run = test::RunUnprivileged([&]() -> std::string {
        if (c.Choose().source != ResultsSource::PerUser)
            return "chosen, though results cannot be written";
        if (d.Choose().source != ResultsSource::PerUser)
            return "chosen, though results cannot be made";
        return "";
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << "access rights cannot be tested: " << run.skipped;
    EXPECT_EQ(run.failure, "");
}

// The counterpart of the dangling link above: the target exists, and the answer is the link's own
// path, not the target's.
TEST(ResultsFolder, LinkedResultsFolderServesAsTheFolder) {
    Choice c;
    std::filesystem::create_directory(c.tmp.Path("elsewhere"));
    std::filesystem::create_directory_symlink(c.tmp.Path("elsewhere"), c.beside);
    EXPECT_EQ(c.Choose(), (ResultsLocation{c.beside, ResultsSource::ProgramFolder}));
}

// The files are written from the weakest to the strongest and none is removed, so each new answer
// shows that its file wins over all those before it.
TEST(ResultsFolder, SettingFromTheUserFirstThenTheAdministrator) {
    TempDir tmp;
    const std::string user = tmp.Path("config"), system = tmp.Path("xdg");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(user));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString(system));
    EXPECT_EQ(ResultsFolderSetting(), "");
    // Each value has a length of its own: the settings store tells a changed file by its size
    // and time, and these files change within one second.
    WriteText(system + "/Korvane Software.conf", "[Settings]\nResultsFolder=/srv/o\n");
    EXPECT_EQ(ResultsFolderSetting(), "/srv/o");
    WriteText(system + "/Korvane Software/Pelmora.conf", "[Settings]\nResultsFolder=/srv/all\n");
    EXPECT_EQ(ResultsFolderSetting(), "/srv/all");
    WriteText(user + "/Korvane Software.conf", "[Settings]\nResultsFolder=/home/org\n");
    EXPECT_EQ(ResultsFolderSetting(), "/home/org");
    WriteText(user + "/Korvane Software/Pelmora.conf",
              "[Settings]\nMSelected=1023\nResultsFolder=/home/mine\n");
    EXPECT_EQ(ResultsFolderSetting(), "/home/mine");
    // QSettings reads an unquoted comma as a list. The weaker files still hold usable folders, so
    // the empty answer also shows that there is no falling back to /home/org.
    WriteText(user + "/Korvane Software/Pelmora.conf", "[Settings]\nResultsFolder=/a, /b\n");
    EXPECT_EQ(ResultsFolderSetting(), "") << "a list names no folder";
}

// Qt would read bytes that are not UTF-8 as U+FFFD and write them back so, and the results would
// then go to another folder: such a file is refused, named, and its value not used.
TEST(ResultsFolder, ASettingsFileThatIsNotUtf8IsRefused) {
    TempDir tmp;
    const std::string user = tmp.Path("config"), system = tmp.Path("xdg");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(user));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString(system));
    // A good value in the weaker file: the empty value below shows that a refused file does not
    // let this one through.
    WriteText(system + "/Korvane Software/Pelmora.conf", "[Settings]\nResultsFolder=/srv/all\n");
    const std::string mine = user + "/Korvane Software/Pelmora.conf";
    // 0xC5 opens a two-byte character, but "u" (0x75) cannot continue one.
    WriteText(mine, "[Settings]\nResultsFolder=/srv/\xc5ukasz\n");
    const ResultsSetting read = ReadResultsSetting();
    EXPECT_EQ(read.value, "");
    EXPECT_EQ(read.refusedFile, mine);
    EXPECT_EQ(RefusedSettingsText(mine), mine + " has a bad format.");
    const ResultsLocation location = LocateResultsFolder(tmp.Dir());
    EXPECT_EQ(location.refusedSettings, mine);
    EXPECT_EQ(location.source, ResultsSource::ProgramFolder) << "the setting is not used";
    // 0xC5 0x81 is U+0141, a whole character. The file also grows by one byte, so the change is
    // noticed by its size.
    WriteText(mine, "[Settings]\nResultsFolder=/srv/\xc5\x81ukasz\n");
    EXPECT_EQ(ReadResultsSetting().value, "/srv/\xc5\x81ukasz");
    EXPECT_EQ(ReadResultsSetting().refusedFile, "");
}

TEST(ResultsFolder, PerUserFolderIsMadeUpToResults) {
    TempDir tmp;
    const std::string folder = tmp.Path("share/Korvane Software/Pelmora/results");
    // A folder from any source but the per-user rule is left alone; here the setting's is not
    // made, nor its parents.
    PrepareResultsFolder({folder, ResultsSource::Setting});
    EXPECT_FALSE(std::filesystem::exists(tmp.Path("share")));
    PrepareResultsFolder({folder, ResultsSource::PerUser});
    EXPECT_TRUE(std::filesystem::is_directory(tmp.Path("share/Korvane Software/Pelmora")));
    EXPECT_FALSE(std::filesystem::exists(folder)); // the first save makes it
    // The mask leaves out the set-id and sticky bits, so a set-group bit inherited from the parent
    // folder does not matter.
    EXPECT_EQ(std::filesystem::status(tmp.Path("share")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(ResultsFolder, ExecutableFolderIsThisProgramsOwn) {
    const std::string folder = ExecutableFolder();
    // Must stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "core_tests"));
}

} // namespace
} // namespace pelmora
