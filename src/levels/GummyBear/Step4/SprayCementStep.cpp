/*
 * Runs the spraying as a chain of tween callbacks: a drop on a patch calls Spray, whose move ends
 * in OnReachedStart, whose move ends in OnReachedEnd, which either brings the sprayer back or
 * finishes the step. The spraying flag spans that chain and the count grows at its end. The shared
 * rotation tween is replaced at each turn, and the callbacks hold a checked reference because the
 * step may be gone when they fire.
 */
#include "src/levels/GummyBear/Step4/SprayCementStep.h"

#include "platform/engine/log.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::GummyBear::Step4 {

void SprayCementStep::StartStep() {
    StepController::StartStep();
    DraggableItem* sprayer = _sprayer.get();
    // Read before any pick-up can turn the sprayer, since every later turn back aims at these
    // angles.
    if (sprayer) _rotationOriginal = sprayer->transform().localEulerAngles();
    for (const auto& cement : _cements)
        if (cement) cement->gameObject().SetActive(true);
    if (sprayer) {
        _appear = sprayer->OnAppearComplete.Connect(this, &SprayCementStep::OnAppearComplete);
        _pickUp = sprayer->OnPickUp.Connect(this, &SprayCementStep::OnPickUp);
        _drop = sprayer->OnDrop.Connect(this, &SprayCementStep::OnDrop);
    }
    if (!_isShowItemBarWhenStart) {
        if (sprayer) sprayer->gameObject().SetActive(true);
        SetObjectsActive(_tutorialObjects, true);
    }
}

void SprayCementStep::HandleItemBarClicked() {
    if (_sprayer) _sprayer->gameObject().SetActive(true);
}

void SprayCementStep::OnAppearComplete(DraggableItem&) {
    if (_isShowItemBarWhenStart) SetObjectsActive(_tutorialObjects, true);
}

void SprayCementStep::TurnSprayer(engine::Vector3 localAngles, float duration) {
    // A drop within 0.2 s of the pick-up finds the first turn still running; killing it keeps two
    // tweens from driving one rotation.
    _rotateTween->Kill();
    if (DraggableItem* sprayer = _sprayer.get())
        _rotateTween = engine::Tween::LocalRotate(sprayer->transform(), localAngles, duration);
}

void SprayCementStep::OnPickUp(DraggableItem&) {
    TurnSprayer(_rotationWhenPickedUp, kPickUpTurn);
    SetObjectsActive(_tutorialObjects, false);
}

void SprayCementStep::OnDrop(DraggableItem& item) {
    // Only one patch can be in progress, so a drop during a run is ignored.
    if (_isSpraying) return;
    for (size_t i = 0; i < _cements.size(); ++i) {
        Cement* cement = _cements[i].get();
        if (!cement || !item.IsTouching(cement->CheckPoint())) continue;
        Spray(i);
        // Names pair with patches by index: with two names and three patches, the patch at index 2
        // is still sprayed but only logs a warning.
        if (i < _animationNames.size()) {
            SpineHelper::SetAnimation(_monsterSpine.get(), _animationNames[i], false);
            SpineHelper::AddAnimation(_monsterSpine.get(), kIdleAnimation, true);
        } else {
            engine::Debug::LogWarning("SprayCementStep '" + gameObject().name() + "': no animation for cement " +
                                      std::to_string(i));
        }
        return;
    }
    // Missed every spot: the sprayer turns back while its drag handler takes it home.
    TurnSprayer(*_rotationOriginal, kPickUpTurn);
}

void SprayCementStep::Spray(size_t index) {
    DraggableItem* sprayer = _sprayer.get();
    Cement* cement = _cements[index].get();
    engine::Transform* start = cement ? cement->SprayStartPoint() : nullptr;
    if (!sprayer || !start) return;
    _isSpraying = true;
    engine::Tween::Kill(sprayer->transform());
    // The kill above also ended any running turn, so the old handle is emptied before a new one is
    // stored.
    _rotateTween = engine::Tween{};
    // Switching the drag handler off also stops its way home.
    sprayer->SetActiveDraggable(false);
    _rotateTween = engine::Tween::LocalRotate(sprayer->transform(), start->localEulerAngles(), kTurnToStart,
                                              engine::RotateMode::Fast);
    engine::Ref<SprayCementStep> self(this);
    // This move ends after 0.3 s, while the turn needs 0.5 s. OnReachedStart then cuts the turn
    // short and turns back from the angle reached so far.
    engine::Tween::Move(sprayer->transform(), start->position(), kMoveToStart).OnComplete([self, index] {
        if (SprayCementStep* step = self.get()) step->OnReachedStart(index);
    });
}

void SprayCementStep::OnReachedStart(size_t index) {
    DraggableItem* sprayer = _sprayer.get();
    Cement* cement = index < _cements.size() ? _cements[index].get() : nullptr;
    if (!sprayer || !cement) return;
    Framework::AudioHelper::PlaySound(ESound::SFX_SprayCement);
    cement->Show();
    TurnSprayer(*_rotationOriginal, kSprayDuration);
    engine::Transform* end = cement->SprayEndPoint();
    // Without an end point the sprayer stays where it is, but the tween still lasts 0.5 s and
    // leads on to OnReachedEnd.
    const engine::Vector3 to = end ? end->position() : sprayer->transform().position();
    engine::Ref<SprayCementStep> self(this);
    engine::Tween::Move(sprayer->transform(), to, kSprayDuration).OnComplete([self] {
        if (SprayCementStep* step = self.get()) step->OnReachedEnd();
    });
}

void SprayCementStep::OnReachedEnd() {
    DraggableItem* sprayer = _sprayer.get();
    _isSpraying = false;
    ++*_count;
    if (!sprayer) return;
    engine::Ref<SprayCementStep> self(this);
    // With three patches, counts 1 and 2 bring the sprayer back and count 3 ends the step.
    if (*_count < static_cast<int>(_cements.size())) {
        if (DragHandler* handler = _dragHandler.get()) handler->ReturnDefaultPosition(true);
        engine::Ref<DraggableItem> tool(sprayer);
        // Dragging returns only when the slide is over, so the player cannot pull against a
        // running tween.
        sprayer->PlayMoveInAnimation(EDirection::Right, kSlideDistance, [tool] {
            if (DraggableItem* t = tool.get()) t->SetActiveDraggable(true);
        });
        return;
    }
    // The listeners go before the slide out, so no sprayer event can start another run while the
    // step is ending.
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    sprayer->PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        SprayCementStep* step = self.get();
        if (!step) return;
        step->CompleteStep();
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kIdleAnimation, true);
    });
}

void SprayCementStep::ListReferences(StepReferences& out) const {
    for (size_t i = 0; i < _animationNames.size(); ++i)
        out.Animate(_animationNames[i], "_animationNames[" + std::to_string(i) + "]");
    out.Animate(kIdleAnimation, "idle after spraying");
}

}  // namespace Pelmora::GummyBear::Step4
