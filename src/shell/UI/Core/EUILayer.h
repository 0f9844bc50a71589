#pragma once
// The layer a view reports (nothing in the game reads it).
#include <cstdint>

enum class EUILayer : int32_t {
    Screen = 0,
    Popup = 1,
    AlwaysOnTop = 2,
};
