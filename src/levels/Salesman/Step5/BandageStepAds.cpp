/*
 * Lets the advertisement answer decide whether a drag-and-animate sequence runs or is skipped, and
 * both outcomes end in CompleteStep. When it runs, the connections made in StartStep carry
 * control: a drop on the target starts the animation, and the end of that animation starts the
 * idle loop and completes the step. The connections are members, so completion can cut them before
 * the base class finishes.
 */
#include "src/levels/Salesman/Step5/BandageStepAds.h"

#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Salesman::Step5 {

void BandageStepAds::StartStep() {
    if (!_adsStep || !_adsStep->IsWatchedAds()) {
        CompleteStep();
        return;
    }
    StepController::StartStep();
    if (DraggableItem* bandage = _draggableItem.get()) {
        _appear = bandage->OnAppearComplete.Connect(this, &BandageStepAds::OnAppearComplete);
        _pickUp = bandage->OnPickUp.Connect(this, &BandageStepAds::OnPickUp);
        _drop = bandage->OnDrop.Connect(this, &BandageStepAds::OnDrop);
        // Activated after the three connections exist, so an arrival reported during activation
        // would still be heard.
        bandage->gameObject().SetActive(true);
    }
}

void BandageStepAds::OnAppearComplete(DraggableItem&) { SetObjectsActive(_tutorialObjects, true); }

void BandageStepAds::OnPickUp(DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void BandageStepAds::OnDrop(DraggableItem& bandage) {
    // A miss keeps the drop connection, so the player can try again.
    if (!bandage.IsTouching(_target.get())) return;
    // Cut before the animation starts, so a further drop cannot start it twice.
    _drop.Reset();
    bandage.gameObject().SetActive(false);
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &BandageStepAds::OnSpineEvent),
                      engine::Action<>::Bind(this, &BandageStepAds::OnAnimationComplete));
}

void BandageStepAds::OnSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas, _audioManager);
}

void BandageStepAds::OnAnimationComplete() {
    PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void BandageStepAds::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
    // Also reached when the advertisement was not watched, so the objects go off on that path too.
    SetObjectsActive(_objApplyHeads, false);
}

void BandageStepAds::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas, _audioManager); }

void BandageStepAds::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Salesman::Step5
