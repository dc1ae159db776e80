#include "review/Progress.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <thread>
#include <tuple>

#include "drill/Problems.h"
#include "review/Analysis.h"

namespace pelmora {

namespace {

bool Digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view s) {
    int n = 0;
    for (const char c : s)
        n = n * 10 + (c - '0');
    return n;
}

double Median(std::vector<double>& values) {
    if (values.empty())
        return std::nan("");
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    const double upper = values[mid];
    if (values.size() % 2)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + mid);
    return (lower + upper) / 2;
}

} // namespace

std::optional<LogName> ParseLogName(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // "YYYYMMDD HHMMSS L " and at least one character of the pupil's name.
    if (name.size() < 19 || name[8] != ' ' || name[15] != ' ' || name[17] != ' ')
        return std::nullopt;
    const std::string_view date = name.substr(0, 8), time = name.substr(9, 6);
    if (!Digits(date) || !Digits(time))
        return std::nullopt;
    const int month = Number(date.substr(4, 2)), day = Number(date.substr(6, 2));
    const int hour = Number(time.substr(0, 2)), minute = Number(time.substr(2, 2)),
              second = Number(time.substr(4, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const char letter = name[16];
    if (!OperationOfLetter(letter))
        return std::nullopt;
    LogName log;
    log.stamp = static_cast<int64_t>(Number(date)) * 1000000 + Number(time);
    log.letter = letter;
    log.name = std::string(name.substr(18));
    return log;
}

std::string StampText(int64_t stamp) {
    const auto date = static_cast<int>(stamp / 1000000), time = static_cast<int>(stamp % 1000000);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date / 10000,
                  date / 100 % 100, date % 100, time / 10000, time / 100 % 100, time % 100);
    return text;
}

double MedianSeconds(std::vector<uint32_t>& ms) {
    if (ms.empty())
        return std::nan("");
    const size_t mid = ms.size() / 2;
    std::nth_element(ms.begin(), ms.begin() + mid, ms.end());
    const double upper = ms[mid];
    if (ms.size() % 2)
        return upper / 1000.0;
    const double lower = *std::max_element(ms.begin(), ms.begin() + mid);
    return (lower + upper) / 2 / 1000.0;
}

double FactStats::Median() const {
    std::vector<uint32_t> ms;
    ms.reserve(latest.size());
    for (const FactAnswer& a : latest)
        if (!a.wrong)
            ms.push_back(a.ms);
    return MedianSeconds(ms);
}

FactStats::Trend FactStats::GetTrend() const {
    std::vector<uint32_t> ms;
    ms.reserve(latest.size());
    for (const FactAnswer& a : latest)
        if (!a.wrong)
            ms.push_back(a.ms);
    if (ms.size() < 4)
        return {std::nan(""), std::nan("")};
    std::vector<uint32_t> recent(ms.end() - 3, ms.end());
    ms.resize(ms.size() - 3);
    return {MedianSeconds(recent), MedianSeconds(ms)};
}

int FactStats::TrendDirection() const {
    const Trend t = GetTrend();
    if (t.recent < t.earlier * 0.9)
        return -1;
    if (t.recent > t.earlier * 1.1)
        return 1;
    return 0;
}

std::optional<uint32_t> Progress::Pupil(const std::string& name) const {
    const auto it = std::lower_bound(pupils.begin(), pupils.end(), name);
    if (it == pupils.end() || *it != name)
        return std::nullopt;
    return static_cast<uint32_t>(it - pupils.begin());
}

const FactMap* Progress::Facts(uint32_t pupil, int32_t operation) const {
    const auto it = facts.find({pupil, operation});
    return it == facts.end() ? nullptr : &it->second;
}

double Progress::PupilMedian(uint32_t pupil, int32_t operation) const {
    std::vector<double> medians;
    if (const FactMap* map = Facts(pupil, operation)) {
        for (const FactStats& fact : *map)
            if (const double m = fact.Median(); !std::isnan(m))
                medians.push_back(m);
    }
    return Median(medians);
}

size_t Progress::DrillCount(uint32_t pupil, int32_t operation) const {
    return static_cast<size_t>(std::count_if(drills.begin(), drills.end(), [&](const auto& d) {
        return d.pupil == pupil && d.operation == operation;
    }));
}

uint32_t ProgressBuilder::PupilIndex(const std::string& name) {
    const auto [it, added] =
        m_pupilIndex.try_emplace(name, static_cast<uint32_t>(m_progress.pupils.size()));
    if (added)
        m_progress.pupils.push_back(name);
    return it->second;
}

void ProgressBuilder::Fail(const std::string& path, const std::string& why) {
    m_progress.failures.push_back({path, why});
}

void ProgressBuilder::Add(const std::string& path) {
    if (!ParseLogName(path)) {
        Fail(path, "not named as a results log (YYYYMMDD HHMMSS letter name)");
        return;
    }
    Add(path, ReadResultsLog(path));
}

void ProgressBuilder::Add(const std::string& path, const ResultsLogRead& log) {
    const std::optional<LogName> name = ParseLogName(path);
    if (!name) {
        Fail(path, "not named as a results log (YYYYMMDD HHMMSS letter name)");
        return;
    }
    using Status = ResultsLogRead::Status;
    switch (log.status) {
    case Status::Log:
        Add(*name, log.operation, log.records);
        return;
    case Status::NoRecords:
        Fail(path, "holds no answers");
        return;
    case Status::NotALog:
        Fail(path, "no results log");
        return;
    case Status::CannotOpen:
    case Status::Damaged:
        Fail(path, log.error ? log.error->Text() : "cannot be read");
        return;
    }
}

void ProgressBuilder::Keep(FactStats& fact, FactAnswer answer, int64_t stamp) {
    constexpr size_t kKept = FactStats::kKeptAnswers;
    auto& latest = fact.latest;
    const auto stampOf = [&](const FactAnswer& a) { return m_progress.drills[a.drill].stamp; };
    // Once full, the latest answers are a ring starting at fact.oldest, so that the common
    // case, a log newer than all before it, replaces the oldest without moving the others.
    if (latest.size() == kKept) {
        if (stampOf(latest[(fact.oldest + kKept - 1) % kKept]) <= stamp) {
            latest[fact.oldest] = answer;
            fact.oldest = static_cast<uint32_t>((fact.oldest + 1) % kKept);
            return;
        }
        std::rotate(latest.begin(), latest.begin() + fact.oldest, latest.end());
        fact.oldest = 0;
    }
    // In date order; answers of the same date stay in the order added.
    auto at = latest.end();
    while (at != latest.begin() && stampOf(*std::prev(at)) > stamp)
        --at;
    if (latest.size() == kKept) {
        if (at == latest.begin())
            return; // older than everything kept
        latest.erase(latest.begin());
        --at;
    }
    latest.insert(at, answer);
}

void ProgressBuilder::Add(const LogName& name, int32_t operation, const AnswerRecords& records) {
    DrillSummary drill;
    drill.stamp = name.stamp;
    drill.pupil = PupilIndex(name.name);
    drill.operation = static_cast<int8_t>(operation);
    drill.added = static_cast<uint32_t>(m_progress.drills.size());
    const Analysis analysis = AnalyzeTimes(records);
    drill.mean = analysis.mean;
    drill.sd = analysis.sd;
    const auto index = static_cast<uint32_t>(m_progress.drills.size());
    FactMap& facts = m_progress.facts[{drill.pupil, operation}];
    for (size_t p = 0; p < records.size(); ++p) {
        const CAnswerInfo& r = records[p];
        if (r.m_dwTime == 0)
            continue;
        const bool wrong = r.m_nWrong != CAnswerInfo::kNoWrongAnswer;
        const uint32_t ms = r.m_dwTime - 1;
        drill.tables |= static_cast<uint16_t>(1u << (p / 10));
        ++drill.asked;
        drill.wrong += wrong;
        drill.totalMs += ms;

        FactStats& fact = facts[p];
        ++fact.asked;
        fact.wrong += wrong;
        if (!wrong && (fact.bestMs == 0 || ms < fact.bestMs))
            fact.bestMs = ms;
        fact.lastStamp = std::max(fact.lastStamp, name.stamp);
        Keep(fact, FactAnswer{ms, index, wrong}, name.stamp);
    }
    m_progress.drills.push_back(drill);
}

Progress ProgressBuilder::Finish() && {
    Progress& p = m_progress;
    // Pupils in name order.
    std::vector<uint32_t> byName(p.pupils.size());
    std::iota(byName.begin(), byName.end(), 0u);
    std::sort(byName.begin(), byName.end(),
              [&](uint32_t a, uint32_t b) { return p.pupils[a] < p.pupils[b]; });
    std::vector<uint32_t> pupilTo(p.pupils.size());
    std::vector<std::string> pupils(p.pupils.size());
    for (uint32_t i = 0; i < byName.size(); ++i) {
        pupilTo[byName[i]] = i;
        pupils[i] = std::move(p.pupils[byName[i]]);
    }
    p.pupils = std::move(pupils);
    for (DrillSummary& d : p.drills)
        d.pupil = pupilTo[d.pupil];
    std::map<std::pair<uint32_t, int32_t>, FactMap> facts;
    for (auto& [key, map] : p.facts)
        facts.emplace(std::pair{pupilTo[key.first], key.second}, std::move(map));
    p.facts = std::move(facts);

    // Drills in date order, sorted in place (no second copy of 100,000 summaries), and the
    // facts' answers pointing at them where they now stand.
    std::sort(p.drills.begin(), p.drills.end(), [](const DrillSummary& x, const DrillSummary& y) {
        return std::tie(x.stamp, x.pupil, x.operation, x.added) <
               std::tie(y.stamp, y.pupil, y.operation, y.added);
    });
    std::vector<uint32_t> drillTo(p.drills.size());
    for (uint32_t i = 0; i < p.drills.size(); ++i)
        drillTo[p.drills[i].added] = i;
    for (auto& [key, map] : p.facts)
        for (FactStats& fact : map) {
            std::rotate(fact.latest.begin(), fact.latest.begin() + fact.oldest, fact.latest.end());
            fact.oldest = 0;
            for (FactAnswer& a : fact.latest)
                a.drill = drillTo[a.drill];
        }
    m_pupilIndex.clear();
    return std::move(m_progress);
}

namespace {

// Reading the files is nearly all the work, and the kernel opens, locks and reads files in
// parallel; a bounded batch keeps the memory flat however many logs a folder holds.
class BatchReader {
public:
    explicit BatchReader(ProgressBuilder& builder) : m_builder(builder) {}
    ~BatchReader() { Flush(); }

    void Push(std::string path) {
        m_paths.push_back(std::move(path));
        if (m_paths.size() == kBatch)
            Flush();
    }

    void Flush() {
        std::vector<ResultsLogRead> reads(m_paths.size());
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i; (i = next++) < m_paths.size();) {
                try {
                    reads[i] = ReadResultsLog(m_paths[i]);
                } catch (...) {
                    reads[i] = {}; // cannot be read, and says so below
                }
            }
        };
        const size_t threads = std::min<size_t>(
            std::clamp(std::thread::hardware_concurrency(), 1u, 8u), (m_paths.size() + 63) / 64);
        std::vector<std::thread> pool;
        for (size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& t : pool)
            t.join();
        for (size_t i = 0; i < m_paths.size(); ++i)
            m_builder.Add(m_paths[i], reads[i]);
        m_paths.clear();
    }

private:
    static constexpr size_t kBatch = 1024;
    ProgressBuilder& m_builder;
    std::vector<std::string> m_paths;
};

} // namespace

Progress ReadProgress(const std::vector<std::string>& paths) {
    ProgressBuilder builder;
    {
        BatchReader reader(builder);
        for (const std::string& path : paths) {
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) {
                // In date order, which keeps each fact's latest answers a matter of appending;
                // the names are held packed, not as 100,000 strings.
                std::string names;
                std::vector<std::pair<int64_t, uint32_t>> order; // stamp, offset in names
                for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end;
                     it.increment(ec)) {
                    const std::string name = it->path().filename().string();
                    if (const std::optional<LogName> log = ParseLogName(name)) {
                        order.emplace_back(log->stamp, static_cast<uint32_t>(names.size()));
                        names += name;
                        names += '\0';
                    }
                }
                std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
                    return a.first != b.first
                               ? a.first < b.first
                               : std::strcmp(names.data() + a.second, names.data() + b.second) < 0;
                });
                const std::string prefix = path.back() == '/' ? path : path + '/';
                for (const auto& [stamp, offset] : order)
                    reader.Push(prefix + (names.data() + offset));
                if (ec) {
                    reader.Flush();
                    builder.Fail(path, ec.message());
                }
            } else if (ParseLogName(path)) {
                reader.Push(path);
            } else {
                reader.Flush(); // failures stay in the order given
                builder.Add(path);
            }
        }
    }
    return std::move(builder).Finish();
}

std::string TablesText(uint16_t tables) {
    std::string text;
    for (int t = 1; t <= 10;) {
        if (!(tables & (1u << (t - 1)))) {
            ++t;
            continue;
        }
        int last = t;
        while (last < 10 && (tables & (1u << last)))
            ++last;
        if (!text.empty())
            text += ',';
        text += std::to_string(t);
        if (last > t) {
            text += last == t + 1 ? ',' : '-';
            text += std::to_string(last);
        }
        t = last + 1;
    }
    return text;
}

std::string FactText(int32_t p, int32_t operation) {
    const ProblemDescription d = DescribeProblem(p, operation);
    return NumberText(d.first) + ' ' + d.operatorText + " = " + NumberText(d.expected);
}

std::string SecondsText(double seconds) {
    if (std::isnan(seconds))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string FactHistoryText(const Progress& progress, const FactStats& fact, int32_t p,
                            int32_t operation, size_t answers) {
    std::string text = FactText(p, operation);
    if (fact.asked == 0)
        return text + "\nnot asked yet";
    text += "\nasked " + std::to_string(fact.asked) + (fact.asked == 1 ? " time, " : " times, ") +
            std::to_string(fact.wrong) + " wrong";
    // Without a right answer there is no time to give a unit to.
    const double median = fact.Median();
    text += "\nmedian " + (std::isnan(median) ? std::string("-") : SecondsText(median) + " s") +
            ", best " + (fact.bestMs ? SecondsText(fact.bestMs / 1000.0) + " s" : std::string("-"));
    if (const FactStats::Trend t = fact.GetTrend(); !std::isnan(t.recent)) {
        static constexpr const char* kWords[] = {": faster", "", ": slower"};
        text += "\nlast three " + SecondsText(t.recent) + " s against " + SecondsText(t.earlier) +
                " s before" + kWords[fact.TrendDirection() + 1];
    }
    const size_t from = fact.latest.size() > answers ? fact.latest.size() - answers : 0;
    for (size_t i = from; i < fact.latest.size(); ++i) {
        const FactAnswer& a = fact.latest[i];
        const std::string date = StampText(progress.drills[a.drill].stamp).substr(0, 16);
        text += "\n" + date + "  " + SecondsText(a.ms / 1000.0) + " s" + (a.wrong ? "  wrong" : "");
    }
    return text;
}

std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest) {
    std::string out = std::string(Operation(operation).sign) + "  ";
    char cell[32];
    for (int b = 1; b <= 10; ++b) {
        std::snprintf(cell, sizeof cell, "%5d ", b);
        out += cell;
    }
    out.pop_back();
    out += '\n';
    for (int a = 1; a <= 10; ++a) {
        std::snprintf(cell, sizeof cell, "%2d ", a);
        out += cell;
        for (int b = 1; b <= 10; ++b) {
            const FactStats& f = facts[(a - 1) * 10 + (b - 1)];
            std::string text = f.asked ? SecondsText(f.Median()) : ".";
            std::snprintf(cell, sizeof cell, "%5s%c", text.c_str(), f.wrong ? '*' : ' ');
            out += cell;
        }
        // No blanks at the line's end.
        out.erase(out.find_last_not_of(' ') + 1);
        out += '\n';
    }
    std::vector<int32_t> order;
    for (int32_t p = 0; p < kProblemCount; ++p)
        if (!std::isnan(facts[p].Median()))
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t x, int32_t y) { return facts[x].Median() > facts[y].Median(); });
    if (order.size() > slowest)
        order.resize(slowest);
    if (!order.empty())
        out += "Slowest:\n";
    for (const int32_t p : order) {
        const FactStats& f = facts[p];
        const FactStats::Trend t = f.GetTrend();
        std::string fact = FactText(p, operation);
        // Padded by characters, not bytes: the division sign takes two.
        const auto width = static_cast<size_t>(
            std::count_if(fact.begin(), fact.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        fact.append(width < 15 ? 15 - width : 1, ' ');
        out += "  " + fact + SecondsText(f.Median()) + " s, asked " + std::to_string(f.asked) +
               ", wrong " + std::to_string(f.wrong) + ", best " + SecondsText(f.bestMs / 1000.0) +
               " s";
        if (!std::isnan(t.recent)) {
            static constexpr const char* kWords[] = {" (faster)", "", " (slower)"};
            out += ", last three " + SecondsText(t.recent) + " s against " +
                   SecondsText(t.earlier) + " s before" + kWords[f.TrendDirection() + 1];
        }
        out += '\n';
    }
    return out;
}

} // namespace pelmora
