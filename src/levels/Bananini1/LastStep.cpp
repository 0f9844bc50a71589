/*
 * Runs on a timer alone: StartStep sets the loop and the sound, and one delayed call stops the
 * sound and completes the step. _finalSound remembers what was started, for both the timer and the
 * destruction.
 */
#include "src/levels/Bananini1/LastStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini1 {

void LastStep::ListReferences(StepReferences& out) const { out.Animate(FINAL_ANIMATION, "FINAL_ANIMATION"); }

void LastStep::LoopFinal() {
    if (spine::TrackEntryPtr e = SpineHelper::SetAnimation(_monsterSpine.get(), FINAL_ANIMATION, true)) e->SetMixDuration(0);
}

void LastStep::StopFinalSound() {
    // The first star unwraps the Runtime and the second the optional, which must hold a value by
    // then.
    if (_finalSound->has_value()) Framework::AudioHelper::StopSound(**_finalSound);
}

void LastStep::StartStep() {
    StepController::StartStep();
    LoopFinal();
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) {
        _finalSound = std::optional<ESound>(sound);
        Framework::AudioHelper::PlaySound(sound);
    } else {
        // Clears a sound kept from an earlier start.
        _finalSound = std::optional<ESound>();
    }
    LoopFinal();
    engine::Ref<LastStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, kDuration, [self] {
        LastStep* step = self.get();
        if (!step) return;
        step->StopFinalSound();
        step->CompleteStep();
        // Set after completion, so the loop replaces an animation that completing may have set.
        step->LoopFinal();
    });
}

void LastStep::OnDestroy() { StopFinalSound(); }

}  // namespace Pelmora::Bananini1
