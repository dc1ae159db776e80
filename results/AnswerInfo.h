#pragma once
// One problem's answer record: how long the answer took, any wrong answer, and when the
// problem was drawn. Stored as 14 bytes behind its own version word.
#include <array>
#include <cstdint>

#include "results/Archive.h"

namespace pelmora {

class CAnswerInfo {
public:
    static constexpr int32_t kNoWrongAnswer = INT32_MIN; // 0x80000000
    static constexpr uint16_t kVersion = 2;

    void Serialize(ArchiveWriter& ar) const;
    // Versions 0 and 1 hold no order; above 2 is archive error 7 and nothing more is read.
    void Serialize(ArchiveReader& ar);

    bool operator==(const CAnswerInfo&) const = default;

    uint32_t m_dwTime = 0;             // ms from showing to answer, plus 1; 0 = not answered
    int32_t m_nWrong = kNoWrongAnswer; // the wrong answer given
    int32_t m_nOrder = 0;              // problems not yet shown when drawn, this one included
};

constexpr int kProblemCount = 100;
using AnswerRecords = std::array<CAnswerInfo, kProblemCount>;

} // namespace pelmora
