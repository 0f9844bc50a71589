/*
 * Formats colours as hexadecimal text and replaces their alpha.
 */
#include "src/framework/Extensions/ColorExtension.h"

#include <cmath>
#include <cstdio>

namespace Framework {

std::string ColorExtension::ToHtmlStringRGB(engine::Color c) {
    auto byte = [](float v) {
        float scaled = v * 255.0f;
        if (!(scaled > 0)) return 0;  // negative or not a number
        if (scaled >= 255) return 255;
        // With the default rounding mode, 0.5 scales to 127.5 and becomes 128, printed as 80.
        return static_cast<int>(std::nearbyint(scaled));
    };
    // Six digits and the terminator take 7 of the 8 bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

engine::Color ColorExtension::WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace Framework
