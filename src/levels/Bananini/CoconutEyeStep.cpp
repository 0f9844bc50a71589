/*
 * Runs a placement step in which two draggable halves fill a list of targets. _count is the shared
 * state: it selects the next target, names the animation to play and tells the animation's end
 * whether to wait for the other half or to finish. The holder brings the halves in and, after the
 * second, takes itself out before the step completes.
 */
#include "src/levels/Bananini/CoconutEyeStep.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Bananini {

void CoconutEyeStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* half = _draggableItem1.get()) {
        _pickUp1 = half->OnPickUp.Connect(this, &CoconutEyeStep::HandlePickUp);
        _drop1 = half->OnDrop.Connect(this, &CoconutEyeStep::HandleItem1Dropped);
    }
    if (DraggableItem* half = _draggableItem2.get()) {
        _pickUp2 = half->OnPickUp.Connect(this, &CoconutEyeStep::HandlePickUp);
        _drop2 = half->OnDrop.Connect(this, &CoconutEyeStep::HandleItem2Dropped);
    }
}

void CoconutEyeStep::ListReferences(StepReferences& out) const {
    // Lists one name per target, counting from 1 as Place does. Two targets with the default
    // prefix give \"step_8_1\" and \"step_8_2\".
    for (size_t i = 1; i <= _targetEye.size(); ++i) out.Animate(_animationEye + std::to_string(i), "_animationEye");
    out.Animate(kIdleOne, "(code)");
    out.Animate(kIdleBoth, "(code)");
}

void CoconutEyeStep::HandleItemBarClicked() {
    if (_draggableItem1) _draggableItem1->gameObject().SetActive(true);
    if (_draggableItem2) _draggableItem2->gameObject().SetActive(true);
    MinionLevel::PreMoveInStep* holder = _preMoveInStep.get();
    if (!holder) return;
    holder->gameObject().SetActive(true);
    // The slide may outlast the step, so the callback holds a Ref and checks it before touching
    // the hint.
    engine::Ref<CoconutEyeStep> self(this);
    holder->PlayMoveInAnimation(EDirection::Right, kSlideDistance, [self] {
        if (CoconutEyeStep* step = self.get())
            if (step->_tutorialCircleRight) step->_tutorialCircleRight->SetActive(true);
    });
}

void CoconutEyeStep::HandlePickUp(DraggableItem&) {
    if (_tutorialCircleLeft) _tutorialCircleLeft->SetActive(false);
    if (_tutorialCircleRight) _tutorialCircleRight->SetActive(false);
    _isPickUp = true;
}

void CoconutEyeStep::HandleItem1Dropped(DraggableItem& item) { Place(item, _drop1); }

void CoconutEyeStep::HandleItem2Dropped(DraggableItem& item) { Place(item, _drop2); }

// Each half passes its own drop connection, so placing one leaves the other listening. With _count
// at 0 only _targetEye[0] is tested, and a half dropped on _targetEye[1] is ignored. Once it
// touches, _count becomes 1 and \"step_8_1\" plays; the other half is then tested against
// _targetEye[1] and plays \"step_8_2\". The size check keeps the index inside the list.
void CoconutEyeStep::Place(DraggableItem& item, engine::ScopedConnection& drop) {
    if (_count >= static_cast<int>(_targetEye.size())) return;
    if (!item.IsTouching(_targetEye[static_cast<size_t>(*_count)].get())) return;
    // Raised before the name is built, because the animations are numbered from 1 while the
    // targets are indexed from 0.
    ++*_count;
    drop.Reset();
    item.gameObject().SetActive(false);
    PlayAnimation(_animationEye + std::to_string(*_count));
}

void CoconutEyeStep::PlayAnimation(const std::string& animationName) {
    PlayStepAnimation(*this, _monsterSpine.get(), animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &CoconutEyeStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &CoconutEyeStep::HandleAnimationComplete));
}

void CoconutEyeStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void CoconutEyeStep::LoopIdle(const char* idle) { PlayIdle(_monsterSpine.get(), idle, _idleMixDuration); }

// Branches on the count at the time the animation ends, and a count other than 1 or 2 does
// nothing. The finish is tied to exactly 2, the number of halves, whatever the number of targets.
void CoconutEyeStep::HandleAnimationComplete() {
    if (_count == 1) {
        LoopIdle(kIdleOne);
        if (!_isPickUp && _tutorialCircleLeft) _tutorialCircleLeft->SetActive(true);
        return;
    }
    if (_count != 2) return;
    LoopIdle(kIdleBoth);
    LoopIdle(kIdleBoth);
    Unsubscribe();
    engine::Ref<CoconutEyeStep> self(this);
    auto complete = [self] {
        if (self) self->CompleteStep();
    };
    // Completion waits for the holder to leave; with no holder it happens at once.
    if (MinionLevel::PreMoveInStep* holder = _preMoveInStep.get()) holder->PlayMoveOutAnimation(EDirection::Right, kSlideDistance, complete);
    else complete();
}

// Called on the finish and again on destruction, when some or all of these connections are already
// reset.
void CoconutEyeStep::Unsubscribe() {
    _pickUp1.Reset();
    _pickUp2.Reset();
    _drop1.Reset();
    _drop2.Reset();
}

void CoconutEyeStep::OnDestroy() {
    Unsubscribe();
    AnimationCues::StopListedSounds(_soundDatas);
}

}  // namespace Pelmora::Bananini
