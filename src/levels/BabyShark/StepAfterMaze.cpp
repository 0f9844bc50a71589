/*
 * Plays one animation chosen by an earlier advertisement answer and completes when it ends.
 * StartStep attaches both callbacks to the track entry it gets back, and from then on the
 * animation drives the step. HandleSpineEvent is virtual, so a derived level can change the event
 * reactions and keep the rest.
 */
#include "src/levels/BabyShark/StepAfterMaze.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BabyShark {

void StepAfterMaze::StartStep() {
    StepController::StartStep();
    // A missing _adsStep counts as not watched.
    const std::string& animation = _adsStep && _adsStep->IsWatchedAds() ? ADS_ANIMATION : NO_ADS_ANIMATION;
    PlaySound(ESound::SFX_Claw_Move);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), animation, false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &StepAfterMaze::HandleSpineEvent));
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &StepAfterMaze::OnAnimationComplete));
}

void StepAfterMaze::PlaySound(ESound sound) {
    if (_audioManager) _audioManager->PlaySound(sound, 1);
}

void StepAfterMaze::HandleSpineEvent(const std::string& eventName) {
    if (eventName != "sound") return;
    PlaySound(ESound::SFX_Pick);
    Framework::Vibration::Vibrate(100);
}

void StepAfterMaze::OnAnimationComplete() {
    // Keeps a late or repeated end callback from completing the step twice.
    if (completeCount() == 0) CompleteStep();
}

void StepAfterMaze::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(ADS_ANIMATION, "ADS_ANIMATION");
    out.Animate(NO_ADS_ANIMATION, "NO_ADS_ANIMATION");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::BabyShark
