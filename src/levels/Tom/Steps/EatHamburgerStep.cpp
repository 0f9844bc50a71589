/*
 * Turns the answer to the advertisement offer into one of two endings. Declining completes the
 * step at once, while watching completes it from the eating animation's completion callback, so
 * the step stays open until that animation ends.
 */
#include "src/levels/Tom/Steps/EatHamburgerStep.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/levels/Tom/Utils/EventSounds.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::TomLevel {

void EatHamburgerStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // Stored first, so the answer is already set when either path completes the step.
    SetWatchedAds(isWatch);
    if (!isWatch) {
        if (_audioManager) _audioManager->PlaySound(ESound::SFX_Click, 1, 0, false, false, 0);
        Framework::Vibration::Vibrate(100);
        CompleteStep();
        return;
    }
    engine::Ref<EatHamburgerStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kEatAnimation, false);
    if (entry) entry->SetMixDuration(kMixDuration);
    SpineHelper::OnEvent(entry, [self](const std::string& eventName) {
        if (EatHamburgerStep* step = self.get()) step->HandlePlaySound(eventName);
    });
    SpineHelper::OnComplete(entry, [self] {
        EatHamburgerStep* step = self.get();
        // The count keeps a repeated callback from completing the step twice.
        if (!step || step->completeCount() > 0) return;
        // Set before CompleteStep, so that it cannot replace an animation started in response to
        // the completion.
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kIdleAnimation, true);
        step->CompleteStep();
    });
}

void EatHamburgerStep::HandlePlaySound(const std::string& eventName) {
    PlayFirstEventSound(eventName, _soundDatas, _audioManager);
}

void EatHamburgerStep::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

void EatHamburgerStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kEatAnimation, "step_10_2 (watched)");
    out.Animate(kIdleAnimation, "idle_8 (watched)");
}

}  // namespace Pelmora::TomLevel
