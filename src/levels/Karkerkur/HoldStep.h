#pragma once
// HoldStep: the player presses and holds the hold area while the monster stretches.
//   bar tap     "idle_1_1" once; when it ends the press area is armed, "idle_1_2" loops and the
//               hints show.
//   press       hints off; "step_2" starts from its beginning (mix 0.2 s) with SFX_Stretch looping.
//   release     SFX_Stretch stops, "idle_1_2" loops again (mix 0.2 s) in place of "step_2", and the
//               hold time starts again from _duration.
//   locked      once the hold has lasted _duration seconds, or "step_2" reaches its event "sound1",
//               presses and releases are no longer heard. "sound1" also stops SFX_Stretch, plays
//               SFX_Eyein and vibrates (100 ms), whether or not the time already locked the hold;
//               a hold locked by time keeps its stretch sound until then.
//   "step_2" ends: "idle_2" loops (mix 0.2 s) and the step completes.
// Destroying the step stops SFX_Stretch.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::Karkerkur {

class HoldStep : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _holdObject;  // the press area
    float _duration = 0;                    // seconds of hold that lock it
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr const char* kIntro = "idle_1_1";
    static constexpr const char* kArmed = "idle_1_2";
    static constexpr const char* kStretch = "step_2";
    static constexpr const char* kDone = "idle_2";
    static constexpr const char* kLockEvent = "sound1";
    static constexpr float kMix = 0.2f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    bool IsHolding() const { return _isHolding; }
    bool IsLocked() const { return _isComplete; }
    float HoldTimeLeft() const { return _holdTime; }

protected:
    void HandleItemBarClicked() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleIntroComplete();
    void HandlePress();
    void HandleRelease();
    void HandleStretchEvent(const std::string& eventName);
    void HandleStretchComplete();
    void Lock();

    engine::Runtime<bool> _isHolding = false;
    engine::Runtime<float> _holdTime = 0.0f;  // seconds left
    engine::Runtime<bool> _isComplete = false;
    engine::ScopedConnection _press, _release;
};

}  // namespace Pelmora::Karkerkur
