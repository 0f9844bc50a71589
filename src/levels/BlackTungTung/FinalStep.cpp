/*
 * Plays a closing animation and a sound, then ends by a timer. The sound's name is parsed anew by
 * StartStep and StopSound, so no id is kept between them, and both the timer and OnDestroy stop it
 * through StopSound.
 */
#include "src/levels/BlackTungTung/FinalStep.h"

#include "src/framework/Helper/EnumHelper.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BlackTungTung {

void FinalStep::StartStep() {
    StepController::StartStep();
    if (!_animationName.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _animationName, true);
    ESound sound;
    // The local has no initial value, so it may be read only when the parse succeeds.
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) Framework::AudioHelper::PlaySound(sound);
    engine::Ref<FinalStep> self(this);
    CompleteStepAfter(_timeFinish, [self] {
        if (FinalStep* step = self.get()) step->StopSound();
    });
}

void FinalStep::StopSound() const {
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) Framework::AudioHelper::StopSound(sound);
}

void FinalStep::OnDestroy() { StopSound(); }

void FinalStep::ListReferences(StepReferences& out) const { out.Animate(_animationName, "_animationName"); }

}  // namespace Pelmora::BlackTungTung
