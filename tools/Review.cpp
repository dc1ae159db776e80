#include "tools/Review.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "halloffame/TopTen.h"
#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/OrderedPool.h"
#include "review/ProgressBuilder.h"
#include "review/ReadingThreads.h"
#include "settings/Location.h"
#include "settings/Settings.h"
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
        Flush();
        if (ProgressMode() && !m_stopped) {
            // Every log is needed before the first line: they are shown in date order.
            const Progress progress = std::move(m_progress).Finish();
            std::string text;
            std::vector<std::string> missing;
            if (m_options.mode == Mode::Progress)
                AppendProgress(progress, m_options.csv, text, m_out);
            else if (m_options.mode == Mode::Class)
                missing = AppendClass(progress, m_options.filter, m_options.csv, text,
                                      m_options.fluentSeconds, &m_out);
            else
                FormatFacts(progress);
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

    // A file to read, by its path alone or by its name in a folder held open, and what came
    // of it: the output, and what to say before it (why it cannot be read) or after it (damage
    // past what was shown). The progress modes keep the log, for the aggregate.
    struct Job {
        std::string path;
        int folder = -1;   // or the path alone
        size_t nameAt = 0; // where the name in the folder starts in path
        bool inFolder = false;
        bool practice = false;   // from a folder's practice folder
        size_t block = kNoBlock; // or a block of --facts to make, not a file
        std::string chunk;
        std::optional<std::string> before;
        std::optional<std::string> after;
        ResultsLogRead log;
        PreparedLog prepared; // what the progress modes make of the log
    };

    static constexpr size_t kNoBlock = SIZE_MAX;

    // The blocks of --facts are made on the reading threads and written in order.
    void FormatFacts(const Progress& progress) {
        m_formatting = &progress;
        m_blocks = FactBlocks(progress);
        for (size_t i = 0; i < m_blocks.size() && !m_stopped; ++i) {
            Job& job = m_jobs[m_pool.NextSlot()];
            job = Job{};
            job.block = i;
            m_pool.Submit();
        }
        m_pool.Drain();
    }

    void Argument(const std::string& path) {
        if (!IsFolder(path)) {
            Submit(path, -1, 0, false);
            return;
        }
        // --facts and --class count practice rounds' answers; --progress lists drills only.
        const bool practice = m_options.mode == Mode::Facts || m_options.mode == Mode::Class;
        const FolderPair folders = ReadFolderPair(
            path, m_options.mode == Mode::HallOfFame ? IsHallOfFameName : IsResultsLogName,
            practice ? kPracticeFolderName : std::string_view());
        try {
            folders.ForEach([&](const FolderEntries& from, size_t i, bool round) {
                SubmitEntry(from, i, round);
                return !m_stopped;
            });
            Flush(); // before the folders are closed, and before their own complaints
        } catch (...) {
            m_pool.Abandon(); // the threads stop before the folders are closed
            throw;
        }
        for (const auto& [where, why] : folders.Errors(path))
            Complain(where, why);
    }

    void SubmitEntry(const FolderEntries& entries, size_t i, bool practice) {
        const std::string_view name = entries.Name(i);
        std::string file;
        file.reserve(entries.prefix.size() + name.size());
        file.append(entries.prefix).append(name);
        Submit(std::move(file), entries.folder.Get(), entries.prefix.size(), true, practice);
    }

    void Submit(std::string path, int folder, size_t nameAt, bool inFolder, bool practice = false) {
        if (m_stopped)
            return;
        if (ProgressMode() && !m_progress.Wants(path))
            return; // another pupil's: not even read
        Job& job = m_jobs[m_pool.NextSlot()];
        job = Job{};
        job.path = std::move(path);
        job.folder = folder;
        job.nameAt = nameAt;
        job.inFolder = inFolder;
        job.practice = practice;
        m_pool.Submit();
    }

    // Every file given so far is read and its output and complaints gone out.
    void Flush() { m_pool.Drain(); }

    static ResultsLogRead ReadLog(const Job& job) {
        return job.folder >= 0 ? ReadResultsLog(job.folder, job.path.c_str() + job.nameAt, job.path)
                               : ReadResultsLog(job.path);
    }

    // On any thread: touches nothing but the job.
    void Work(Job& job) const {
        if (job.block != kNoBlock)
            AppendFactBlock(*m_formatting, m_blocks[job.block], job.block == 0,
                            m_options.fluentSeconds, job.chunk);
        else if (m_options.mode == Mode::HallOfFame)
            HallOfFame(job);
        else if (ProgressMode())
            Prepare(job);
        else
            Log(job);
    }

    void Emit(Job& job) {
        if (job.block != kNoBlock) {
            Write(job.chunk);
            return;
        }
        if (ProgressMode()) {
            m_progress.Add(job.path, job.prepared, job.log.records);
            // Named as they come, like the other modes' complaints.
            const auto& failures = m_progress.Failures();
            for (; m_failuresNamed < failures.size(); ++m_failuresNamed)
                Complain(failures[m_failuresNamed].path, failures[m_failuresNamed].why);
            return;
        }
        if (job.before)
            Complain(job.path, *job.before);
        if (!job.chunk.empty())
            Write(job.chunk);
        if (job.after)
            Complain(job.path, *job.after);
    }

    // The log and its drill's summary, made here so that the calling thread only files them.
    void Prepare(Job& job) const {
        job.log = ReadLog(job);
        job.prepared = m_progress.Prepare(job.path, job.log, job.inFolder, job.practice);
    }

    void Log(Job& job) const {
        job.log = ReadLog(job);
        const ResultsLogRead& log = job.log;
        // In a folder, a file of another kind is passed over, unless it is named as a log: then
        // it was meant as one (an empty log is what a crash leaves), and is named, as the
        // progress modes name it.
        if (std::optional<std::string> why = WhyNoAnswers(log, job.path)) {
            if (!(job.inFolder && log.status == ResultsLogRead::Status::NotALog &&
                  !IsResultsLogName(job.path.c_str() + job.nameAt)))
                job.before = std::move(why);
            return;
        }
        if (m_options.mode == Mode::Csv) {
            AppendCsvRows(job.path, log, job.chunk);
        } else {
            Header(job.path, job.chunk);
            AppendReport(log, job.chunk);
        }
    }

    void HallOfFame(Job& job) const {
        const std::string& path = job.path;
        const TopTenResult list = job.folder >= 0
                                      ? ReadTopTenFile(job.folder, path.c_str() + job.nameAt, path)
                                      : ReadTopTenFile(path);
        if (list.error) {
            job.before = WithFileName(*list.error, path);
            return;
        }
        const bool otherKind =
            list.formatError && list.formatError->cause == CArchiveException::genericException;
        if (otherKind) {
            // As for a log: named unless a file of another name in a folder.
            if (!job.inFolder || IsHallOfFameName(path.c_str() + job.nameAt))
                job.before = "no hall of fame file";
            return;
        }
        Header(path, job.chunk);
        AppendHallOfFame(list, job.chunk);
        // What was read before the damage is what the dialog shows; the damage is reported.
        if (list.formatError)
            job.after = WithFileName(*list.formatError, path);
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
    size_t m_failuresNamed = 0; // of m_progress's failures
    // Files are read on a few threads, this many at most ahead of the output: enough to keep
    // the threads busy, few enough that a failed output soon stops the reading.
    static constexpr size_t kAhead = 256;
    const Progress* m_formatting = nullptr; // what --facts shows, once read
    std::vector<FactBlock> m_blocks;
    std::vector<Job> m_jobs = std::vector<Job>(kAhead);
    // One pool for the whole run: the files' outputs and complaints go out in their order.
    OrderedPool m_pool{ReadingThreads(), kAhead, [this](size_t slot) { Work(m_jobs[slot]); },
                       [this](size_t slot) {
                           Emit(m_jobs[slot]);
                           return !m_stopped;
                       }};
};

// --facts and --class count fluent facts against FluentSeconds, as the drill's practice does;
// a value the settings refuse is named, and the default used. True when it was refused.
bool ReadFluencyBar(ReviewOptions& options, std::ostream& err) {
    if (options.mode != Mode::Facts && options.mode != Mode::Class)
        return false;
    const DecimalSetting bar = SettingDecimal(settings::kFluentSeconds);
    options.fluentSeconds = bar.value;
    if (bar.unknown.empty())
        return false;
    const Setting& entry = settings::kFluentSeconds;
    err << "pelmora-review: " << entry.name << '=' << EscapeControls(bar.unknown) << " in "
        << EscapeControls(bar.file) << " is not a number from " << BarText(entry.least / 1000.0)
        << " to " << BarText(entry.most / 1000.0) << ": " << BarText(bar.value)
        << " seconds are used\n";
    return true;
}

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
    const bool barRefused = ReadFluencyBar(options, err);
    const int status = Review(options, out, err).Run();
    return (refused || barRefused) && status == 0 ? 1 : status;
}

} // namespace pelmora
