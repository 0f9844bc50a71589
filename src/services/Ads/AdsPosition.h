#pragma once
// Where the mediation medium rectangle is placed (and, through the facade, whether the banner
// shows beside it).
#include <cstdint>
#include <string>

enum class AdsPosition : int32_t {
    Bottom = 0,
    Centered = 1,
    Left = 2,
    Right = 3,
    Custom = 4,  // a point in density-independent pixels computed by the rectangle control
};

// The value's name ("Custom"); a value outside the enumeration gives its number.
inline std::string AdsPositionName(AdsPosition position) {
    switch (position) {
        case AdsPosition::Bottom: return "Bottom";
        case AdsPosition::Centered: return "Centered";
        case AdsPosition::Left: return "Left";
        case AdsPosition::Right: return "Right";
        case AdsPosition::Custom: return "Custom";
    }
    return std::to_string(static_cast<int32_t>(position));
}
