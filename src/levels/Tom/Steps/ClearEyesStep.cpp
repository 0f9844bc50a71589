/*
 * Takes one eye at a time through a chain of callbacks: OnDrop picks the eye and starts the
 * flight, the end of the flight calls PlayEyeAnimation, and the end of that animation calls
 * OnEyeAnimationEnd, which either completes the step or sends the bottle back for another drop.
 * The eye's index travels along the chain as an argument, while the IsEyeCleared flags hold the
 * lasting progress. The bottle stays locked from the drop until it is home again, so two chains do
 * not overlap.
 */
#include "src/levels/Tom/Steps/ClearEyesStep.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/levels/Tom/Utils/EventSounds.h"
#include "src/shell/Define/EDirection.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TomLevel {

void ClearEyesStep::StartStep() {
    StepController::StartStep();
    if (Pelmora::DraggableItem* bottle = _draggableItem.get()) {
        _pickUp = bottle->OnPickUp.Connect(this, &ClearEyesStep::OnPickUp);
        _drop = bottle->OnDrop.Connect(this, &ClearEyesStep::OnDrop);
    }
}

void ClearEyesStep::HandleItemBarClicked() {
    Pelmora::DraggableItem* bottle = _draggableItem.get();
    if (!bottle) return;
    bottle->gameObject().SetActive(true);
    // The callbacks in this class capture a Ref and ask it for the step when they run, so a late
    // call does nothing once the Ref yields null.
    engine::Ref<ClearEyesStep> self(this);
    bottle->PlayMoveInAnimation(EDirection::Right, Pelmora::DraggableItem::kSlideDistance, [self] {
        ClearEyesStep* step = self.get();
        if (!step) return;
        if (engine::GameObject* hint = step->_tutorialGo.get()) hint->SetActive(true);
    });
}

void ClearEyesStep::OnPickUp(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

void ClearEyesStep::OnDrop(Pelmora::DraggableItem& item) {
    // Read before this eye is marked below. Afterwards it would be true even for the first eye,
    // which would then play EyeCompleteAnimationKey.
    const bool hasOneEyeCleared =
        std::any_of(_eyesData.begin(), _eyesData.end(), [](const AnimationData& e) { return e.IsEyeCleared; });
    size_t eye = 0;
    // Skips eyes that are cleared, have no collider or are not touched; the null test has to come
    // before IsTouching. If eye 0 is cleared and the bottle touches eye 1, the loop stops at 1. If
    // nothing matches, it stops at the list's size.
    while (eye < _eyesData.size() &&
           (_eyesData[eye].IsEyeCleared || !_eyesData[eye].EyeCollider || !item.IsTouching(_eyesData[eye].EyeCollider.get())))
        ++eye;
    if (eye == _eyesData.size()) return;

    AnimationData& data = _eyesData[eye];
    data.IsEyeCleared = true;
    data.EyeCollider->set_enabled(false);
    item.SetActiveDraggable(false);
    engine::Transform* target = data.EyeTarget.get();
    // Without a target there is no flight to wait for, so the animation starts where the bottle
    // was dropped.
    if (!target) {
        PlayEyeAnimation(eye, hasOneEyeCleared);
        return;
    }
    engine::Tween::Move(item.transform(), target->position(), kFlyDuration);
    engine::Ref<ClearEyesStep> self(this);
    // The move and the turn last equally long, and just the turn carries the callback, so
    // PlayEyeAnimation runs once per drop.
    engine::Tween::Rotate(item.transform(), target->eulerAngles(), kFlyDuration).OnComplete([self, eye, hasOneEyeCleared] {
        if (ClearEyesStep* step = self.get()) step->PlayEyeAnimation(eye, hasOneEyeCleared);
    });
}

void ClearEyesStep::PlayEyeAnimation(size_t eye, bool hasOneEyeCleared) {
    if (EyeDropBottle* bottle = _eyeDropBottle.get()) bottle->SetActive(false);
    const AnimationData& data = _eyesData[eye];
    engine::Ref<ClearEyesStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(),
                                           hasOneEyeCleared ? data.EyeCompleteAnimationKey : data.EyeAnimationKey, false);
    SpineHelper::OnEvent(entry, [self](const std::string& eventName) {
        if (ClearEyesStep* step = self.get()) step->HandlePlaySound(eventName);
    });
    SpineHelper::OnComplete(entry, [self, eye] {
        if (ClearEyesStep* step = self.get()) step->OnEyeAnimationEnd(eye);
    });
    for (const PlayVibrationData& cue : _vibrateDatas) {
        // Event cues are left to HandlePlaySound; scheduling them here too would make them vibrate
        // twice.
        if (cue.IsPlayByEvent) continue;
        // Copied so that the delayed call holds its own number and does not depend on the cue
        // still being in the list.
        const int duration = cue.Duration;
        Framework::DelayedCallExtension::InvokeDelay(*this, cue.PlayAfter,
                                                     [duration] { Framework::Vibration::Vibrate(duration); });
    }
}

void ClearEyesStep::OnEyeAnimationEnd(size_t eye) {
    // The whole list is tested, not a count of two: with three entries, the second and third eyes
    // would both play EyeCompleteAnimationKey, and the step would complete after the third.
    const bool allCleared =
        std::all_of(_eyesData.begin(), _eyesData.end(), [](const AnimationData& e) { return e.IsEyeCleared; });
    if (allCleared) {
        if (completeCount() > 0) return;
        CompleteStep();
        SpineHelper::SetAnimation(_monsterSpine.get(), _completedStepAnimationKey, true);
        return;
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), _eyesData[eye].IdleAnimationKey, true);
    if (EyeDropBottle* picture = _eyeDropBottle.get()) picture->SetActive(true);
    Pelmora::DraggableItem* bottle = _draggableItem.get();
    if (!bottle) return;
    engine::Tween::Rotate(bottle->transform(), {0, 0, 0}, kFlyDuration);
    // The callback needs the bottle alone, so it holds a Ref to that and not to the step.
    // Unlocking on arrival keeps the player from grabbing the bottle on its way home.
    engine::Ref<Pelmora::DraggableItem> item(bottle);
    bottle->ReturnDefaultPosition(false, [item] {
        if (Pelmora::DraggableItem* b = item.get()) b->SetActiveDraggable(true);
    });
}

void ClearEyesStep::HandlePlaySound(const std::string& eventName) {
    PlayFirstEventSound(eventName, _soundDatas, _audioManager);
    for (const PlayVibrationData& cue : _vibrateDatas)
        if (cue.IsPlayByEvent && cue.EventName == eventName) {
            Framework::Vibration::Vibrate(cue.Duration);
            return;
        }
}

void ClearEyesStep::ListReferences(Pelmora::StepReferences& out) const {
    for (const AnimationData& eye : _eyesData) {
        out.Animate(eye.EyeAnimationKey, "_eyesData.EyeAnimationKey");
        out.Animate(eye.EyeCompleteAnimationKey, "_eyesData.EyeCompleteAnimationKey");
        out.Animate(eye.IdleAnimationKey, "_eyesData.IdleAnimationKey");
    }
    out.Animate(_completedStepAnimationKey, "_completedStepAnimationKey");
}

}  // namespace Pelmora::TomLevel
