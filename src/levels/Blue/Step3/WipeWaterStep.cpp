/*
 * Adds a drip sound on animation events and a closing idle and fade to the scratching template,
 * whose own flow it otherwise keeps.
 */
#include "src/levels/Blue/Step3/WipeWaterStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Blue::Step3 {

void WipeWaterStep::HandleSpineEvent(const std::string& eventName) {
    if (eventName == "sound" || eventName == "sound1") Framework::AudioHelper::PlaySound(ESound::SFX_Water_Drop);
}

void WipeWaterStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    // The fade is started and not waited for, so it runs on after the step has completed.
    if (engine::SpriteRenderer* water = _waterSr.get()) engine::Tween::Fade(*water, 0.0f, kFadeDuration);
}

void WipeWaterStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "WipeWaterStep");
}

}  // namespace Pelmora::Blue::Step3
