/*
 * Looks up table colours and computes new ones from float channels. Colorize first builds a blend
 * colour for the chosen mode and then moves the original towards it; its Tint mode goes through
 * RGBToHSV and HSVToRGB. Sums and products of channels are not clamped here, so a result can leave
 * 0..1.
 */
#include "src/framework/Helper/ColorHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"

namespace Framework {

using engine::Color;

Color ColorHelper::GetColorAt(int index) {
    if (index < 0 || index >= kColorCount) return White;
    return kColors[static_cast<size_t>(index)];
}

bool ColorHelper::TryGetColorAt(int index, Color& color) {
    // Written even when the index is bad, so the caller then holds White and not its old value.
    color = GetColorAt(index);
    return index >= 0 && index < kColorCount;
}

Color ColorHelper::RandomColor() { return GetColorAt(engine::Random::Range(0, kColorCount)); }

Color ColorHelper::GetRandomColor(Color min, Color max) {
    // Separate statements fix the order of the draws; swapping them would give other colours for
    // the same generator state.
    const float r = engine::Random::Range(min.r, max.r);
    const float g = engine::Random::Range(min.g, max.g);
    const float b = engine::Random::Range(min.b, max.b);
    const float a = engine::Random::Range(min.a, max.a);
    return {r, g, b, a};
}

Color ColorHelper::GetLighterColor(Color color) { return GetColorWithBrightnessOffset(color, LIGHT_OFFSET); }

Color ColorHelper::GetDarkerColor(Color color) { return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET); }

Color ColorHelper::GetColorWithBrightnessOffset(Color color, float offset) {
    return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

void ColorHelper::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    v = max;
    // Black has max 0, and the test avoids 0 / 0.
    s = max > 0 ? delta / max : 0;
    // Greys have no hue; leaving here also avoids dividing by a zero delta below.
    if (delta <= 0) {
        h = 0;
        return;
    }
    if (c.b > c.g && c.b > c.r) h = 4 + (c.r - c.g) / delta;
    else if (c.g > c.r) h = 2 + (c.b - c.r) / delta;
    else h = (c.g - c.b) / delta;
    h /= 6;
    // Negative only from the red branch when blue exceeds green: -1 / 6 becomes 0.833.
    if (h < 0) h += 1;
}

Color ColorHelper::HSVToRGB(float h, float s, float v) {
    if (s == 0) return {v, v, v, 1};
    if (v == 0) return {0, 0, 0, 1};
    const float h6 = h * 6;
    const int sector = static_cast<int>(std::floor(h6));
    const float f = h6 - static_cast<float>(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // The second modulo handles negative hues: h = -0.1 gives sector -1, which maps to 5, with f =
    // 0.4.
    switch (((sector % 6) + 6) % 6) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

Color ColorHelper::Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
    Color c;
    switch (coloringMode) {
        case ColoringMode::Tint: {
            float h1, s1, v1, h2, s2, v2;
            RGBToHSV(originalColor, h1, s1, v1);
            RGBToHSV(targetColor, h2, s2, v2);
            c = HSVToRGB(h2, s2, v1 * v2);
            // HSVToRGB returned alpha 1, so the product must be set afterwards.
            c.a = originalColor.a * targetColor.a;
            break;
        }
        case ColoringMode::Multiply:
            c = {originalColor.r * targetColor.r, originalColor.g * targetColor.g, originalColor.b * targetColor.b,
                 originalColor.a * targetColor.a};
            break;
        case ColoringMode::Replace: c = targetColor; break;
        case ColoringMode::ReplaceKeepAlpha: c = {targetColor.r, targetColor.g, targetColor.b, originalColor.a}; break;
        case ColoringMode::Add:
            c = {originalColor.r + targetColor.r, originalColor.g + targetColor.g, originalColor.b + targetColor.b,
                 originalColor.a + targetColor.a};
            break;
        default: c = Color::white(); break;
    }
    // Amount 0 keeps the original and 1 gives the full blend colour, whatever the mode.
    return Color::Lerp(originalColor, c, engine::Mathf::Clamp01(lerpAmount));
}

}  // namespace Framework
