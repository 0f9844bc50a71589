#pragma once
// Colour helpers.
#include <string>

#include "platform/engine/math.h"

namespace Framework {

class ColorExtension {
public:
    // Six upper-case hexadecimal digits of red, green and blue, each channel * 255 rounded to the
    // nearest (halves to even) and clamped to 0..255.
    static std::string ToHtmlStringRGB(engine::Color color);
    static engine::Color WithAlpha(engine::Color color, float alpha);
};

}  // namespace Framework
