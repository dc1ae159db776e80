#include "tools/Review.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <ostream>
#include <string_view>
#include <sys/stat.h>
#include <utility>

#include "drill/Problems.h"
#include "halloffame/TopTen.h"
#include "results/Location.h"
#include "results/ResultsLog.h"
#include "review/Analysis.h"
#include "review/Progress.h"
#include "tools/ClassReport.h"
#include "tools/Escape.h"

namespace pelmora {

namespace {

using Mode = ReviewOptions::Mode;

constexpr const char* kUsage =
    "usage: pelmora-review [--csv | --hall-of-fame] [--] [PATH...]\n"
    "       pelmora-review --progress [--csv] [--name NAME] [--operation A|M|S|D] [--] [PATH...]\n"
    "       pelmora-review --facts [--name NAME] [--operation A|M|S|D] [--] [PATH...]\n"
    "       pelmora-review --class [--csv] [--name NAME] [--operation A|M|S|D] [--] [PATH...]\n"
    "       pelmora-review --where | --help\n";

constexpr const char* kHelp =
    "Reads Pelmora's files without changing them.\n"
    "\n"
    "  pelmora-review PATH...\n"
    "      For each results log: the wrong answers, the answers more than two standard\n"
    "      deviations slower than the mean, the mean and the standard deviation, as the\n"
    "      saved-results browser shows them. With several paths or a folder, each block\n"
    "      starts with its file's path.\n"
    "  pelmora-review --csv PATH...\n"
    "      One CSV row per problem asked: file, operation, problem, expected, response_ms,\n"
    "      wrong_answer (empty when right), order (problems left when it was drawn), z_score,\n"
    "      date and name (from the log's file name).\n"
    "  pelmora-review --hall-of-fame PATH...\n"
    "      The entries of a hall of fame file, one \"name = seconds\" line each, in rank order.\n"
    "  pelmora-review --progress PATH...\n"
    "      One line per drill in date order: date, name, operation, tables, problems asked,\n"
    "      wrong answers, mean seconds per problem and the score (seconds, with 15 s per\n"
    "      wrong answer, on the sum of the answer times: a log holds no elapsed time).\n"
    "      With --csv: date,name,operation,tables,asked,wrong,mean_seconds,score_ms.\n"
    "  pelmora-review --facts PATH...\n"
    "      For each pupil and operation, a 10 x 10 grid (rows the table, columns the other\n"
    "      number) of the median seconds of the right answers, * where an answer was wrong,\n"
    "      then the slowest facts with their counts, best time and trend (the median of the\n"
    "      last three right answers against the one of those before). Each fact's median\n"
    "      and trend are taken over its latest 100 answers.\n"
    "  pelmora-review --class PATH...\n"
    "      For each operation, one line per pupil: drills, the date of the last one, its\n"
    "      mean seconds per problem and their trend against the earlier drills' median (a\n"
    "      tenth faster or slower), the share of wrong answers, and for each table the\n"
    "      median seconds of its right answers with *N for N wrong answers (. not asked).\n"
    "      With --csv: one row per pupil and operation, the header naming the fields.\n"
    "  --name NAME, --operation A|M|S|D\n"
    "      With --progress, --facts and --class: only that pupil (as the file names spell it; may "
    "be\n"
    "      given more than once) or that operation.\n"
    "\n"
    "The date, time and name of a drill come from its log's file name, as the drill names\n"
    "it (\"YYYYMMDD HHMMSS M name\"); --progress, --facts and --class name a log called\n"
    "otherwise.\n"
    "\n"
    "Options may stand anywhere before \"--\"; every argument after it is a path. A folder\n"
    "stands for the files in it that are results logs (hall of fame files with\n"
    "--hall-of-fame), in name order, so logs come in date order; other files, hidden files\n"
    "and subfolders in it are passed over.\n"
    "\n"
    "Control characters, bidirectional controls and bytes that are not UTF-8 in names and\n"
    "paths are printed escaped, as \\x1b or \\u202e, and a backslash as \\\\. In CSV, a text\n"
    "field that starts with =, +, -, @, a tab or a carriage return is prefixed with '.\n"
    "\n"
    "A file that cannot be read, is not of the kind asked for, is damaged or holds no\n"
    "answers is named on standard error and makes the exit status 1. Bad arguments give the\n"
    "exit status 2.\n"
    "\n"
    "Without a PATH, the results folder is read: the one pelmora writes to, which\n"
    "pelmora-review --where prints. It is the environment variable PELMORA_RESULTS, else\n"
    "ResultsFolder in [Settings] of ~/.config/Korvane Software/Pelmora.conf (or of\n"
    "/etc/xdg/Korvane Software/Pelmora.conf), else results/ beside the program where it can\n"
    "be written, else ~/.local/share/Korvane Software/Pelmora/results.\n";

constexpr const char* kCsvHeader =
    "file,operation,problem,expected,response_ms,wrong_answer,order,z_score,date,name\n";
constexpr const char* kProgressCsvHeader =
    "date,name,operation,tables,asked,wrong,mean_seconds,score_ms\n";

// --- Arguments ---

// Chooses the mode; two different modes cannot be combined.
std::string SetMode(ReviewOptions& o, Mode mode, std::string_view option) {
    // --csv is also the CSV form of --progress and --class, in either order.
    const auto withCsv = [](Mode m) { return m == Mode::Progress || m == Mode::Class; };
    if ((withCsv(o.mode) && mode == Mode::Csv) || (o.mode == Mode::Csv && withCsv(mode))) {
        if (withCsv(mode)) {
            o.mode = mode;
            o.modeOption = option;
        }
        o.csv = true;
        return {};
    }
    if (!o.modeOption.empty() && o.mode != mode)
        return o.modeOption + " and " + std::string(option) + " cannot be combined";
    o.mode = mode;
    o.modeOption = option;
    return {};
}

struct OptionSpec {
    std::string_view name;
    bool takesValue; // given as "--name VALUE" or "--name=VALUE"
    // Applies the option; returns why it cannot be, or an empty text.
    std::string (*apply)(ReviewOptions& options, const std::string& value);
};

constexpr OptionSpec kOptions[] = {
    {"--help", false,
     [](ReviewOptions& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"--where", false,
     [](ReviewOptions& o, const std::string&) {
         o.where = true;
         return std::string();
     }},
    {"--csv", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Csv, "--csv"); }},
    {"--hall-of-fame", false,
     [](ReviewOptions& o, const std::string&) {
         return SetMode(o, Mode::HallOfFame, "--hall-of-fame");
     }},
    {"--progress", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Progress, "--progress"); }},
    {"--facts", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Facts, "--facts"); }},
    {"--class", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Class, "--class"); }},
    {"--name", true,
     [](ReviewOptions& o, const std::string& value) {
         o.names.push_back(value);
         return std::string();
     }},
    {"--operation", true,
     [](ReviewOptions& o, const std::string& value) {
         if (value.size() != 1 || !OperationOfLetter(value[0]))
             return "--operation takes A, M, S or D, not " + EscapeControls(value);
         o.operations += value;
         return std::string();
     }},
};

// The filters go with the progress modes only.
std::string CheckFilters(const ReviewOptions& o) {
    if (o.mode == Mode::Progress || o.mode == Mode::Facts || o.mode == Mode::Class)
        return {};
    if (!o.names.empty())
        return "--name goes with --progress, --facts or --class";
    if (!o.operations.empty())
        return "--operation goes with --progress, --facts or --class";
    return {};
}

// --- Output ---

std::string WithFileName(ErrorReport report, const std::string& path) {
    if (report.fileName.empty())
        report.fileName = path;
    return report.Text();
}

void AppendReport(const ResultsLogRead& log, std::string& out) {
    const Analysis a = AnalyzeTimes(log.records);
    ReviewLists lists = FillLists(log.records, a, log.operation);
    SortAsListShows(lists.wrong);
    SortAsListShows(lists.slow);
    out += "These were wrong...\n";
    for (const auto& line : lists.wrong)
        out += line + '\n';
    out += "These were slow...\n";
    for (const auto& line : lists.slow)
        out += line + '\n';
    out += "Average Speed (seconds) per Problem: " + a.average + '\n';
    out += "Standard Deviation (seconds) " + a.stdDev + '\n';
}

// Row fields are made with to_chars: a CSV run formats ten million numbers, and snprintf's
// format parsing took most of its time. "%.3f" and to_chars' fixed form round alike.
void AppendInt(std::string& out, long long n) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, n).ptr);
}

void AppendCsv(const std::string& path, const ResultsLogRead& log, std::string& out) {
    const Analysis a = AnalyzeTimes(log.records);
    const std::string file = CsvTextField(path);
    const char letter = OperationLetter(log.operation);
    // The date and name that the drill put in the file name, for scripts that group by them.
    std::string tail = ",";
    if (const std::optional<LogName> name = ParseLogName(path))
        tail += StampText(name->stamp) + ',' + CsvTextField(name->name);
    else
        tail += ',';
    tail += '\n';
    for (size_t p = 0; p < log.records.size(); ++p) {
        const CAnswerInfo& r = log.records[p];
        if (r.m_dwTime == 0)
            continue;
        const ProblemDescription d = DescribeProblem(static_cast<int32_t>(p), log.operation);
        out += file;
        out += ',';
        out += letter;
        out += ',';
        AppendInt(out, d.first);
        out += ' ';
        out += d.operatorText;
        out += ',';
        AppendInt(out, d.expected);
        out += ',';
        AppendInt(out, r.m_dwTime - 1);
        out += ',';
        if (r.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            AppendInt(out, r.m_nWrong);
        out += ',';
        AppendInt(out, r.m_nOrder);
        out += ',';
        if (const double z = ZScore(r, a); std::isfinite(z)) {
            char text[32];
            out.append(text,
                       std::to_chars(text, text + sizeof text, z, std::chars_format::fixed, 3).ptr);
        }
        out += tail;
    }
}

// Characters, not bytes, so that names with accents line up.
size_t Width(const std::string& utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(std::string text, size_t width) {
    const size_t w = Width(text);
    return w < width ? text.append(width - w, ' ') : text;
}

std::string Fixed3(double value) {
    if (!std::isfinite(value))
        return FormatFixed(value);
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Hands what has been made to the stream every 64 KiB: 100,000 drills make megabytes of lines.
void Spill(std::string& out, std::ostream& stream) {
    if (out.size() < 65536)
        return;
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
}

void AppendProgress(const Progress& p, bool csv, std::string& out, std::ostream& stream) {
    if (csv) {
        out += kProgressCsvHeader;
        for (const DrillSummary& d : p.drills) {
            out += StampText(d.stamp) + ',' + CsvTextField(p.pupils[d.pupil]) + ',' +
                   OperationLetter(d.operation) + ',' + CsvTextField(TablesText(d.tables)) + ',' +
                   std::to_string(d.asked) + ',' + std::to_string(d.wrong) + ',' +
                   FormatFixed(d.mean) + ',' + std::to_string(d.Score()) + '\n';
            Spill(out, stream);
        }
        return;
    }
    std::vector<std::string> names(p.pupils.size());
    size_t nameWidth = 4, tablesWidth = 6;
    for (size_t i = 0; i < p.pupils.size(); ++i)
        names[i] = EscapeControls(p.pupils[i]);
    for (const DrillSummary& d : p.drills) {
        nameWidth = std::max(nameWidth, Width(names[d.pupil]));
        tablesWidth = std::max(tablesWidth, TablesText(d.tables).size());
    }
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%6s%6s%8s%10s\n", "asked", "wrong", "mean s",
                  "score s");
    out += Padded("date", 21) + Padded("name", nameWidth + 2) + "op  " +
           Padded("tables", tablesWidth) + numbers;
    for (const DrillSummary& d : p.drills) {
        std::snprintf(numbers, sizeof numbers, "%6d%6d%8s%10s\n", d.asked, d.wrong,
                      Fixed3(d.mean).c_str(), Fixed3(d.Score() / 1000.0).c_str());
        out += StampText(d.stamp) + "  " + Padded(names[d.pupil], nameWidth + 2) +
               OperationLetter(d.operation) + "   " + Padded(TablesText(d.tables), tablesWidth) +
               numbers;
        Spill(out, stream);
    }
}

void AppendFacts(const Progress& p, std::string& out) {
    bool first = true;
    for (const auto& [key, facts] : p.facts) {
        const auto [pupil, op] = key;
        std::vector<const DrillSummary*> drills;
        for (const DrillSummary& d : p.drills)
            if (d.pupil == pupil && d.operation == op)
                drills.push_back(&d);
        if (drills.empty())
            continue;
        if (!std::exchange(first, false))
            out += '\n';
        out += EscapeControls(p.pupils[pupil]) + ", " + std::string(Operation(op).noun) + ": " +
               std::to_string(drills.size()) + (drills.size() == 1 ? " drill, " : " drills, ") +
               StampText(drills.front()->stamp).substr(0, 10) + " to " +
               StampText(drills.back()->stamp).substr(0, 10) + '\n';
        out += "Median seconds of the right answers; * answered wrongly at least once; . not "
               "asked\n";
        out += FactGridText(facts, op);
    }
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
        if (ReadsProgress()) {
            // Every log is needed before the first line: they are shown in date order.
            const Progress progress = std::move(m_progress).Finish();
            std::string text;
            std::vector<std::string> missing;
            if (m_options.mode == Mode::Progress)
                AppendProgress(progress, m_options.csv, text, m_out);
            else if (m_options.mode == Mode::Class)
                missing = AppendClass(progress, m_options.names, m_options.operations,
                                      m_options.csv, text);
            else
                AppendFacts(progress, text);
            m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
            for (const std::string& why : missing)
                Complain("pelmora-review", why);
        }
        m_out.flush();
        return m_status;
    }

private:
    bool ReadsProgress() const {
        return m_options.mode == Mode::Progress || m_options.mode == Mode::Facts ||
               m_options.mode == Mode::Class;
    }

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
        else if (ReadsProgress())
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
        const std::string& ops = m_options.operations;
        if (!ops.empty() && ops.find(OperationLetter(log.operation)) == std::string::npos)
            return;
        m_progress.Add(*name, log.operation, log.records);
    }

    void Log(const std::string& path, bool inFolder) {
        const ResultsLogRead log = ReadResultsLog(path);
        if (!Readable(path, log, inFolder))
            return;
        std::string chunk;
        if (m_options.mode == Mode::Csv) {
            AppendCsv(path, log, chunk);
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
        for (const TopTenEntry& e : list.entries)
            chunk += EscapeControls(TopTenLine(e)) + '\n';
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

ReviewArgs ParseReviewArgs(const std::vector<std::string>& args) {
    ReviewArgs parsed;
    bool options = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!options || a.size() < 2 || a[0] != '-') {
            parsed.options.paths.push_back(a);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        const size_t equals = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, equals);
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const OptionSpec& s) { return s.name == name; });
        if (option == std::end(kOptions)) {
            parsed.error = "unknown option " + EscapeControls(a);
            return parsed;
        }
        std::string value;
        if (option->takesValue) {
            if (equals != std::string::npos) {
                value = a.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                parsed.error = "option " + std::string(name) + " needs a value";
                return parsed;
            }
        } else if (equals != std::string::npos) {
            parsed.error = "option " + std::string(name) + " takes no value";
            return parsed;
        }
        if (std::string why = option->apply(parsed.options, value); !why.empty()) {
            parsed.error = std::move(why);
            return parsed;
        }
    }
    parsed.error = CheckFilters(parsed.options);
    return parsed;
}

int RunReview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReviewArgs parsed = ParseReviewArgs(args);
    if (!parsed.error.empty()) {
        err << "pelmora-review: " << parsed.error << '\n' << kUsage;
        return 2;
    }
    if (parsed.options.help) {
        out << kUsage << '\n' << kHelp;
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
