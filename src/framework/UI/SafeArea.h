#pragma once
// SafeArea: fits the anchors of UI panels to the device's safe area (the part of the screen free of
// notches and rounded corners), once, when it is created. With no panels it removes itself and
// does nothing.
//
// The safe area (pixels from the lower-left corner) is followed horizontally with _conformX and
// vertically with _conformY; an axis not followed spans the whole screen. Every panel's anchors
// become the area's corners as fractions of the screen (minimum (x / width, y / height), maximum
// ((x + width) / width, (y + height) / height)); nothing is applied on a screen less than one pixel
// wide or high, or when a fraction would be negative or not a number.
// Inside the editor (WorldSettings::isEditor) Sim picks the simulated safe area of a phone:
// element 0 of its table in portrait (taller than wide), element 1 in landscape, as fractions of
// the screen.
#include <array>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace Framework {

class SafeArea : public engine::Component {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    using Areas = std::array<engine::Rect, 2>;

    static inline SimDevice Sim = SimDevice::None;
    static constexpr Areas NSA_iPhoneX{{{0, 102.0f / 2436, 1, 2202.0f / 2436},
                                        {132.0f / 2436, 63.0f / 1125, 2172.0f / 2436, 1062.0f / 1125}}};
    static constexpr Areas NSA_iPhoneXsMax{{{0, 102.0f / 2688, 1, 2454.0f / 2688},
                                            {132.0f / 2688, 63.0f / 1242, 2424.0f / 2688, 1179.0f / 1242}}};
    static constexpr Areas NSA_Pixel3XL_LSL{{{0, 0, 1, 2789.0f / 2960}, {0, 0, 2789.0f / 2960, 1}}};
    static constexpr Areas NSA_Pixel3XL_LSR{{{0, 0, 1, 2789.0f / 2960}, {171.0f / 2960, 0, 2789.0f / 2960, 1}}};

    // Set in the editor.
    bool _conformX = true;
    bool _conformY = true;
    std::vector<engine::Ref<engine::RectTransform>> _panels;

    void Awake() override;

private:
    void Refresh();
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);

    engine::Runtime<engine::Rect> _lastSafeArea;
    engine::Runtime<std::array<int, 2>> _lastScreenSize;
    // The auto-rotation setting, which no physical orientation equals.
    engine::Runtime<engine::ScreenOrientation> _lastOrientation = engine::ScreenOrientation::AutoRotation;
};

}  // namespace Framework
