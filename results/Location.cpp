/*
 * Works out which folder the results go to and readies the way to the per-user one.
 * LocateResultsFolder gathers the candidates (environment, ini setting, folder beside the program,
 * per-user folder) and ChooseResultsFolder takes the first that serves, in that order, noting its
 * source. PrepareResultsFolder acts on that source, so the location has to reach it unchanged,
 * before a log is saved. Nothing is remembered between calls: the environment, the ini files and
 * the folders are looked at afresh.
 */
#include "results/Location.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "results/ResultsLog.h"

namespace pelmora {

namespace {

constexpr const char* kOrganisation = "Korvane Software";
constexpr const char* kApplication = "Pelmora";

// The size test keeps the root: "/" stays "/" and does not become an empty path.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Works on the text alone: "/a/./b/../c/" becomes "/a/c", with no look at the disk, so a link
// before ".." is not followed.
std::string Normal(const std::string& path) {
    return WithoutTrailingSlash(std::filesystem::path(path).lexically_normal().string());
}

// Making an entry in a folder takes both write and search permission, hence both bits. stat
// follows a link to what it names.
bool IsWritableFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

// results/ beside the program: there already and writable, or absent from a folder that can be
// written. The system's own programs live under /usr, which stays read-only (and may be
// mounted so): not even root makes a results folder there.
bool UsableBesideProgram(const std::string& programFolder) {
    if (programFolder.starts_with("/usr/"))
        return false;
    // ResultsFolder adds no separator, so programFolder must end in '/' or be empty for the
    // current folder.
    const std::string folder = ResultsFolder(programFolder);
    struct stat st {};
    // lstat also finds a link that leads nowhere. It then fails IsWritableFolder, where stat would
    // have reported it as absent.
    if (::lstat(folder.c_str(), &st) == 0)
        return IsWritableFolder(folder); // a link to a folder serves as the folder
    // Only ENOENT proves that the name is free; after another error, such as a denied search,
    // nothing is known about it.
    if (errno != ENOENT)
        return false;
    return IsWritableFolder(programFolder.empty() ? "." : programFolder);
}

// The caller must have checked isxdigit. 'B' gives 'b' - 'a' + 10 = 11.
unsigned long HexDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? static_cast<unsigned long>(c - '0')
               : static_cast<unsigned long>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
}

std::string Home(const char* home) {
    return home && *home ? Normal(home) : "/";
}

// A value after "=", as Qt's ini reader takes it apart: blanks around it dropped, double
// quotes kept out, backslash escapes, commas outside quotes separating the items of a list, a
// semicolon outside quotes starting a comment.
std::vector<std::string> IniItems(std::string_view text) {
    // One item is there from the start, so an empty text gives a single empty item, not an empty
    // list.
    std::vector<std::string> items(1);
    bool quoted = false;
    size_t i = 0;
    // Blanks are appended as they come and cut off at the item's end: "a b  " leaves keep at 3,
    // and the resize gives "a b".
    size_t keep = 0; // length of the current item up to its last quoted or non-blank char
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < text.size() && blank(text[i]))
        ++i;
    // Writes a value of at most 0xFFFF as UTF-8, so three bytes are enough: 0xE9 becomes C3 A9.
    // Moving keep makes an escaped blank count as text.
    auto appendCodeUnit = [&](unsigned long u) {
        std::string& s = items.back();
        if (u < 0x80) {
            s += static_cast<char>(u);
        } else if (u < 0x800) {
            s += static_cast<char>(0xC0 | (u >> 6));
            s += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | ((u >> 12) & 0x0F));
            s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (u & 0x3F));
        }
        keep = s.size();
    };
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
            quoted = !quoted;
            // The quote itself is not stored, but blanks before it now belong to the item.
            keep = items.back().size();
        } else if (c == '\\' && i < text.size()) {
            const char e = text[i++];
            static constexpr std::string_view from = "abfnrtv";
            static constexpr std::string_view to = "\a\b\f\n\r\t\v";
            // The two strings pair up by position: 'n' is at 3 in from, and to[3] is the line
            // feed.
            if (const size_t k = from.find(e); k != std::string_view::npos) {
                appendCodeUnit(static_cast<unsigned char>(to[k]));
            } else if (e == 'x') {
                unsigned long u = 0;
                // Takes as many hex digits as follow and keeps the low 16 bits: \x12345 gives
                // 0x2345.
                while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])))
                    u = (u * 16 + HexDigit(text[i++])) & 0xFFFF;
                appendCodeUnit(u);
            } else if (e >= '0' && e <= '7') {
                unsigned long u = static_cast<unsigned long>(e - '0');
                // Octal likewise: \101 goes 1, 8, 65, which is 'A'.
                while (i < text.size() && text[i] >= '0' && text[i] <= '7')
                    u = (u * 8 + static_cast<unsigned long>(text[i++] - '0')) & 0xFFFF;
                appendCodeUnit(u);
            } else {
                // Other characters stand for themselves, which is how a quote or a backslash gets
                // into a value.
                appendCodeUnit(static_cast<unsigned char>(e));
            }
        } else if (c == ';' && !quoted) {
            break; // a comment to the end of the line
        } else if (c == ',' && !quoted) {
            items.back().resize(keep);
            items.emplace_back();
            keep = 0;
            while (i < text.size() && blank(text[i]))
                ++i;
        } else {
            items.back() += c;
            if (quoted || !blank(c))
                keep = items.back().size();
        }
    }
    items.back().resize(keep);
    return items;
}

// The '\r' is dropped at the end only: std::getline leaves it there when lines end in CR LF.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// The folder need not exist. A relative path is taken from the current folder; if that fails, the
// path is only tidied and stays relative.
std::string AbsoluteFolder(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return Normal(ec ? path : absolute.string());
}

// A folder named by the user is taken as given, without a test that it can be written; just the
// one beside the program is tested. An empty string means not given.
ResultsLocation ChooseResultsFolder(const ResultsInputs& in) {
    if (!in.environment.empty())
        return {AbsoluteFolder(in.environment), ResultsSource::Environment};
    if (!in.setting.empty())
        return {AbsoluteFolder(in.setting), ResultsSource::Setting};
    if (UsableBesideProgram(in.programFolder))
        return {AbsoluteFolder(ResultsFolder(in.programFolder)), ResultsSource::ProgramFolder};
    return {AbsoluteFolder(in.perUser), ResultsSource::PerUser};
}

// A variable that is set but empty counts as unset, here and in ConfigHome.
std::string DataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome)
        return Normal(xdgDataHome);
    return Normal(Home(home) + "/.local/share");
}

std::string ConfigHome(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome)
        return Normal(xdgConfigHome);
    return Normal(Home(home) + "/.config");
}

std::string PerUserResultsFolder(const std::string& dataHome) {
    return Normal(dataHome + "/" + kOrganisation + "/" + kApplication + "/results");
}

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view group,
                                        std::string_view key) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::optional<std::string> found;
    // Keys ahead of the first heading belong to this group.
    std::string section = "General";
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trimmed(line);
        if (text.empty() || text[0] == ';' || text[0] == '#')
            continue;
        if (text[0] == '[') {
            const size_t end = text.find(']');
            // In "[Settings]" the bracket is at 9, so 8 characters are taken from 1. Without a
            // closing bracket the rest of the line is the name.
            section = std::string(text.substr(1, end == std::string_view::npos ? end : end - 1));
            continue;
        }
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos || section != group || Trimmed(text.substr(0, eq)) != key)
            continue;
        const std::vector<std::string> items = IniItems(text.substr(eq + 1));
        // The last entry of a key decides, even when it holds no plain text: an earlier value is
        // then forgotten.
        found.reset();
        // An unquoted comma makes a list, which is not a single text; a folder with a comma in its
        // name needs quotes.
        if (items.size() != 1)
            continue;
        const std::string& value = items.front();
        // A leading '@' marks a typed value in Qt's ini files, and a doubled one stands for
        // itself: "@@x" is read as "@x".
        if (value.starts_with("@@"))
            found = value.substr(1);
        else if (!value.starts_with("@"))
            found = value;
    }
    return found;
}

// The user's files come before the system's, and in each place the application's file before the
// organisation's. An entry that is present but empty also ends the search, so a user can override
// a system setting with nothing.
std::string ResultsFolderSetting(const std::string& configHome, const std::string& systemConfig) {
    const std::string org = std::string("/") + kOrganisation;
    for (const std::string& base : {configHome, systemConfig})
        for (const std::string& file : {org + "/" + kApplication + ".conf", org + ".conf"})
            if (auto value = ReadIniValue(base + file, "Settings", "ResultsFolder"))
                return *value;
    return {};
}

// readlink writes no '\0', so the length comes from n. The last '/' is kept because ResultsFolder
// needs it. A failure gives an empty string, which UsableBesideProgram takes as the current
// folder.
std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

ResultsLocation LocateResultsFolder(const std::string& programFolder) {
    auto env = [](const char* name) { return std::getenv(name); };
    const char* results = env("PELMORA_RESULTS");
    ResultsInputs in;
    // A std::string must not be built from a null pointer, which getenv returns for an unset
    // variable.
    in.environment = results ? results : "";
    in.setting = ResultsFolderSetting(ConfigHome(env("XDG_CONFIG_HOME"), env("HOME")));
    in.programFolder = programFolder;
    in.perUser = PerUserResultsFolder(DataHome(env("XDG_DATA_HOME"), env("HOME")));
    return ChooseResultsFolder(in);
}

// Makes the levels above the results folder; the last one is left to SaveResultsLog, whose mkdir
// can make only one level.
void PrepareResultsFolder(const ResultsLocation& location) {
    if (location.source != ResultsSource::PerUser)
        return;
    // Folders made here hold only Pelmora's own results: private to the user, as the data
    // folders of the desktop's own conventions are.
    const std::filesystem::path parent = std::filesystem::path(location.folder).parent_path();
    std::filesystem::path made;
    for (const auto& part : parent) {
        // Grows the path a level at a time, from "/" down, as mkdir needs the parent to exist.
        made /= part;
        ::mkdir(made.c_str(), 0700); // existing levels stay as they are
    }
}

} // namespace pelmora
