#pragma once
// StepAfterMaze: the monster's answer once the maze is won. At its start SFX_Claw_Move plays and
// the monster plays ADS_ANIMATION once (mix 0) when the bonus advertisement of _adsStep was
// watched, else NO_ADS_ANIMATION; its events go to HandleSpineEvent, and when it ends the step
// completes. Here the event "sound" plays SFX_Pick with a 100 ms vibration; other events do
// nothing (a level with other events overrides HandleSpineEvent).
#include <string>

#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::BabyShark {

class StepAfterMaze : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the level's ad-gated step
    std::string ADS_ANIMATION = "step12";
    std::string NO_ADS_ANIMATION = "step12";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    virtual void HandleSpineEvent(const std::string& eventName);
    void PlaySound(ESound sound);

private:
    void OnAnimationComplete();
};

}  // namespace Pelmora::BabyShark
