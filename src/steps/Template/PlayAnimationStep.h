#pragma once
// PlayAnimationStep: plays one animation of the monster, at once when the step starts without the
// item bar (_isShowItemBarWhenStart false), otherwise when the player taps the step's button, and
// completes when it ends.
//
//   PlayAnimation()  the timed cues, _animationName once on track 0 (mix _mixDuration), its events
//                    to HandleSpineEvent (the event cues); when it ends: _idleAnimationName looping
//                    (mix _idleMixDuration) unless empty, then CompleteStep().
// An empty _idleAnimationName leaves the monster on the last frame of the animation; an empty
// _animationName plays nothing and completes at once. Destroying the step stops every sound its
// cue list names.
#include <string>
#include <vector>

#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

class PlayAnimationStep : public StepController {
public:
    // ---- Set in the editor ----
    std::string _animationName;          // played once
    float _mixDuration = 0.2f;           // mix into it, seconds
    std::string _idleAnimationName;      // looped afterwards; empty: none
    float _idleMixDuration = 0.2f;       // mix into the idle
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

private:
    void HandleAnimationComplete();
};

}  // namespace Pelmora
