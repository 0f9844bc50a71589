/*
 * Applies the screen's safe area to the panels' anchors. Awake calls Refresh, which reads the area
 * through GetSafeArea and hands it to ApplySafeArea when the area, the screen size or the
 * orientation differs from the values kept last.
 */
#include "src/framework/UI/SafeArea.h"

#include <cmath>

#include "platform/engine/screen.h"

namespace Framework {

using engine::Rect;

namespace {
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void SafeArea::Awake() {
    if (_panels.empty()) {
        engine::Destroy(this);
        return;
    }
    Refresh();
}

void SafeArea::Refresh() {
    const Rect r = GetSafeArea();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const auto orientation = engine::Screen::orientation();
    // On the first call the stored orientation is AutoRotation, so the test passes even if the
    // area and size equal their initial values.
    if (!Same(r, *_lastSafeArea) || w != (*_lastScreenSize)[0] || h != (*_lastScreenSize)[1] ||
        orientation != *_lastOrientation) {
        _lastScreenSize = std::array<int, 2>{w, h};
        _lastOrientation = orientation;
        ApplySafeArea(r);
    }
}

Rect SafeArea::GetSafeArea() const {
    Rect area = engine::Screen::safeArea();
    if (!world().settings().isEditor || Sim == SimDevice::None) return area;
    const Areas* table = nullptr;
    switch (Sim) {
        case SimDevice::iPhoneX: table = &NSA_iPhoneX; break;
        case SimDevice::iPhoneXsMax: table = &NSA_iPhoneXsMax; break;
        case SimDevice::Pixel3XL_LSL: table = &NSA_Pixel3XL_LSL; break;
        case SimDevice::Pixel3XL_LSR: table = &NSA_Pixel3XL_LSR; break;
        default: return area;
    }
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // A square screen counts as landscape. NSA_iPhoneX on a 1125 by 2436 screen gives y = 102 and
    // height = 2202 pixels.
    const Rect& n = (*table)[h > w ? 0 : 1];
    return Rect{n.x * w, n.y * h, n.width * w, n.height * h};
}

void SafeArea::ApplySafeArea(Rect r) {
    // Stored before the axes are overridden, because Refresh compares it with the raw area from
    // GetSafeArea.
    _lastSafeArea = r;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (!_conformX) {
        r.x = 0;
        r.width = w;
    }
    if (!_conformY) {
        r.y = 0;
        r.height = h;
    }
    if (w < 1 || h < 1) return;
    // With y = 102, height = 2202 and h = 2436 the vertical anchors are about 0.042 and 0.946.
    const engine::Vector2 anchorMin{r.x / w, r.y / h};
    const engine::Vector2 anchorMax{(r.x + r.width) / w, (r.y + r.height) / h};
    // Checked before the loop, so a rejected area leaves all panels as they were.
    for (float v : {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y})
        if (v < 0 || std::isnan(v)) return;
    for (auto& panel : _panels)
        if (panel) {
            panel->set_anchorMin(anchorMin);
            panel->set_anchorMax(anchorMax);
        }
}

}  // namespace Framework
