/*
 * Writes and reads one answer record, its fields in the same order both ways behind a version
 * word.
 */
#include "results/AnswerInfo.h"

#include "results/Errors.h"

namespace pelmora {

void CAnswerInfo::Serialize(ArchiveWriter& ar) const {
    ar << kVersion << m_dwTime << m_nWrong << m_nOrder;
}

void CAnswerInfo::Serialize(ArchiveReader& ar) {
    uint16_t version = 0;
    ar >> version;
    if (version > kVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> m_dwTime >> m_nWrong;
    // An older record leaves m_nOrder as the caller had it.
    if (version == kVersion)
        ar >> m_nOrder;
}

} // namespace pelmora
