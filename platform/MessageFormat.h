#pragma once
// Message texts with numbered inserts: %1, %2 ... take an argument as text, %1!d! ... as a
// signed decimal number. One routine serves the status line and the review's list lines.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pelmora {

using MessageArg = std::variant<std::string, int32_t>;

// "%%" gives one percent sign; an insert without an argument gives nothing.
std::string FormatMessage(std::string_view format, std::initializer_list<MessageArg> args);

} // namespace pelmora
