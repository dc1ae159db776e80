#include "review/ProgressBuilder.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "review/Analysis.h"

namespace pelmora {

namespace {

template <typename T> bool Keeps(const std::vector<T>& kept, const T& value) {
    return kept.empty() || std::find(kept.begin(), kept.end(), value) != kept.end();
}

// The top bit marks an index already turned.
constexpr uint32_t kMoved = 1u << 31;

// A permutation (from[i]: where the i-th comes from) turned into its inverse (where each goes),
// cycle by cycle in its own place.
void InvertInPlace(std::vector<uint32_t>& from) {
    for (uint32_t i = 0; i < from.size(); ++i) {
        if (from[i] & kMoved)
            continue;
        uint32_t before = i, at = from[i];
        while (at != i) {
            const uint32_t next = from[at];
            from[at] = before | kMoved;
            before = at;
            at = next;
        }
        from[i] = before | kMoved;
    }
    for (uint32_t& to : from)
        to &= ~kMoved;
}

// A drill's summary, all but its pupil.
DrillSummary Summarize(int64_t stamp, int32_t operation, const AnswerRecords& records,
                       bool practice) {
    DrillSummary drill;
    drill.practice = practice;
    drill.stamp = stamp;
    drill.operation = static_cast<uint16_t>(operation);
    drill.mean = AnalyzeTimes(records).mean;
    uint64_t totalMs = 0;
    uint16_t asked = 0, wrong = 0, tables = 0;
    for (size_t p = 0; p < records.size(); ++p) {
        const CAnswerInfo& r = records[p];
        if (r.m_dwTime == 0)
            continue;
        tables |= static_cast<uint16_t>(1u << (p / 10));
        ++asked;
        wrong += r.m_nWrong != CAnswerInfo::kNoWrongAnswer;
        totalMs += r.m_dwTime - 1;
    }
    drill.asked = asked;
    drill.wrong = wrong;
    drill.tables = tables;
    drill.totalMs = std::min<uint64_t>(totalMs, INT32_MAX);
    return drill;
}

} // namespace

bool ProgressBuilder::KeepsPupil(const std::optional<LogName>& name) const {
    return !name || Keeps(m_filter.names, name->name);
}

bool ProgressBuilder::Wants(std::string_view path) const {
    return m_filter.names.empty() || KeepsPupil(ParseLogName(path));
}

bool ProgressBuilder::HasRoomFor(const std::string& name) const {
    return m_progress.pupils.size() < DrillSummary::kMaxPupils || m_pupilIndex.contains(name);
}

uint32_t ProgressBuilder::PupilIndex(const std::string& name) {
    if (!HasRoomFor(name))
        throw std::length_error("more pupils than a drill's summary tells apart");
    const auto [it, added] =
        m_pupilIndex.try_emplace(name, static_cast<uint32_t>(m_progress.pupils.size()));
    if (added)
        m_progress.pupils.push_back(name);
    return it->second;
}

void ProgressBuilder::Fail(const std::string& path, const std::string& why) {
    m_progress.failures.push_back({path, why});
}

PreparedLog ProgressBuilder::Prepare(const std::string& path, const ResultsLogRead& log,
                                     bool inFolder, bool practice) const {
    PreparedLog prepared;
    std::optional<LogName> name = ParseLogName(path);
    if (!KeepsPupil(name))
        return prepared;
    if (std::optional<std::string> why = WhyNoAnswers(log, path)) {
        // In a folder, a file of another kind is passed over, unless it is named as a log: then
        // it was meant as one.
        if (!(inFolder && !name && log.status == ResultsLogRead::Status::NotALog)) {
            prepared.verdict = PreparedLog::Verdict::Failed;
            prepared.why = std::move(*why);
        }
        return prepared;
    }
    if (!name) {
        prepared.verdict = PreparedLog::Verdict::Failed;
        prepared.why = "not named as a results log (YYYYMMDD HHMMSS letter name)";
        return prepared;
    }
    if (!Keeps(m_filter.operations, log.operation))
        return prepared;
    prepared.verdict = PreparedLog::Verdict::Kept;
    prepared.drill = Summarize(name->stamp, log.operation, log.records, practice);
    prepared.name = std::move(*name);
    return prepared;
}

void ProgressBuilder::Add(const std::string& path, const PreparedLog& prepared,
                          const AnswerRecords& records) {
    if (prepared.verdict == PreparedLog::Verdict::Failed) {
        Fail(path, prepared.why);
        return;
    }
    if (prepared.verdict != PreparedLog::Verdict::Kept)
        return;
    if (!HasRoomFor(prepared.name.name)) {
        Fail(path, "more than " + std::to_string(DrillSummary::kMaxPupils) + " pupils");
        return;
    }
    File(prepared.name.name, prepared.drill, records);
}

void ProgressBuilder::Add(const std::string& path, const ResultsLogRead& log, bool inFolder,
                          bool practice) {
    Add(path, Prepare(path, log, inFolder, practice), log.records);
}

void ProgressBuilder::Add(const LogName& name, int32_t operation, const AnswerRecords& records,
                          bool practice) {
    File(name.name, Summarize(name.stamp, operation, records, practice), records);
}

FactMap& ProgressBuilder::Facts(uint32_t pupil, int32_t operation) {
    const size_t at =
        size_t{pupil} * static_cast<size_t>(kOperationCount) + static_cast<size_t>(operation);
    if (at >= m_factsAt.size())
        m_factsAt.resize(std::max(at + 1, m_factsAt.size() * 2), 0);
    if (m_factsAt[at] == 0) {
        m_progress.facts.emplace_back(Progress::FactsKey{pupil, operation}, FactMap());
        m_factsAt[at] = static_cast<uint32_t>(m_progress.facts.size());
    }
    return m_progress.facts[m_factsAt[at] - 1].second;
}

void ProgressBuilder::File(const std::string& name, DrillSummary drill,
                           const AnswerRecords& records) {
    drill.pupil = PupilIndex(name);
    const auto index = static_cast<uint32_t>(m_progress.drills.size());
    if (m_keepsFacts)
        Facts(static_cast<uint32_t>(drill.pupil), drill.operation).Add(index, drill.stamp, records);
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
    // Re-keyed and sorted in place, so that the facts are never held twice.
    for (auto& [key, map] : p.facts)
        key.first = pupilTo[key.first];
    std::sort(p.facts.begin(), p.facts.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t>().swap(m_factsAt);

    // Drills in date order, then pupil, then operation, then the order added: sorted as indexes,
    // the sorted order turned in place into where each drill goes, and the drills moved along
    // its cycles, so that neither the summaries nor the indexes are held twice.
    if (p.drills.size() >= kMoved)
        throw std::length_error("more drills than an aggregate holds");
    const auto key = [&](uint32_t i) {
        const DrillSummary& d = p.drills[i];
        return std::make_tuple(int64_t{d.stamp}, uint64_t{d.pupil}, int{d.operation}, i);
    };
    std::vector<uint32_t> drillTo(p.drills.size());
    std::iota(drillTo.begin(), drillTo.end(), 0u);
    std::sort(drillTo.begin(), drillTo.end(),
              [&](uint32_t x, uint32_t y) { return key(x) < key(y); });
    InvertInPlace(drillTo);
    for (auto& [k, map] : p.facts)
        map.RenumberDrills(drillTo);
    for (uint32_t i = 0; i < drillTo.size(); ++i)
        while (drillTo[i] != i) {
            const uint32_t to = drillTo[i];
            std::swap(p.drills[i], p.drills[to]);
            std::swap(drillTo[i], drillTo[to]);
        }
    m_pupilIndex.clear();
    return std::move(m_progress);
}

} // namespace pelmora
