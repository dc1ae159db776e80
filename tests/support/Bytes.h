/*
 * Builds the byte vectors that tests store or compare, from hex text, plain characters and joined
 * pieces.
 */
#pragma once
// Byte strings written by hand in tests: Hex("02 00 D3 04") and friends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::test {

inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> out;
    // The pending first digit of a pair, or -1 when none waits. For "2A", 2 waits until A
    // completes 2 * 16 + 10 = 42.
    int high = -1;
    for (const char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        // Skipping leaves a waiting digit in place, so "4 2" still gives one byte; an unpaired
        // last digit is dropped.
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::vector<uint8_t> Ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace pelmora::test
