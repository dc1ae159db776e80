#include "tools/HallOfFameOutput.h"

#include <charconv>
#include <cstdint>

#include "results/Operations.h"
#include "tools/Escape.h"

namespace pelmora {

void AppendHallOfFame(const TopTenResult& list, std::string& out) {
    for (const TopTenEntry& e : list.entries)
        out += EscapeControls(TopTenLine(e)) + '\n';
}

bool IsHallOfFameName(std::string_view fileName) {
    // "<letter>tables<mask>.dat": the letter and the mask read back, the name made again from
    // them by the drill's own rule, and compared.
    constexpr size_t kMaskAt = 1 + std::string_view("tables").size();
    constexpr size_t kEndLength = std::string_view(".dat").size();
    if (fileName.size() <= kMaskAt + kEndLength || !OperationOfLetter(fileName[0]))
        return false;
    const std::string_view digits =
        fileName.substr(kMaskAt, fileName.size() - kMaskAt - kEndLength);
    uint16_t mask = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), mask, 16);
    return error == std::errc() && end == digits.data() + digits.size() &&
           HallOfFamePath("", fileName[0], mask).substr(1) == fileName;
}

} // namespace pelmora
