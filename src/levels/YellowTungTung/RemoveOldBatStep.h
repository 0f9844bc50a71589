#pragma once
// RemoveOldBatStep: a crane comes down to the monster's old bat; the player taps the start button
// and the crane pulls the bat away.
//
//   bar tap        SFX_Claw_Move; "crane1" once, and when it ends "idle2" looped, the start
//                  button and its hint on
//   button tapped  (once: the button goes) SFX_Claw_Move; the hint and the button off; "crane2"
//                  once, with a 100 ms vibration kPullDelay seconds in, as the bat comes off; when
//                  it ends "idle3" looped and the step completes
#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::YellowTungTung {

class RemoveOldBatStep : public StepController {
public:
    static constexpr const char* kCraneDownAnimation = "crane1";
    static constexpr const char* kWaitAnimation = "idle2";
    static constexpr const char* kCraneUpAnimation = "crane2";
    static constexpr const char* kDoneAnimation = "idle3";
    static constexpr float kPullDelay = 1.2f;
    static constexpr int kPullVibrationMs = 100;

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _startButton;
    engine::Ref<engine::GameObject> _tutorial;

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void HandleCraneDown();
    void HandleStartClicked();
    void HandleCraneUp();

    engine::ScopedConnection _start;
};

}  // namespace Pelmora::YellowTungTung
