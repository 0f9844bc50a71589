/*
 * Works through a list of spots, each a drag followed by a hold, with the head of the list as the
 * current one. A drop moves the tool into place, then HandleSnapped swaps it for the hold object,
 * whose press and release run or freeze the animation through its time scale. When that animation
 * ends, HandleStateComplete removes the head and either brings the tool back or completes the
 * step. The monster must be known before its signals can be connected, so both enabling and
 * starting try to subscribe.
 */
#include "src/levels/Udin/SyringeStep.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Udin {

void SyringeStep::StartStep() {
    StepController::StartStep();
    if (_syringeInforList.empty())
        engine::Debug::LogWarning("SyringeStep '" + gameObject().name() + "': no injection spots");
    // The object may have been enabled before Init gave the step its monster.
    Subscribe();
}

void SyringeStep::OnEnable() { Subscribe(); }

void SyringeStep::OnDisable() { Unsubscribe(); }

// Destruction can come in mid-press, when no release will follow to stop the sound.
void SyringeStep::OnDestroy() { PlayXylanh(false); }

void SyringeStep::Subscribe() {
    if (_isCompleted) return;
    // _drop stands for all three syringe connections, as _stateComplete does for the monster's
    // two, so a second call adds no duplicate handlers.
    if (Pelmora::DraggableItem* syringe = _syringeDragHandler.get(); syringe && !_drop) {
        _pickUp = syringe->OnPickUp.Connect(this, &SyringeStep::HandlePickUp);
        _drop = syringe->OnDrop.Connect(this, &SyringeStep::HandleDrop);
        _appear = syringe->OnAppearComplete.Connect(this, &SyringeStep::HandleAppearComplete);
    }
    if (spine::SkeletonAnimation* monster = _monsterSpine.get(); monster && !_stateComplete) {
        _stateEvent = monster->AnimationState().Event.Connect(this, &SyringeStep::HandleStateEvent);
        _stateComplete = monster->AnimationState().Complete.Connect(this, &SyringeStep::HandleStateComplete);
    }
}

void SyringeStep::Unsubscribe() {
    _pickUp.Reset();
    _drop.Reset();
    _appear.Reset();
    _stateEvent.Reset();
    _stateComplete.Reset();
    _press.Reset();
    _release.Reset();
}

void SyringeStep::HandleItemBarClicked() {
    if (_syringeDragHandler) _syringeDragHandler->gameObject().SetActive(true);
}

void SyringeStep::HandleAppearComplete(Pelmora::DraggableItem& item) {
    item.SetActiveDraggable(true);
    item.SetDefaultPosition(item.transform().position());
    if (const SyringeInfor* spot = Head()) {
        if (spot->TutorialDragGo) spot->TutorialDragGo->SetActive(true);
        if (spot->Circle) spot->Circle->SetActive(true);
    }
}

void SyringeStep::HandlePickUp(Pelmora::DraggableItem&) {
    if (const SyringeInfor* spot = Head()) {
        if (spot->TutorialDragGo) spot->TutorialDragGo->SetActive(false);
        if (spot->Circle) spot->Circle->SetActive(false);
    }
}

void SyringeStep::HandleDrop(Pelmora::DraggableItem& item) {
    const SyringeInfor* spot = Head();
    if (!spot || !item.IsTouching(spot->Target.get())) return;
    engine::Transform* pose = spot->TfSyringeMoveTo.get();
    // Prevents a second drag during the snap; HandleAppearComplete makes the syringe draggable
    // again for the next spot.
    item.SetActiveDraggable(false);
    // Without a pose there is nothing to move towards, so the hold phase begins within this same
    // call.
    if (!pose) {
        HandleSnapped();
        return;
    }
    engine::Transform& syringe = item.transform();
    engine::Tween::Scale(syringe, pose->localScale(), kSnapDuration);
    engine::Tween::LocalRotate(syringe, pose->eulerAngles(), kSnapDuration, engine::RotateMode::Fast);
    // The step may be gone when the tween ends, so the callback holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<SyringeStep> self(this);
    // The three tweens share kSnapDuration, so the callback on the move alone marks the end of the
    // whole snap.
    engine::Tween::Move(syringe, pose->position(), kSnapDuration).OnComplete([self] {
        if (SyringeStep* step = self.get()) step->HandleSnapped();
    });
}

void SyringeStep::HandleSnapped() {
    const SyringeInfor* spot = Head();
    if (!spot || _isCompleted) return;
    // Reset for each spot. Left true from the previous one, it would make HandlePress return early
    // and the new prick would stay frozen at time scale 0.
    _isDoneAnimation = false;
    if (Pelmora::HoldObject* hold = _holdObject.get()) {
        hold->gameObject().SetActive(true);
        _press = hold->OnMouseDown.Connect(this, &SyringeStep::HandlePress);
        _release = hold->OnMouseUp.Connect(this, &SyringeStep::HandleRelease);
    }
    if (Pelmora::DraggableItem* syringe = _syringeDragHandler.get()) {
        syringe->gameObject().SetActive(false);
        syringe->ReturnDefaultPosition(true);
    }
    if (spot->TutorialHoldGo) spot->TutorialHoldGo->SetActive(true);
    spine::TrackEntryPtr prick = SpineHelper::SetAnimation(_monsterSpine.get(), spot->PrickAnimation, false);
    if (prick) {
        prick->SetTrackTime(0);
        prick->SetTimeScale(0);
    }
}

void SyringeStep::HandlePress() {
    // Placed before the _isDoneAnimation test, so the sound still follows the press while the
    // prick runs out by itself.
    PlayXylanh(true);
    if (_isDoneAnimation) return;
    if (const SyringeInfor* spot = Head(); spot && spot->TutorialHoldGo) spot->TutorialHoldGo->SetActive(false);
    // Higher Spine tracks are applied over lower ones, so an idle left on track 1 would cover the
    // prick on track 0.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) monster->AnimationState().ClearTrack(kIdleTrack);
    SetPrickTimeScale(1);
}

void SyringeStep::HandleRelease() {
    PlayXylanh(false);
    if (_isDoneAnimation) return;
    // Pausing keeps the track time: a prick released at 0.4 s goes on from 0.4 s at the next
    // press.
    SetPrickTimeScale(0);
    const SyringeInfor* spot = Head();
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!spot || !monster || spot->IdleAnimation.empty()) return;
    if (spine::TrackEntryPtr idle = monster->AnimationState().SetAnimation(kIdleTrack, spot->IdleAnimation, true))
        idle->SetMixDuration(0);
}

void SyringeStep::HandleStateEvent(spine::TrackEntry&, const spine::Event& e) {
    if (!Head()) return;
    if (e.Name == kVibrateEvent) Framework::Vibration::Vibrate(kVibrationMs);
    else if (e.Name == kDoneEvent) _isDoneAnimation = true;
}

void SyringeStep::HandleStateComplete(spine::TrackEntry& entry) {
    const SyringeInfor* spot = Head();
    // Loops report a completion on each cycle, and entries on both tracks arrive here, so the name
    // decides. An empty PrickAnimation matches nothing.
    if (!spot || spot->PrickAnimation.empty() || entry.Animation().Name() != spot->PrickAnimation) return;
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (monster) monster->AnimationState().ClearTrack(kIdleTrack);
    if (!spot->NextIdleAnimation.empty()) SpineHelper::SetAnimation(monster, spot->NextIdleAnimation, true);
    // HandleSnapped connects these again for the next spot; between spots no press or release is
    // heard.
    _press.Reset();
    _release.Reset();
    if (_holdObject) _holdObject->gameObject().SetActive(false);
    // The erase invalidates spot, so everything that needs its fields stands above. With two
    // spots, the second is now the head and the next drop is tested against its Target.
    _syringeInforList.erase(_syringeInforList.begin());
    if (_syringeInforList.empty()) {
        CompleteStep();
        return;
    }
    if (engine::Transform* syringe = _tfSyringe()) {
        // The snap left the old spot's scale and rotation on the syringe. They are put back before
        // it is shown; its position was already restored in HandleSnapped.
        syringe->set_localScale({1, 1, 1});
        syringe->set_eulerAngles({0, 0, 0});
        syringe->gameObject().SetActive(true);
    }
}

void SyringeStep::SetPrickTimeScale(float scale) {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    // Acts on whatever entry is current on track 0, so callers rely on the prick staying there
    // from HandleSnapped until it ends.
    if (spine::TrackEntryPtr prick = monster->AnimationState().GetCurrent(kPrickTrack)) prick->SetTimeScale(scale);
}

void SyringeStep::PlayXylanh(bool play) {
    ESound sound;
    if (!_audioManager || !Framework::EnumHelper::TryParseEnum(_xylanhSound, sound)) return;
    if (play) _audioManager->PlaySound(sound, 1);
    else _audioManager->StopSound(sound);
}

void SyringeStep::CompleteStep() {
    // The whole animation state is heard only while the step runs: later steps' animations (and
    // their completions) must never reach it.
    _isCompleted = true;
    Unsubscribe();
    StepController::CompleteStep();
}

void SyringeStep::ListReferences(Pelmora::StepReferences& out) const {
    // The indices follow the list as it stands: once a spot is done, the former [1] is reported as
    // [0].
    for (size_t i = 0; i < _syringeInforList.size(); ++i) {
        const SyringeInfor& spot = _syringeInforList[i];
        const std::string field = "_syringeInforList[" + std::to_string(i) + "].";
        out.Animate(spot.PrickAnimation, field + "PrickAnimation");
        out.Animate(spot.IdleAnimation, field + "IdleAnimation");
        out.Animate(spot.NextIdleAnimation, field + "NextIdleAnimation");
    }
}

}  // namespace Pelmora::Udin
