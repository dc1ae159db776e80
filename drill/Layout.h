#pragma once
#include <cstdint>

namespace pelmora {

// The drill window's two layouts; the values are the window templates' numbers.
enum class Layout { Wide = 131, Card = 102 };

} // namespace pelmora
