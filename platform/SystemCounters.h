#pragma once
// The X SYNC extension's system counters, as its ListSystemCounters reply lists them.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pelmora {

// The id of the counter named name in list, the reply's bytes after its 32-byte header in the
// program's byte order: count entries, each the counter's id (4 bytes), its resolution (8), the
// name's length (2) and the name, padded to a multiple of 4 bytes. nullopt where no counter has
// that name, or the list ends before an entry it announces does.
std::optional<uint32_t> FindSystemCounter(std::span<const uint8_t> list, uint32_t count,
                                          std::string_view name);

} // namespace pelmora
