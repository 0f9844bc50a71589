#pragma once
// FPSDisplay: a debugging overlay. Every frame the smoothed frame time closes a tenth of its gap to
// the last frame's real duration; each GUI pass draws "<ms> ms (<fps> fps)" (the frame time in
// milliseconds with one decimal, the rate with none) in pure green in the top-left corner, in a
// label as wide as the screen and 2 * H / 100 pixels high with font size 2 * H / 80 (H the screen
// height, integer divisions).
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/immediate_gui.h"

class FPSDisplay : public engine::Component, public engine::IGuiHandler {
public:
    engine::Runtime<float> deltaTime = 0;  // the smoothed frame time, seconds

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    // "16.7 ms (60 fps)" for a smoothed frame time.
    static std::string Text(float deltaTime);
};
