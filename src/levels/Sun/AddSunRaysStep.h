#pragma once
// AddSunRaysStep: the monster rises and the player taps a button four times; each tap attaches one
// sun ray.
//
//   bar tap        listens to _rayClicker's OnClick; the monster moves kRise units up in
//                  kMoveDuration (default ease); then the button comes (scale 0 to 1 in
//                  kPopDuration, OutBack), then the hint shows and the button takes a tap
//   button tapped  only while it takes a tap (taps during an animation are ignored): the hint off,
//                  no more taps, SFX_Click, the button off; the ray's animation once
//                  ("Step_10_1", "Step_10_2", "Step_10_3", then "Step_10_4"), and when it ends
//   ray attached   vibrates 100 ms, SFX_Cutcorn, one ray more. After the fourth: the closing loop
//                  ("Step_10_4_2") and the monster moves kRise units down, then the step
//                  completes. Before: the button pops in again (its tweens killed, scale 0 to 1 in
//                  kPopDuration, OutBack) and takes a tap once it is in, while the monster loops
//                  the waiting animation of the rays it has ("Step_10_1_2" to "Step_10_3_2").
// AddSunRaysStepAds plays the same with its own animations.
#include <array>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::SunLevel {

class AddSunRaysStep : public StepController {
public:
    static constexpr int kRays = 4;
    static constexpr float kRise = 3.0f;
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kPopDuration = 0.3f;
    static constexpr int kRayVibrationMs = 100;

    // The monster's animations of one set of rays.
    struct RayAnimations {
        std::array<const char*, kRays> taps;       // for 0, 1, 2 and 3 rays attached
        std::array<const char*, kRays - 1> waits;  // looped while 1, 2 and 3 rays are attached
        const char* done;                          // looped once the last ray is attached
    };
    static constexpr RayAnimations kAnimations{{"Step_10_1", "Step_10_2", "Step_10_3", "Step_10_4"},
                                               {"Step_10_1_2", "Step_10_2_2", "Step_10_3_2"},
                                               "Step_10_4_2"};

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _rayClicker;  // the ray button
    engine::Ref<engine::GameObject> _tutorial;

    void ListReferences(StepReferences& out) const override;

    bool canClick() const { return _canClick; }
    int rayAttached() const { return _rayAttached; }

protected:
    void HandleItemBarClicked() override;
    virtual const RayAnimations& Animations() const { return kAnimations; }
    // The monster rises, then the button comes and waits for the first tap.
    void BeginRays();

private:
    void HandleRayClicked();
    void HandleRayAttached();
    // Pops the button in from scale 0; when it is in, it takes a tap.
    void PopButtonIn();

    engine::Runtime<bool> _canClick = false;
    engine::Runtime<int> _rayAttached = 0;
    engine::ScopedConnection _click;
};

}  // namespace Pelmora::SunLevel
