#include "review/ProgressBuilder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "review/Analysis.h"

namespace pelmora {

namespace {

template <typename T> bool Keeps(const std::vector<T>& kept, const T& value) {
    return kept.empty() || std::find(kept.begin(), kept.end(), value) != kept.end();
}

} // namespace

bool ProgressBuilder::KeepsPupil(const std::optional<LogName>& name) const {
    return !name || Keeps(m_filter.names, name->name);
}

bool ProgressBuilder::Wants(std::string_view path) const {
    return m_filter.names.empty() || KeepsPupil(ParseLogName(path));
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

void ProgressBuilder::Add(const std::string& path, const ResultsLogRead& log, bool inFolder) {
    const std::optional<LogName> name = ParseLogName(path);
    if (!KeepsPupil(name))
        return;
    if (const std::optional<std::string> why = WhyNoAnswers(log, path)) {
        // In a folder, a file of another kind is passed over, unless it is named as a log: then
        // it was meant as one.
        if (!(inFolder && !name && log.status == ResultsLogRead::Status::NotALog))
            Fail(path, *why);
        return;
    }
    if (!name) {
        Fail(path, "not named as a results log (YYYYMMDD HHMMSS letter name)");
        return;
    }
    if (Keeps(m_filter.operations, log.operation))
        Add(*name, log.operation, log.records);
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
            fact.oldest = static_cast<uint8_t>((fact.oldest + 1) % kKept);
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
    // FactAnswers grows by doubling and stops at the answers kept.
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
    FactMap* facts = m_keepsFacts ? &m_progress.facts[{drill.pupil, operation}] : nullptr;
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
        if (!facts)
            continue;

        FactStats& fact = (*facts)[p];
        ++fact.asked;
        fact.wrong += wrong;
        if (!wrong && (fact.bestMs == 0 || ms < fact.bestMs))
            fact.bestMs = ms;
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
    // Re-keyed node by node, so that the facts are never held twice.
    std::map<std::pair<uint32_t, int32_t>, FactMap> facts;
    while (!p.facts.empty()) {
        auto node = p.facts.extract(p.facts.begin());
        node.key().first = pupilTo[node.key().first];
        facts.insert(std::move(node));
    }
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

} // namespace pelmora
