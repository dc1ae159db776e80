#include "tools/Review.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>
#include <utility>

#include "halloffame/TopTen.h"
#include "results/FolderEntries.h"
#include "results/Location.h"
#include "results/ResultsLog.h"
#include "review/ProgressBuilder.h"
#include "review/ProgressReader.h"
#include "tools/ClassOutput.h"
#include "tools/CsvOutput.h"
#include "tools/Escape.h"
#include "tools/FdOutput.h"
#include "tools/HallOfFameOutput.h"
#include "tools/ProgressOutput.h"
#include "tools/ReportOutput.h"
#include "tools/ReviewHelp.h"
#include "tools/ReviewOptions.h"

namespace pelmora {

namespace {

using Mode = ReviewOptions::Mode;

// Whether everything written to out went out, the final flush included. A write that failed
// or fell short is named on err; a closed pipe (the reader has what it wanted, as with head)
// ends the run without a word. Either way the status says the output is not whole.
bool OutputWhole(std::ostream& out, std::ostream& err) {
    if (out.flush())
        return true;
    const int error = OutputError(out);
    if (error != EPIPE)
        err << "pelmora-review: standard output: "
            << (error ? std::strerror(error) : "could not be written") << '\n';
    return false;
}

std::string WithFileName(ErrorReport report, const std::string& path) {
    if (report.fileName.empty())
        report.fileName = path;
    return report.Text();
}

class Review {
public:
    Review(const ReviewOptions& options, std::ostream& out, std::ostream& err)
        : m_options(options), m_out(out), m_err(err),
          m_progress(options.filter, options.mode == Mode::Progress
                                         ? ProgressParts::DrillsOnly
                                         : ProgressParts::DrillsAndFacts) {
        m_headers =
            options.paths.size() > 1 || (options.paths.size() == 1 && IsFolder(options.paths[0]));
    }

    int Run() {
        if (m_options.mode == Mode::Csv)
            Write(kCsvHeader);
        for (const std::string& path : m_options.paths) {
            if (m_stopped)
                break;
            Argument(path);
        }
        if (ProgressMode() && !m_stopped) {
            m_logs.Drain();
            NameFailures();
        }
        if (ProgressMode() && !m_stopped) {
            // Every log is needed before the first line: they are shown in date order.
            const Progress progress = std::move(m_progress).Finish();
            std::string text;
            std::vector<std::string> missing;
            if (m_options.mode == Mode::Progress)
                AppendProgress(progress, m_options.csv, text, m_out);
            else if (m_options.mode == Mode::Class)
                missing = AppendClass(progress, m_options.filter, m_options.csv, text);
            else
                AppendFacts(progress, text, m_out);
            Write(text);
            for (const std::string& why : missing)
                Complain("pelmora-review", why);
        }
        if (m_stopped || !OutputWhole(m_out, m_err))
            return 1;
        return m_status;
    }

private:
    bool ProgressMode() const {
        return m_options.mode == Mode::Progress || m_options.mode == Mode::Facts ||
               m_options.mode == Mode::Class;
    }

    void Argument(const std::string& path) {
        if (!IsFolder(path)) {
            OneFile(path, false);
            return;
        }
        const FolderEntries entries = ReadFolder(
            path, m_options.mode == Mode::HallOfFame ? IsHallOfFameName : IsResultsLogName);
        for (size_t i = 0; i < entries.Count() && !m_stopped; ++i)
            OneFile(entries.Path(i), true);
        if (entries.error) {
            if (ProgressMode()) { // after its files' failures
                m_logs.Drain();
                NameFailures();
            }
            Complain(path, entries.error->Text());
        }
    }

    void OneFile(const std::string& path, bool inFolder) {
        if (m_options.mode == Mode::HallOfFame)
            HallOfFame(path, inFolder);
        else if (ProgressMode())
            ProgressLog(path, inFolder);
        else
            Log(path, inFolder);
    }

    void ProgressLog(const std::string& path, bool inFolder) {
        if (!m_progress.Wants(path))
            return; // another pupil's: not even read
        // Read on a few threads, a batch at a time, as the progress window reads.
        m_logs.Push(path, inFolder);
        NameFailures();
    }

    // The failures added so far, named as they come (a batch at a time), like the other modes'
    // complaints.
    void NameFailures() {
        const auto& failures = m_progress.Failures();
        for (; m_failuresNamed < failures.size(); ++m_failuresNamed)
            Complain(failures[m_failuresNamed].path, failures[m_failuresNamed].why);
    }

    void Log(const std::string& path, bool inFolder) {
        const ResultsLogRead log = ReadResultsLog(path);
        if (const std::optional<std::string> why = WhyNoAnswers(log, path)) {
            // In a folder, a file of another kind is passed over.
            if (!(inFolder && log.status == ResultsLogRead::Status::NotALog))
                Complain(path, *why);
            return;
        }
        std::string chunk;
        if (m_options.mode == Mode::Csv) {
            AppendCsvRows(path, log, chunk);
        } else {
            Header(path, chunk);
            AppendReport(log, chunk);
        }
        Write(chunk);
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
        Write(chunk);
        // What was read before the damage is what the dialog shows; the damage is reported.
        if (list.formatError)
            Complain(path, WithFileName(*list.formatError, path));
    }

    void Header(const std::string& path, std::string& chunk) const {
        if (m_headers)
            chunk += EscapeControls(path) + '\n';
    }

    // Once the output has failed, nothing more is read or written: what follows would be lost.
    void Write(std::string_view text) {
        if (m_stopped)
            return;
        m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!m_out)
            Stop();
    }

    void Stop() {
        if (!m_stopped)
            OutputWhole(m_out, m_err);
        m_stopped = true;
    }

    void Complain(const std::string& path, const std::string& why) {
        if (m_stopped)
            return;
        if (!m_out.flush()) {
            Stop();
            return;
        }
        m_err << EscapeControls(path) << ": " << EscapeControls(why) << '\n';
        m_status = 1;
    }

    const ReviewOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_headers = false;
    int m_status = 0;
    bool m_stopped = false; // the output failed
    ProgressBuilder m_progress;
    ReadingControl m_reading;
    LogReader m_logs{m_progress, m_reading};
    size_t m_failuresNamed = 0; // of m_progress's failures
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
        return OutputWhole(out, err) ? 0 : 1;
    }
    // The folder is printed as it is, for scripts: cd "$(pelmora-review --where)".
    const ResultsLocation location = LocateResultsFolder(ExecutableFolder());
    const std::string& folder = location.folder;
    // A settings file that is not UTF-8 is refused as the program refuses it, where the setting
    // counts: the folder is then the one the program falls back to, and the status says so.
    const bool folderNeeded = parsed.options.where || parsed.options.paths.empty();
    const bool refused = folderNeeded && !location.refusedSettings.empty();
    if (refused)
        err << "pelmora-review: " << EscapeControls(RefusedSettingsText(location.refusedSettings))
            << '\n';
    if (parsed.options.where) {
        out << folder << '\n';
        return OutputWhole(out, err) && !refused ? 0 : 1;
    }
    ReviewOptions options = parsed.options;
    if (options.paths.empty())
        options.paths.push_back(folder);
    const int status = Review(options, out, err).Run();
    return refused && status == 0 ? 1 : status;
}

} // namespace pelmora
