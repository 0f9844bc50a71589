#pragma once
// ClawToCircleStep: the crane lowers the monster and the candles into the circle; the player taps
// the start button; the crane lifts them, a light plays and the magic circle shows.
//
//   bar tap        SFX_Claw_Move; the monster and every candle move down kLower (3) units in
//                  kMoveDuration (0.5 s); "crane1" once.
//   "crane1" ends  "idle3" loops; the start button comes on and is heard; the hint shows.
//   button         heard once: SFX_Claw_Move; the hint and the button go; the candles and the monster
//                  move up kLift (1.5) units in kMoveDuration; kBuzzDelay (0.54 s) later a 100 ms
//                  vibration; "crane2" once.
//   "crane2" ends  SFX_Fairy and "light" looping; at its first loop's end the magic circle shows,
//                  "idle5" loops and the step completes.
#include <vector>

#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::BlackTungTung {

class ClawToCircleStep : public StepController {
public:
    static constexpr const char* kLowerAnimation = "crane1";
    static constexpr const char* kWaitAnimation = "idle3";
    static constexpr const char* kLiftAnimation = "crane2";
    static constexpr const char* kLightAnimation = "light";
    static constexpr const char* kIdleAnimation = "idle5";
    static constexpr float kLower = 3;
    static constexpr float kLift = 1.5f;
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kBuzzDelay = 0.54f;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _startButton;
    std::vector<engine::Ref<engine::Transform>> _candles;
    engine::Ref<engine::GameObject> _magicCircle;
    engine::Ref<engine::GameObject> _tutorial;

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void MoveAllBy(float dy);
    void OnLowered();
    void OnStartClicked();
    void OnLifted();
    void OnLightLoop();

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::BlackTungTung
