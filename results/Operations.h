#pragma once
// What names and scores a drill in every file, window and report: the four operations, the table
// mask and the penalty for a wrong answer. The letter names an operation on the command line, in
// the settings entry and in the file names; the index 0..3 is what a log stores.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pelmora {

struct OperationInfo {
    char letter;
    std::string_view sign;  // as the problem shows it: "x 8"
    std::string_view noun;  // as a sentence uses it: "multiplication"
    std::string_view title; // as a list offers it: "Multiplication"
};

inline constexpr std::array<OperationInfo, 4> kOperations{{
    {'A', "+", "addition", "Addition"},
    {'M', "x", "multiplication", "Multiplication"},
    {'S', "-", "subtraction", "Subtraction"},
    {'D', "÷", "division", "Division"},
}};
inline constexpr int32_t kOperationCount = static_cast<int32_t>(kOperations.size());
inline constexpr int32_t kMultiplication = 1;

// The operation's entry; an index outside 0..3 stands for multiplication, as it does on the
// command line.
constexpr const OperationInfo& Operation(int32_t op) {
    return kOperations[op >= 0 && op < kOperationCount ? op : kMultiplication];
}
constexpr char OperationLetter(int32_t op) {
    return Operation(op).letter;
}
// The index of an operation letter (exact case), if it is one.
constexpr std::optional<int32_t> OperationOfLetter(char letter) {
    for (int32_t op = 0; op < kOperationCount; ++op)
        if (kOperations[op].letter == letter)
            return op;
    return std::nullopt;
}

// Bit n-1 selects table n; bits 10 to 15 select nothing.
inline constexpr int32_t kTableCount = 10;
inline constexpr uint16_t kAllTables = (1u << kTableCount) - 1;

// The score is the elapsed milliseconds plus this for every wrong answer.
inline constexpr int32_t kWrongPenaltyMs = 15000;

} // namespace pelmora
