#pragma once
// AddLidStep: a claw puts a lid on the monster. At its start SFX_Claw_Move plays and the monster
// plays ADS_ANIMATION once (mix 0) when the bonus advertisement of _adsStep was watched, else
// NO_ADS_ANIMATION; kVibrateDelay seconds in, a vibration (the lid lands); when the animation ends
// the step completes.
#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::TatataSahur::Step6 {

class AddLidStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the level's ad-gated step

    static constexpr const char* ADS_ANIMATION = "step_12_1";
    static constexpr const char* NO_ADS_ANIMATION = "step_12_2";
    static constexpr float kVibrateDelay = 0.7f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;
};

}  // namespace Pelmora::TatataSahur::Step6
