/*
 * Plays one of two pouring animations as soon as the step starts, without waiting for the bar. The
 * animation then drives the rest: its events switch the looping pour sound on and off, and its end
 * completes the step through OnPoured.
 */
#include "src/levels/Capuchino/Step6/PourCoffeeStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Capuchino::Step6 {

void PourCoffeeStep::StartStep() {
    StepController::StartStep();
    // Read once, here, so the advertisement must have been answered before this step starts; a
    // missing _adsStep counts as not watched.
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), watched ? ADS_ANIMATION : NO_ADS_ANIMATION, false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &PourCoffeeStep::HandleSpineEvent));
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &PourCoffeeStep::OnPoured));
}

void PourCoffeeStep::HandleSpineEvent(const std::string& eventName) {
    if (!_audioManager) return;
    if (eventName == kPourStartEvent) _audioManager->PlaySound(ESound::SFX_Watering_Stalk, 1, 0, true);
    else if (eventName == kPourEndEvent) _audioManager->StopSound(ESound::SFX_Watering_Stalk);
}

void PourCoffeeStep::OnPoured() {
    // Skips the completion if the step has already completed.
    if (completeCount() == 0) CompleteStep();
}

void PourCoffeeStep::OnDestroy() {
    // The loop would otherwise go on when the step is destroyed between the two events.
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Watering_Stalk);
}

void PourCoffeeStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(ADS_ANIMATION, "ADS_ANIMATION");
    out.Animate(NO_ADS_ANIMATION, "NO_ADS_ANIMATION");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Capuchino::Step6
