#include "platform/SystemCounters.h"

#include <cstring>

namespace pelmora {

std::optional<uint32_t> FindSystemCounter(std::span<const uint8_t> list, uint32_t count,
                                          std::string_view name) {
    constexpr size_t kHead = 14; // id, resolution, name length
    size_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (list.size() - at < kHead)
            return std::nullopt;
        uint32_t id = 0;
        uint16_t length = 0;
        std::memcpy(&id, list.data() + at, sizeof id);
        std::memcpy(&length, list.data() + at + 12, sizeof length);
        if (list.size() - at - kHead < length)
            return std::nullopt;
        if (std::string_view(reinterpret_cast<const char*>(list.data() + at + kHead), length) ==
            name)
            return id;
        // libxcb's own iterator steps over the name without its padding, and so reads every
        // entry after the first at the wrong place.
        const size_t entry = (kHead + length + 3) & ~size_t{3};
        if (list.size() - at <= entry)
            return std::nullopt;
        at += entry;
    }
    return std::nullopt;
}

} // namespace pelmora
