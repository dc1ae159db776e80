#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "results/Location.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace pelmora {
namespace {

using test::TempDir;

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The folder of each rule, for a program folder in a temporary folder.
struct Choice {
    Choice() { std::filesystem::create_directory(program); }
    ResultsLocation Choose(const std::string& environment = {}, const std::string& setting = {}) {
        return ChooseResultsFolder({environment, setting, program, perUser});
    }
    TempDir tmp;
    std::string program = tmp.Path("bin/");
    std::string perUser = tmp.Path("home/.local/share/Korvane Software/Pelmora/results");
    std::string beside = tmp.Path("bin/results");
};

TEST(ResultsFolder, EnvironmentThenSettingThenBesideTheProgram) {
    Choice c;
    EXPECT_EQ(c.Choose("/srv/class 4b", "/srv/setting"),
              (ResultsLocation{"/srv/class 4b", ResultsSource::Environment}));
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
    EXPECT_EQ(c.Choose("class/./4b/").folder, std::string(cwd) + "/class/4b");
    EXPECT_EQ(c.Choose("", "../shared").folder,
              std::filesystem::path(cwd).parent_path().string() + "/shared");
    // A program folder that cannot be told means the current folder, as it did before.
    EXPECT_EQ(AbsoluteFolder("results"), std::string(cwd) + "/results");
}

TEST(ResultsFolder, PerUserWhereTheProgramFolderServesNot) {
    struct Case {
        const char* what;
        void (*prepare)(Choice&);
    };
    const Case cases[] = {
        {"program folder missing", [](Choice& c) { std::filesystem::remove(c.program); }},
        {"results is a file", [](Choice& c) { test::WriteAll(c.beside, {}); }},
        {"results is a dangling link",
         [](Choice& c) { std::filesystem::create_symlink(c.tmp.Path("gone"), c.beside); }},
        {"installed among the system's programs", [](Choice& c) { c.program = "/usr/bin/"; }},
        {"installed under /usr/local", [](Choice& c) { c.program = "/usr/local/bin/"; }},
    };
    for (const Case& k : cases) {
        Choice c;
        k.prepare(c);
        EXPECT_EQ(c.Choose(), (ResultsLocation{c.perUser, ResultsSource::PerUser})) << k.what;
    }
    // Root writes anywhere: these run as an unprivileged user, in folders that it may look in.
    using std::filesystem::perms;
    const perms readOnly =
        perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec;
    Choice c;
    std::filesystem::permissions(c.tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::create_directory(c.beside);
    std::filesystem::permissions(c.beside, readOnly);
    Choice d;
    std::filesystem::permissions(d.tmp.Path(""), perms::owner_all | perms::others_exec);
    std::filesystem::permissions(d.program, readOnly);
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

TEST(ResultsFolder, LinkedResultsFolderServesAsTheFolder) {
    Choice c;
    std::filesystem::create_directory(c.tmp.Path("elsewhere"));
    std::filesystem::create_directory_symlink(c.tmp.Path("elsewhere"), c.beside);
    EXPECT_EQ(c.Choose(), (ResultsLocation{c.beside, ResultsSource::ProgramFolder}));
}

TEST(ResultsFolder, DataAndConfigHomesAsQtTakesThem) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string data, config;
    };
    const Case cases[] = {
        {nullptr, "/home/anna", "/home/anna/.local/share", "/home/anna/.config"},
        {"", "/home/anna/", "/home/anna/.local/share", "/home/anna/.config"},
        {"/var/xdg/", "/home/anna", "/var/xdg", "/var/xdg"},
        {nullptr, nullptr, "/.local/share", "/.config"},
        {nullptr, "", "/.local/share", "/.config"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(DataHome(k.xdg, k.home), k.data) << (k.home ? k.home : "no HOME");
        EXPECT_EQ(ConfigHome(k.xdg, k.home), k.config) << (k.home ? k.home : "no HOME");
    }
    EXPECT_EQ(PerUserResultsFolder("/home/anna/.local/share"),
              "/home/anna/.local/share/Korvane Software/Pelmora/results");
}

TEST(ResultsFolder, IniValuesAsTheSettingsStoreReadsThem) {
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"plain", "[Settings]\nResultsFolder=/srv/class\n", "/srv/class"},
        {"blanks kept inside, dropped around", "[Settings]\n  ResultsFolder =  /srv/class 4b  \n",
         "/srv/class 4b"},
        {"quoted with escapes", "[Settings]\nResultsFolder=\"/srv/a;b,c=\\\"d\\\" \\\\e \"\n",
         "/srv/a;b,c=\"d\" \\e "},
        {"hex escape", "[Settings]\nResultsFolder=/srv/\\x142ukasz\n", "/srv/\xC5\x82ukasz"},
        {"UTF-8 as it stands", "[Settings]\nResultsFolder=/srv/\xC5\x81ukasz\n",
         "/srv/\xC5\x81ukasz"},
        {"Windows line ends", "[Settings]\r\nResultsFolder=/srv/class\r\n", "/srv/class"},
        {"other group", "[General]\nResultsFolder=/srv/class\n[Settings]\nMSelected=3\n",
         std::nullopt},
        {"comment", "[Settings]\n;ResultsFolder=/srv/class\n#ResultsFolder=/x\n", std::nullopt},
        {"a list is no text", "[Settings]\nResultsFolder=/srv/a, /srv/b\n", std::nullopt},
        {"a typed value is no text", "[Settings]\nResultsFolder=@Variant(\\0\\0\\0\\x2)\n",
         std::nullopt},
        {"semicolon starts a comment", "[Settings]\nResultsFolder=/srv/a ;b\n", "/srv/a"},
        {"doubled at sign", "[Settings]\nResultsFolder=@@home\n", "@home"},
        {"the last of two wins", "[Settings]\nResultsFolder=/a\nResultsFolder=/b\n", "/b"},
        {"empty", "[Settings]\nResultsFolder=\n", ""},
    };
    TempDir tmp;
    for (const Case& k : cases) {
        WriteText(tmp.Path("Pelmora.conf"), k.file);
        EXPECT_EQ(ReadIniValue(tmp.Path("Pelmora.conf"), "Settings", "ResultsFolder"), k.value)
            << k.what;
    }
    EXPECT_EQ(ReadIniValue(tmp.Path("none.conf"), "Settings", "ResultsFolder"), std::nullopt);
}

TEST(ResultsFolder, SettingFromTheUserFirstThenTheAdministrator) {
    TempDir tmp;
    const std::string user = tmp.Path("config"), system = tmp.Path("xdg");
    EXPECT_EQ(ResultsFolderSetting(user, system), "");
    WriteText(system + "/Korvane Software.conf", "[Settings]\nResultsFolder=/srv/org\n");
    EXPECT_EQ(ResultsFolderSetting(user, system), "/srv/org");
    WriteText(system + "/Korvane Software/Pelmora.conf", "[Settings]\nResultsFolder=/srv/all\n");
    EXPECT_EQ(ResultsFolderSetting(user, system), "/srv/all");
    WriteText(user + "/Korvane Software.conf", "[Settings]\nResultsFolder=/home/org\n");
    EXPECT_EQ(ResultsFolderSetting(user, system), "/home/org");
    WriteText(user + "/Korvane Software/Pelmora.conf",
              "[Settings]\nMSelected=1023\nResultsFolder=/home/mine\n");
    EXPECT_EQ(ResultsFolderSetting(user, system), "/home/mine");
}

TEST(ResultsFolder, PerUserFolderIsMadeUpToResults) {
    TempDir tmp;
    const std::string folder = tmp.Path("share/Korvane Software/Pelmora/results");
    PrepareResultsFolder({folder, ResultsSource::Setting});
    EXPECT_FALSE(std::filesystem::exists(tmp.Path("share")));
    PrepareResultsFolder({folder, ResultsSource::PerUser});
    EXPECT_TRUE(std::filesystem::is_directory(tmp.Path("share/Korvane Software/Pelmora")));
    EXPECT_FALSE(std::filesystem::exists(folder)); // the first save makes it
    EXPECT_EQ(std::filesystem::status(tmp.Path("share")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(ResultsFolder, ExecutableFolderIsThisProgramsOwn) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "core_tests"));
}

} // namespace
} // namespace pelmora
