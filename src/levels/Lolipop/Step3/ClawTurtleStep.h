#pragma once
// ClawTurtleStep: the claw. The camera pans up, the claw animation plays, the player taps a button
// to drop the catch, and the camera pans back down.
//
//   StartStep      the base start; takes the main camera from the service locator.
//   bar tap        the camera moves to world y kUpY (4) in kPanDuration (0.5 s); there SFX_Claw_Move
//                  plays and kGrabAnimation ("step_6_1") once; when it ends SFX_Claw_Move stops,
//                  kWaitAnimation ("idle_4") loops and the drop button comes on and is heard.
//   button         heard once: the button goes; a 150 ms vibration; SFX_Drop_2 with a start delay
//                  of kDropSoundDelay (0.2 s); kDropAnimation ("step_6_2") once; when it ends
//                  kIdleAnimation ("idle_5") loops and the camera moves back to world y 0 in
//                  kPanDuration; there the step completes.
//   destroyed      (the player left the level) a running pan is stopped, so nothing of the released
//                  level is called, and the camera is put back at y 0 at once.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"
#include "src/shell/Cameras/IMainCamera.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::Lolipop::Step3 {

class ClawTurtleStep : public StepController {
public:
    static constexpr const char* kGrabAnimation = "step_6_1";
    static constexpr const char* kWaitAnimation = "idle_4";
    static constexpr const char* kDropAnimation = "step_6_2";
    static constexpr const char* kIdleAnimation = "idle_5";
    static constexpr float kUpY = 4;
    static constexpr float kPanDuration = 0.5f;
    static constexpr float kDropSoundDelay = 0.2f;
    static constexpr int kBuzzMs = 150;

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _buttonObject;  // the drop button; its object starts inactive

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void OnDestroy() override;

private:
    void PanTo(float y, void (ClawTurtleStep::*onArrive)());
    void OnUp();
    void OnGrabbed();
    void OnDropClicked();
    void OnDropped();
    void OnDown();

    // The boot scene's camera service, which outlives every level.
    engine::Runtime<IMainCamera*> _mainCamera = nullptr;
    engine::Runtime<engine::Tween> _pan;
    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Lolipop::Step3
