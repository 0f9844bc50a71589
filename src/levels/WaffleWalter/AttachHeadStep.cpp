/*
 * Joins a two-part head by drag and drop. Each accepted drop runs one chain: HandleDrop launches
 * the flight, HandleArrived starts the attach animation, and HandleAttached counts the half and,
 * at two, sends the tray out and ends the step. The side travels along the chain as a bool that
 * HalfOf turns back into objects, and the other half stays locked meanwhile so that two chains do
 * not overlap.
 */
#include "src/levels/WaffleWalter/AttachHeadStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::WaffleWalter {

void AttachHeadStep::StartStep() {
    StepController::StartStep();
    if (_headPartLeft) _leftDrop = _headPartLeft->OnDrop.Connect(this, &AttachHeadStep::HandleDrop);
    if (_headPartRight) _rightDrop = _headPartRight->OnDrop.Connect(this, &AttachHeadStep::HandleDrop);
}

// Gathers one side's objects, animation and track, so the later handlers need no left and right
// branches. The pointers come from editor references and may be null.
AttachHeadStep::Half AttachHeadStep::HalfOf(bool left) const {
    if (left)
        return {_headPartLeft.get(), _headPartRight.get(), _attachedHeadLeft.get(), _attachHeadLeftFollower.get(),
                kLeftAttachAnimation, kLeftTrack};
    return {_headPartRight.get(), _headPartLeft.get(), _attachedHeadRight.get(), _attachHeadRightFollower.get(),
            kRightAttachAnimation, kRightTrack};
}

void AttachHeadStep::SetDraggable(Pelmora::DraggableItem* part, bool draggable) {
    if (part) part->SetActiveDraggable(draggable);
}

void AttachHeadStep::HandleItemBarClicked() {
    engine::Transform* tray = _tray.get();
    if (!tray) return;
    tray->gameObject().SetActive(true);
    SetDraggable(_headPartLeft.get(), false);
    SetDraggable(_headPartRight.get(), false);
    engine::Ref<AttachHeadStep> self(this);
    // The target x is read before From moves the tray, so the tray ends where the editor placed
    // it. The halves stay locked until then, so neither is picked up from a moving tray.
    engine::Tween::MoveX(*tray, tray->position().x, kTrayDuration)
        .From(kTrayFromX)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (AttachHeadStep* step = self.get()) {
                step->SetDraggable(step->_headPartLeft.get(), true);
                step->SetDraggable(step->_headPartRight.get(), true);
            }
        });
}

void AttachHeadStep::HandleDrop(Pelmora::DraggableItem& item) {
    // Only the two halves are connected to this handler, so an item that is not the left one is
    // taken as the right.
    const bool left = &item == _headPartLeft.get();
    engine::Collider2D* target = left ? static_cast<engine::Collider2D*>(_targetHeadLeft.get())
                                      : static_cast<engine::Collider2D*>(_targetHeadRight.get());
    if (!item.IsTouching(target)) return;
    const Half half = HalfOf(left);
    SetDraggable(half.other, false);
    const engine::Vector3 from = item.transform().position();
    item.gameObject().SetActive(false);
    if (!half.attached) {
        HandleArrived(left);
        return;
    }
    half.attached->SetActive(true);
    engine::Ref<AttachHeadStep> self(this);
    // Speed-based, so the time depends on the distance: 10 units at kFlySpeed 5 take 2 seconds.
    engine::Tween::Move(half.attached->transform(), half.attached->transform().position(), kFlySpeed)
        .From(from)
        .SetSpeedBased()
        .SetEase(engine::Ease::InQuart)
        .OnComplete([self, left] {
            if (AttachHeadStep* step = self.get()) step->HandleArrived(left);
        });
}

void AttachHeadStep::HandleArrived(bool left) {
    const Half half = HalfOf(left);
    // The landed half stays in view and follows its bone from now on.
    if (half.follower) {
        half.follower->gameObject().SetActive(true);
        half.follower->set_enabled(true);
    }
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Drop_2, 1);
    Framework::Vibration::Vibrate(kVibrationMs);
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    spine::TrackEntryPtr entry = monster ? monster->AnimationState().SetAnimation(half.track, half.animation, false) : nullptr;
    engine::Ref<AttachHeadStep> self(this);
    // Without a monster or a track entry there is no end to wait for, so the half is counted at
    // once and the step can still finish.
    if (!entry) {
        HandleAttached(left);
        return;
    }
    SpineHelper::OnComplete(entry, [self, left] {
        if (AttachHeadStep* step = self.get()) step->HandleAttached(left);
    });
}

void AttachHeadStep::HandleAttached(bool left) {
    const Half half = HalfOf(left);
    SetDraggable(half.other, true);
    *_headAttachedCount += 1;
    if (_headAttachedCount != 2) return;
    engine::Ref<AttachHeadStep> self(this);
    // The move is relative: a tray at x = 3 ends at x = -7.
    if (engine::Transform* tray = _tray.get())
        engine::Tween::MoveX(*tray, -kTrayLeaveDistance, kTrayDuration)
            .SetRelative()
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self] {
                if (AttachHeadStep* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
            });
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) {
        // Higher tracks play over lower ones, so the attach poses must go before the idle on track
        // 0 can show in full.
        monster->AnimationState().ClearTrack(kLeftTrack);
        monster->AnimationState().ClearTrack(kRightTrack);
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), kDoneIdleAnimation, true);
    // Without a tray no tween will finish the step, so it completes here.
    if (!_tray) CompleteStep();
}

void AttachHeadStep::CompleteStep() {
    _leftDrop.Reset();
    _rightDrop.Reset();
    StepController::CompleteStep();
}

void AttachHeadStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kLeftAttachAnimation, "kLeftAttachAnimation");
    out.Animate(kRightAttachAnimation, "kRightAttachAnimation");
    out.Animate(kDoneIdleAnimation, "kDoneIdleAnimation");
}

}  // namespace Pelmora::WaffleWalter
