/*
 * Drives a two-stage drag with one pair of pliers: one drop takes the handle from the trophy, a
 * later one puts it on the monster. Control passes from callback to callback, through tweens,
 * slides and animation ends, with the player's drops in between. The monster's moves are relative,
 * so where it ends depends on each earlier move having run in full. Dragging is switched off while
 * the pliers are moved by code and on again when that move is reported done.
 */
#include "src/levels/TatataSahur/Step_5/AddHandleStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step5 {

namespace {
engine::Tween MoveMonsterBy(spine::SkeletonAnimation* monster, float dx, float duration) {
    if (!monster) return {};
    return engine::Tween::Move(monster->transform(), {dx, 0, 0}, duration).SetRelative();
}
}  // namespace

void AddHandleStep::StartStep() {
    StepController::StartStep();
    if (Pliers* pliers = _pliers.get()) {
        _pickUp = pliers->OnPickUp.Connect(this, &AddHandleStep::OnPickedUp);
        _drop = pliers->OnDrop.Connect(this, &AddHandleStep::OnDropped);
    }
}

void AddHandleStep::HandleItemBarClicked() {
    engine::Ref<AddHandleStep> self(this);
    engine::Tween move = MoveMonsterBy(_monsterSpine.get(), kMoveAside, kMoveAsideDuration);
    // An empty tween means there is no monster, so there is no move to wait for and the pliers
    // come in directly.
    if (!move) {
        BringPliersAndTrophy();
        return;
    }
    move.OnComplete([self] {
        if (AddHandleStep* step = self.get()) step->BringPliersAndTrophy();
    });
}

void AddHandleStep::BringPliersAndTrophy() {
    if (Pliers* pliers = _pliers.get()) {
        pliers->gameObject().SetActive(true);
        // Dragging stays off until the slide-in ends, so the player's drag and the slide do not
        // both move the pliers.
        pliers->SetActiveDraggable(false);
        engine::Ref<AddHandleStep> self(this);
        pliers->PlayMoveInAnimation(EDirection::Right, Pelmora::DraggableItem::kSlideDistance, [self] {
            AddHandleStep* step = self.get();
            if (!step) return;
            if (step->_tutorial1) step->_tutorial1->SetActive(true);
            if (step->_pliers) step->_pliers->SetActiveDraggable(true);
        });
    }
    if (engine::GameObject* trophy = _trophy.get()) {
        trophy->SetActive(true);
        // The trophy's placed position is read as the end of the move, and From sets the start:
        // one placed at x 1 runs from 5 to 1. OutBack carries it slightly past 1 before it
        // settles.
        engine::Tween::MoveX(trophy->transform(), trophy->transform().position().x, kTrophyDuration)
            .From(kTrophyFromX)
            .SetEase(engine::Ease::OutBack);
    }
}

void AddHandleStep::OnPickedUp(Pelmora::DraggableItem&) {
    if (_tutorial1) _tutorial1->SetActive(false);
    if (_tutorial2) _tutorial2->SetActive(false);
}

// No stage flag is kept: the stages are told apart by the collider touched. A drop that touches
// neither changes nothing, and both connections stay for another try.
void AddHandleStep::OnDropped(Pelmora::DraggableItem& item) {
    if (item.IsTouching(_trophyCollider.get())) TakeHandle();
    if (item.IsTouching(_monsterHandleCollider.get())) PutHandle();
}

void AddHandleStep::TakeHandle() {
    Pliers* pliers = _pliers.get();
    if (!pliers) return;
    pliers->SetHoldingState();
    pliers->gameObject().SetActive(false);
    if (_trophy) _trophy->SetActive(false);
    Framework::Vibration::Vibrate(100);
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Drag_Out, 1);
    engine::Ref<AddHandleStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kTakeAnimation, false);
    // With a mix of 0 Spine cuts straight to the new animation instead of blending from the old
    // pose.
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(entry, [self] {
        AddHandleStep* step = self.get();
        // One test covers both cases: p is null when the step is gone and when the pliers are.
        Pliers* p = step ? step->_pliers.get() : nullptr;
        if (!p) return;
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kTakenIdleAnimation, true);
        // Placed while still switched off, so the pliers are not seen at the old drop point first.
        // The relative move below starts from here: a marker at x -1 brings them to x 3.
        if (step->_pliersStep2Pos) p->transform().set_position(step->_pliersStep2Pos->position());
        p->gameObject().SetActive(true);
        p->SetActiveDraggable(false);
        engine::Tween::Move(p->transform(), {kMoveBack, 0, 0}, kMoveBackDuration).SetRelative();
        // The monster and the pliers move by the same distance in the same time, so the gap
        // between them holds and the monster's arrival stands for both.
        engine::Tween move = MoveMonsterBy(step->_monsterSpine.get(), kMoveBack, kMoveBackDuration);
        move.OnComplete([self] {
            AddHandleStep* s = self.get();
            if (!s) return;
            if (s->_pliers) s->_pliers->SetActiveDraggable(true);
            if (s->_tutorial2) s->_tutorial2->SetActive(true);
            if (s->_monsterHandleCollider) s->_monsterHandleCollider->gameObject().SetActive(true);
        });
    });
}

void AddHandleStep::PutHandle() {
    if (Pliers* pliers = _pliers.get()) pliers->gameObject().SetActive(false);
    // Reset before the animation starts, so that no later drop can run PutHandle again while it
    // plays.
    _drop.Reset();
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Drop_2, 1);
    engine::Ref<AddHandleStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kPutAnimation, false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(entry, [self] {
        AddHandleStep* step = self.get();
        // The step may have been completed in another way while the animation played; the count
        // keeps it from completing twice.
        if (!step || step->completeCount() > 0) return;
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kDoneIdleAnimation, true);
        MoveMonsterBy(step->_monsterSpine.get(), kMoveHome, kMoveBackDuration);
        step->CompleteStep();
    });
}

void AddHandleStep::CompleteStep() {
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

void AddHandleStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kTakeAnimation, "step_10_1");
    out.Animate(kTakenIdleAnimation, "idle_4");
    out.Animate(kPutAnimation, "step_10_2");
    out.Animate(kDoneIdleAnimation, "idle_5");
}

}  // namespace Pelmora::TatataSahur::Step5
