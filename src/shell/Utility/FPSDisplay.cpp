/*
 * Enabling registers the component for GUI passes and disabling removes it. Update keeps the
 * smoothed time, which OnGUI turns into text through Text and Fixed.
 */
#include "src/shell/Utility/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/screen.h"
#include "platform/engine/world.h"

namespace {
// Fixed decimals, halves rounded away from zero.
std::string Fixed(double value, int decimals) {
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    if (std::isnan(value)) return "NaN";
    const double scale = std::pow(10.0, decimals);
    // Rounding before printing settles exact halves: 2.5 with no decimals gives 3, where printf
    // alone would usually give 2.
    const double rounded = std::fabs(value) < 1e15 ? std::round(value * scale) / scale : value;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}
}  // namespace

void FPSDisplay::OnEnable() { engine::GuiSystem::Of(world()).Register(*this); }

void FPSDisplay::OnDisable() { engine::GuiSystem::Of(world()).Unregister(*this); }

// From 0.020 s, a frame of 0.030 s moves the value to 0.021. It starts at 0, so the first readings
// show too high a rate.
void FPSDisplay::Update() { *deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::Text(float deltaTime) {
    const double ms = static_cast<double>(deltaTime) * 1000.0;
    // A time of 0 yields infinity, printed as "0.0 ms (∞ fps)".
    const double fps = deltaTime > 0 ? 1.0 / static_cast<double>(deltaTime) : INFINITY;
    return Fixed(ms, 1) + " ms (" + Fixed(fps, 0) + " fps)";
}

void FPSDisplay::OnGUI() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    // Multiplying first matters in integers: a height of 1080 gives 27, while 2 / 80 alone would
    // be 0.
    style.fontSize = h * 2 / 80;
    style.textColor = engine::Color{0, 1, 0, 1};
    engine::GUI::Label(engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)}, Text(deltaTime), style);
}
