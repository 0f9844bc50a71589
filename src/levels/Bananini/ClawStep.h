#pragma once
// ClawStep: the claw comes down on Bananini and a button lets the player work it.
//   bar tap       _animationClaw ("step_4_1") once (mix _animationMixDuration), its events played
//                 by the event cues.
//   it ends       SFX_Claw_Move stops, _idleAnimationClaw ("step_4_3") loops, the button comes on
//                 and is listened to.
//   button        no longer heard; the button goes off; _animationNameOnClickClaw ("step_4_2") once
//                 (mix _idleMixDuration), events by the event cues; SFX_Claw_Move plays.
//   it ends       the step completes, then _idleAnimationName ("idle_3") loops.
// Timed cues are never scheduled by this step.
// Warning: the idle is set after the step has completed, so it replaces what the next step sets
// when it starts (the level's next step starts on "idle_3" itself).
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::Bananini {

class ClawStep : public StepController {
public:
    static constexpr const char* kClaw = "step_4_1";
    static constexpr const char* kClawIdle = "step_4_3";
    static constexpr const char* kClawAction = "step_4_2";
    static constexpr const char* kIdle = "idle_3";

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _clickHandler;  // the button
    std::string _animationClaw = kClaw;
    std::string _idleAnimationClaw = kClawIdle;
    std::string _animationNameOnClickClaw = kClawAction;
    std::string _idleAnimationName = kIdle;
    float _animationMixDuration = 0.2f;
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<engine::GameObject> _scratchCardLine;  // not used by this step

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    virtual void HandleSpineEvent(const std::string& eventName);

private:
    void HandleClawDown();
    void HandleButtonClicked();
    void HandleClawActed();
    spine::TrackEntryPtr PlayOnce(const std::string& name, float mix);

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Bananini
