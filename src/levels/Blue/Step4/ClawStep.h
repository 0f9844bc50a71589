#pragma once
// ClawStep: a claw comes down to the monster; the player taps a button and the claw does its work.
// Behind an earlier offer: when _adsStep is set and its advertisement was not watched, the monster
// moves back to _defaultCharPosition and the step completes (without the base start). Without
// _adsStep it always runs.
//
//   StartStep      the base start; without the bar (_isShowItemBarWhenStart false) the claw comes
//                  at once, otherwise on the bar tap
//   claw comes     the monster moves to _moveCharPosition; then SFX_Claw_Move and _firstAnimation
//                  once (mix 0); when it ends _tutorialObject on, SFX_Claw_Move stopped,
//                  _idleClawAnimation looped, and the button comes
//   button tapped  (once: it stops listening) SFX_Click, a 100 ms vibration, the button and the
//                  hint off; _secondAnimation once, its events to the event cues of _soundDatas
//                  and _vibrateDatas (timed cues are not scheduled); when it ends _idleAnimation
//                  looped unless empty, then with _hasMoveBack the monster moves to
//                  _defaultCharPosition and the step completes when it arrives, otherwise at once
// Moves of the monster take kMoveDuration (the default ease). Destroying the step stops every
// sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/math.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Blue::Step4 {

class ClawStep : public StepController {
public:
    static constexpr float kMoveDuration = 0.5f;
    static constexpr int kTapVibrationMs = 100;

    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;  // may be empty: the step always runs
    engine::Ref<ClickHandler> _buttonObject;
    std::string _firstAnimation;
    std::string _idleClawAnimation;
    std::string _secondAnimation;
    std::string _idleAnimation;
    engine::Vector3 _moveCharPosition{};
    engine::Vector3 _defaultCharPosition{};
    bool _hasMoveBack = false;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<engine::GameObject> _tutorialObject;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void OnDestroy() override;

private:
    void MoveMonster(engine::Vector3 to, std::function<void()> then);
    void HandleClawArrived();
    void HandleButtonClicked();
    void HandleSecondEnded();
    void HandleSpineEvent(const std::string& eventName);

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Blue::Step4
