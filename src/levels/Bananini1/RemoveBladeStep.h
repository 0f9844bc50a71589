#pragma once
// Step1::RemoveBladeStep: the crane pulls the blade out of Bananini.
//   bar tap   the monster moves to world x 4 (0.5 s); then SFX_Claw_Move plays and the crane
//             animation plays once (no mix).
//   it ends   SFX_Claw_Move stops, _idleAnimation loops, the button comes on and is listened to.
//   button    no longer heard, switched off; the device vibrates 150 ms; SFX_Drop_2 plays 0.8 s and
//             SFX_Claw_Move 0.5 s later (start delays); _removeBladeAnimation plays once, its
//             event "sound" playing SFX_Click with a 100 ms vibration.
//   it ends   _idleAfterAnimation loops, the monster goes back to world x 0 (0.5 s) and the step
//             completes.
#include <string>

#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::Bananini1::Step1 {

class RemoveBladeStep : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _buttonObject;
    std::string _craneAnimation;
    std::string _idleAnimation;
    std::string _removeBladeAnimation;
    std::string _idleAfterAnimation;

    static constexpr float kCraneX = 4.0f;
    static constexpr float kMoveDuration = 0.5f;

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void HandleMonsterAside();
    void HandleCraneComplete();
    void HandleButtonClicked();
    void HandleBladeEvent(const std::string& eventName);
    void HandleBladeRemoved();

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Bananini1::Step1
