/*
 * Runs a drag-and-slap bonus that the answer to an advertisement unlocks. Control passes along a
 * chain of callbacks: the answer starts a glide that brings the tool in, a drop on the target
 * starts a second glide, the end of that glide plays the animation, and the animation's end
 * completes the step. The glide callbacks hold engine::Ref handles and check them before use,
 * because the step or the tool may be gone when a glide ends.
 */
#include "src/levels/Ambalabu/SlapFliesAdsStep.h"

#include "platform/tween/tween.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Ambalabu::Step4 {

void SlapFliesAdsStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    AdsStep::Init(monsterSpine, itemsBar);
    if (_goFlies) _goFlies->SetActive(false);
    if (_goAdsEye) _goAdsEye->SetActive(false);
    if (Pelmora::DraggableItem* tool = _draggableItem.get()) {
        engine::Transform& t = tool->transform();
        // The shift is added to the current position, so a tool placed at x = 2 waits at x = 12;
        // running Init twice would move it twice.
        t.set_position(t.position() + engine::Vector3{kToolSlide, 0, 0});
        tool->gameObject().SetActive(false);
    }
}

void SlapFliesAdsStep::StartStep() {
    AdsStep::StartStep();
    // CompleteStep has already reset the connections by now; connecting after it would leave a
    // finished step listening to the tool.
    if (completeCount() > 0) return;  // no ad panel: taken as declined at once
    if (Pelmora::DraggableItem* tool = _draggableItem.get()) {
        _pickUp = tool->OnPickUp.Connect(this, &SlapFliesAdsStep::OnPickedUp);
        _drop = tool->OnDrop.Connect(this, &SlapFliesAdsStep::OnDropped);
        if (!_isShowItemBarWhenStart) {
            tool->gameObject().SetActive(true);
            ShowTutorial();
        }
    }
    // Also hides the hints the branch above has just shown; after a watched advertisement they
    // return when the tool's glide ends.
    SetObjectsActive(_tutorialObjects, false);
}

void SlapFliesAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // Stored before either branch, so anything the completion sets off can already read the
    // answer.
    SetWatchedAds(isWatch);
    if (!isWatch) {
        CompleteStep();
        return;
    }
    if (_goFlies) _goFlies->SetActive(true);
    Pelmora::DraggableItem* tool = _draggableItem.get();
    if (!tool) return;
    tool->gameObject().SetActive(true);
    engine::Ref<SlapFliesAdsStep> self(this);
    engine::Ref<Pelmora::DraggableItem> toolRef(tool);
    // The relative move undoes the shift made in Init: from x = 12 by -10 the tool ends at x = 2.
    engine::Tween::Move(tool->transform(), {-kToolSlide, 0, 0}, kGlideDuration).SetRelative().OnComplete([self, toolRef] {
        // Home is where the glide ends: the tool was switched on 10 units off its place.
        if (Pelmora::DraggableItem* t = toolRef.get()) t->SetDefaultPosition(t->transform().position());
        if (SlapFliesAdsStep* step = self.get()) step->ShowTutorial();
    });
}

void SlapFliesAdsStep::ShowTutorial() { SetObjectsActive(_tutorialObjects, true); }

void SlapFliesAdsStep::OnPickedUp(Pelmora::DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void SlapFliesAdsStep::OnDropped(Pelmora::DraggableItem& item) {
    // Returning ahead of the resets keeps both connections, so a missed drop can be tried again.
    if (!item.IsTouching(_target.get()) || !_tfAnimPos) return;
    // From here a second pick-up or drop during the glide cannot bring the hints back or start
    // another glide.
    _drop.Reset();
    _pickUp.Reset();
    // The glide replaces the way home the drop has just begun.
    engine::Tween::Kill(item.gameObject());
    engine::Ref<SlapFliesAdsStep> self(this);
    engine::Ref<Pelmora::DraggableItem> toolRef(&item);
    engine::Tween::Move(item.transform(), _tfAnimPos->position(), kGlideDuration).OnComplete([self, toolRef] {
        if (Pelmora::DraggableItem* t = toolRef.get()) t->gameObject().SetActive(false);
        if (SlapFliesAdsStep* step = self.get()) step->PlayAnimation();
    });
}

void SlapFliesAdsStep::PlayAnimation() {
    if (_goFlies) _goFlies->SetActive(false);
    Pelmora::PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _animationMixDuration, _soundDatas,
                               _vibrateDatas,
                               engine::Action<const std::string&>::Bind(this, &SlapFliesAdsStep::HandleSpineEvent),
                               engine::Action<>::Bind(this, &SlapFliesAdsStep::OnAnimationComplete));
}

void SlapFliesAdsStep::HandleSpineEvent(const std::string& eventName) {
    Pelmora::AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void SlapFliesAdsStep::OnAnimationComplete() {
    // A step that has already completed must not complete again or change the monster's idle.
    if (completeCount() > 0) return;
    if (!_idleAnimationName.empty()) {
        Pelmora::PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
        if (_goAdsEye) _goAdsEye->SetActive(true);
    }
    CompleteStep();
}

void SlapFliesAdsStep::CompleteStep() {
    // A declined advertisement gets here with both connections still live, so they are cut for
    // that path too.
    _pickUp.Reset();
    _drop.Reset();
    AdsStep::CompleteStep();
}

void SlapFliesAdsStep::OnDestroy() { Pelmora::AnimationCues::StopListedSounds(_soundDatas); }

void SlapFliesAdsStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_animationName, "_animationName (watched)");
    out.Animate(_idleAnimationName, "_idleAnimationName (watched)");
}

}  // namespace Pelmora::Ambalabu::Step4
