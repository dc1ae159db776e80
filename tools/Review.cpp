#include "tools/Review.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <ostream>
#include <sys/stat.h>
#include <utility>

#include "halloffame/TopTen.h"
#include "results/Location.h"
#include "results/ResultsLog.h"
#include "review/ProgressBuilder.h"
#include "tools/CsvOutput.h"
#include "tools/Escape.h"
#include "tools/HallOfFameOutput.h"
#include "tools/ProgressOutput.h"
#include "tools/ReportOutput.h"
#include "tools/ReviewHelp.h"
#include "tools/ReviewOptions.h"

namespace pelmora {

namespace {

using Mode = ReviewOptions::Mode;

std::string WithFileName(ErrorReport report, const std::string& path) {
    if (report.fileName.empty())
        report.fileName = path;
    return report.Text();
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class Review {
public:
    Review(const ReviewOptions& options, std::ostream& out, std::ostream& err)
        : m_options(options), m_out(out), m_err(err) {
        m_headers =
            options.paths.size() > 1 || (options.paths.size() == 1 && IsFolder(options.paths[0]));
    }

    int Run() {
        if (m_options.mode == Mode::Csv)
            m_out << kCsvHeader;
        for (const std::string& path : m_options.paths)
            Argument(path);
        if (m_options.mode == Mode::Progress || m_options.mode == Mode::Facts) {
            // Every log is needed before the first line: they are shown in date order.
            const Progress progress = std::move(m_progress).Finish();
            std::string text;
            if (m_options.mode == Mode::Progress)
                AppendProgress(progress, m_options.csv, text, m_out);
            else
                AppendFacts(progress, text);
            m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        m_out.flush();
        return m_status;
    }

private:
    void Argument(const std::string& path) {
        if (!IsFolder(path)) {
            OneFile(path, false);
            return;
        }
        for (const std::string& file : FolderFiles(path))
            OneFile(file, true);
    }

    // The regular, visible files of a folder, in name order.
    std::vector<std::string> FolderFiles(const std::string& folder) {
        std::vector<std::string> files;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) {
            Complain(folder, CFileException(errno, folder).Report().Text());
            return files;
        }
        const std::string prefix = folder.back() == '/' ? folder : folder + '/';
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue; // hidden, and the temporary files of a write in progress
            std::string path = prefix + entry->d_name;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                files.push_back(std::move(path));
        }
        ::closedir(dir);
        std::sort(files.begin(), files.end());
        return files;
    }

    void OneFile(const std::string& path, bool inFolder) {
        if (m_options.mode == Mode::HallOfFame)
            HallOfFame(path, inFolder);
        else if (m_options.mode == Mode::Progress || m_options.mode == Mode::Facts)
            ProgressLog(path, inFolder);
        else
            Log(path, inFolder);
    }

    // Whether the file is a log with answers; if not, says why where that is called for.
    bool Readable(const std::string& path, const ResultsLogRead& log, bool inFolder) {
        using Status = ResultsLogRead::Status;
        switch (log.status) {
        case Status::CannotOpen:
        case Status::Damaged:
            Complain(path, log.error ? WithFileName(*log.error, path) : "cannot be read");
            return false;
        case Status::NotALog:
            if (!inFolder)
                Complain(path, "no results log");
            return false;
        case Status::NoRecords:
            Complain(path, "holds no answers");
            return false;
        case Status::Log:
            break;
        }
        return true;
    }

    void ProgressLog(const std::string& path, bool inFolder) {
        const std::optional<LogName> name = ParseLogName(path);
        const auto& names = m_options.names;
        if (name && !names.empty() &&
            std::find(names.begin(), names.end(), name->name) == names.end())
            return; // another pupil's: not even read
        const ResultsLogRead log = ReadResultsLog(path);
        // In a folder, a file named as a log that is none is named too: it was meant as one.
        if (!Readable(path, log, inFolder && !name))
            return;
        if (!name) {
            Complain(path, "not named as a results log (YYYYMMDD HHMMSS letter name)");
            return;
        }
        const std::string& letters = m_options.operations;
        if (!letters.empty() && letters.find(Operation(log.operation).letter) == std::string::npos)
            return;
        m_progress.Add(*name, log.operation, log.records);
    }

    void Log(const std::string& path, bool inFolder) {
        const ResultsLogRead log = ReadResultsLog(path);
        if (!Readable(path, log, inFolder))
            return;
        std::string chunk;
        if (m_options.mode == Mode::Csv) {
            AppendCsvRows(path, log, chunk);
        } else {
            Header(path, chunk);
            AppendReport(log, chunk);
        }
        m_out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }

    void HallOfFame(const std::string& path, bool inFolder) {
        const TopTenResult list = ReadTopTenFile(path);
        if (list.error) {
            Complain(path, WithFileName(*list.error, path));
            return;
        }
        const bool otherKind =
            list.formatError && list.formatError->cause == CArchiveException::genericException;
        if (otherKind) {
            if (!inFolder)
                Complain(path, "no hall of fame file");
            return;
        }
        std::string chunk;
        Header(path, chunk);
        AppendHallOfFame(list, chunk);
        m_out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // What was read before the damage is what the dialog shows; the damage is reported.
        if (list.formatError)
            Complain(path, WithFileName(*list.formatError, path));
    }

    void Header(const std::string& path, std::string& chunk) const {
        if (m_headers)
            chunk += EscapeControls(path) + '\n';
    }

    void Complain(const std::string& path, const std::string& why) {
        m_out.flush();
        m_err << EscapeControls(path) << ": " << EscapeControls(why) << '\n';
        m_status = 1;
    }

    const ReviewOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_headers = false;
    int m_status = 0;
    ProgressBuilder m_progress;
};

} // namespace

int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReviewArgs parsed = ParseReviewArgs(args);
    if (!parsed.error.empty()) {
        err << "pelmora-review: " << parsed.error << '\n' << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        out << UsageText() << '\n' << HelpText();
        return 0;
    }
    // The folder is printed as it is, for scripts: cd "$(pelmora-review --where)".
    const std::string folder = LocateResultsFolder(ExecutableFolder()).folder;
    if (parsed.options.where) {
        out << folder << '\n';
        return 0;
    }
    ReviewOptions options = parsed.options;
    if (options.paths.empty())
        options.paths.push_back(folder);
    return Review(options, out, err).Run();
}

} // namespace pelmora
