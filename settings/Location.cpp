#include "settings/Location.h"

#include <QStandardPaths>
#include <QString>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "results/Errors.h"
#include "results/ResultsLog.h"

namespace pelmora {

namespace {

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Normal(const std::string& path) {
    return WithoutTrailingSlash(std::filesystem::path(path).lexically_normal().string());
}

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
    const std::string folder = ResultsFolder(programFolder);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0)
        return IsWritableFolder(folder); // a link to a folder serves as the folder
    if (errno != ENOENT)
        return false;
    return IsWritableFolder(programFolder.empty() ? "." : programFolder);
}

} // namespace

std::string AbsoluteFolder(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return Normal(ec ? path : absolute.string());
}

ResultsLocation ChooseResultsFolder(const ResultsInputs& in) {
    if (!in.environment.empty())
        return {AbsoluteFolder(in.environment), ResultsSource::Environment};
    if (!in.setting.empty())
        return {AbsoluteFolder(in.setting), ResultsSource::Setting};
    if (UsableBesideProgram(in.programFolder))
        return {AbsoluteFolder(ResultsFolder(in.programFolder)), ResultsSource::ProgramFolder};
    return {AbsoluteFolder(in.perUser), ResultsSource::PerUser};
}

ResultsSetting ReadResultsSetting() {
    return SettingText(settings::kResultsFolder);
}

std::string RefusedSettingsText(const std::string& file) {
    return ErrorReport{ErrorReport::Kind::Archive, CArchiveException::badIndex, file}.Text();
}

std::string ResultsFolderSetting() {
    return ReadResultsSetting().value;
}

std::string PerUserResultsFolder() {
    // AppDataLocation for the program's names, without changing this process's application names.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Normal(data.toStdString() + "/" + std::string(kOrganisationName) + "/" +
                  std::string(kApplicationName) + "/results");
}

std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

ResultsLocation LocateResultsFolder(const std::string& programFolder) {
    const char* results = std::getenv("PELMORA_RESULTS");
    ResultsInputs in;
    in.environment = results ? results : "";
    const ResultsSetting setting = ReadResultsSetting();
    in.setting = setting.value;
    in.programFolder = programFolder;
    in.perUser = PerUserResultsFolder();
    ResultsLocation location = ChooseResultsFolder(in);
    location.refusedSettings = setting.refusedFile;
    return location;
}

void PrepareResultsFolder(const ResultsLocation& location) {
    if (location.source != ResultsSource::PerUser)
        return;
    // Folders made here hold only Pelmora's own results: private to the user, as the data
    // folders of the desktop's own conventions are.
    const std::filesystem::path parent = std::filesystem::path(location.folder).parent_path();
    std::filesystem::path made;
    for (const auto& part : parent) {
        made /= part;
        ::mkdir(made.c_str(), 0700); // existing levels stay as they are
    }
}

} // namespace pelmora
