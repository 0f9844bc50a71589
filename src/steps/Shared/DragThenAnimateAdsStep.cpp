/*
 * Lets a bonus drag go ahead only once the player has accepted the ad offer. The panel's answer
 * enters at HandleWatchAdsButtonClicked, which either ends the step or connects the tool's pick-up
 * and drop handlers. From there a drop on the target leads through PlayAnimation to
 * HandleAnimationComplete and CompleteStep. The tool's events stay unconnected until the answer is
 * true, so taps and drags before it do not reach the handlers here.
 */
#include "src/steps/Shared/DragThenAnimateAdsStep.h"

#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Common {

void DragThenAnimateAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // Recorded before the step can complete, because later steps choose their branch by
    // IsWatchedAds().
    SetWatchedAds(isWatch);
    if (!isWatch) {
        CompleteStep();
        return;
    }
    if (DraggableItem* tool = _draggableItem.get()) {
        _pickUp = tool->OnPickUp.Connect(this, &DragThenAnimateAdsStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &DragThenAnimateAdsStep::HandleItemDropped);
    }
    ShowTutorial();
    ActivateTool();
}

void DragThenAnimateAdsStep::HandleItemBarClicked() { ActivateTool(); }

void DragThenAnimateAdsStep::ActivateTool() {
    if (DraggableItem* tool = _draggableItem.get()) tool->gameObject().SetActive(true);
}

void DragThenAnimateAdsStep::ShowTutorial() { SetObjectsActive(_tutorialObjects, true); }

void DragThenAnimateAdsStep::HandlePickItemUp(DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void DragThenAnimateAdsStep::HandleItemDropped(DraggableItem& item) {
    // A miss changes nothing: the drop connection stays, so the player can try again.
    if (!item.IsTouching(_target.get())) return;
    // Disconnecting before the animation starts keeps a second drop from playing it again.
    _drop.Reset();
    item.gameObject().SetActive(false);
    PlayAnimation();
}

void DragThenAnimateAdsStep::PlayAnimation() {
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &DragThenAnimateAdsStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &DragThenAnimateAdsStep::HandleAnimationComplete));
}

void DragThenAnimateAdsStep::HandleAnimationComplete() {
    PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void DragThenAnimateAdsStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void DragThenAnimateAdsStep::CompleteStep() {
    _pickUp.Reset();
    _drop.Reset();
    // The base call also drops the panel connection and ends the step, so it comes after the
    // tool's connections are released.
    AdsStep::CompleteStep();
}

void DragThenAnimateAdsStep::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

void DragThenAnimateAdsStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

}  // namespace Pelmora::Common
