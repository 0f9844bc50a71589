#pragma once
// The side from which a tool slides in, or to which it slides out.
#include <cstdint>

enum class EDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
