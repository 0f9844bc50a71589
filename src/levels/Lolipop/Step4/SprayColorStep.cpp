/*
 * Dresses the scratching template with a flow flip-book and a looping spray sound. Each override
 * calls the base first and then adds its own part. The sound started on pick-up is stopped on the
 * drop, or in OnDestroy if no drop comes.
 */
#include "src/levels/Lolipop/Step4/SprayColorStep.h"

#include "src/framework/AudioManager/SoundIds.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Lolipop::Step4 {

void SprayColorStep::HandlePickItemUp(DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    if (FrameByFrameAnimator* flow = _flowAnimator.get()) {
        flow->gameObject().SetActive(true);
        flow->StartAnimation();
    }
    Framework::AudioHelper::PlaySound(ESound::SFX_Spray, 1, 0, true);
}

void SprayColorStep::HandleItemDropped(DraggableItem& item) {
    ScratchingStep::HandleItemDropped(item);
    if (FrameByFrameAnimator* flow = _flowAnimator.get()) {
        // Stopped while its object is still on, and only then switched off.
        flow->StopAnimation(0);
        flow->gameObject().SetActive(false);
    }
    Framework::AudioHelper::StopSound(ESound::SFX_Spray);
}

void SprayColorStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    // Set after the base's completion, so this loop replaces an animation that the base has just
    // put on the same track.
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(false);
}

void SprayColorStep::OnDestroy() {
    ScratchingStep::OnDestroy();
    Framework::AudioHelper::StopSound(ESound::SFX_Spray);
}

void SprayColorStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle after the colour");
}

}  // namespace Pelmora::Lolipop::Step4
