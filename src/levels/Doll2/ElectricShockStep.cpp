/*
 * Runs the step as a chain in which each stage starts the next: the bar tap slides the adapter in,
 * its arrival frees the plug, a per-frame contact test snaps the plug in, and the progress run
 * that follows completes the step. _isDragging links the item's events to Update, and the cable's
 * _isCalculating is raised before its ends move and lowered once they rest. Tween callbacks hold a
 * Ref to the step and test it, so one that fires after the step is gone does nothing to it.
 */
#include "src/levels/Doll2/ElectricShockStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Doll2 {

void ElectricShockStep::OnEnable() {
    if (Pelmora::DraggableItem* plug = _electricShockDraggle.get()) {
        _pickUp = plug->OnPickUp.Connect(this, &ElectricShockStep::OnPickUp);
        _drop = plug->OnDrop.Connect(this, &ElectricShockStep::OnDrop);
    }
}

void ElectricShockStep::OnDisable() {
    _pickUp.Reset();
    _drop.Reset();
}

void ElectricShockStep::HandleItemBarClicked() { Intro(); }

void ElectricShockStep::Intro() {
    LineHandler* cable = _lineHandler.get();
    if (!cable) {
        // With no cable there is nothing to slide, so the step goes straight to the state the
        // slide would have ended in; without this call the plug would never become draggable.
        OnAdapterArrived();
        return;
    }
    // Raised before CalculateLine, because Redraw starts its loop only when it finds the flag set.
    cable->_isCalculating = true;
    cable->CalculateLine();
    engine::Transform& adapter = cable->transform();
    engine::Tween::Kill(adapter);
    engine::Vector3 p = adapter.position();
    adapter.set_position({kStartX, p.y, p.z});
    engine::Ref<ElectricShockStep> self(this);
    engine::Tween::LocalMoveX(adapter, kInX, kSlideDuration).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        ElectricShockStep* step = self.get();
        if (!step) return;
        if (LineHandler* c = step->_lineHandler.get()) c->_isCalculating = false;
        step->OnAdapterArrived();
    });
}

void ElectricShockStep::OnAdapterArrived() {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    if (engine::GameObject* circle = _circleGo.get()) circle->SetActive(true);
    if (Pelmora::DraggableItem* plug = _electricShockDraggle.get()) {
        plug->SetActiveDraggable(true);
        // The home position is read after the slide, so a plug dropped beside the socket returns
        // to where it arrived.
        plug->SetDefaultPosition(plug->transform().position());
    }
}

void ElectricShockStep::OnPickUp(Pelmora::DraggableItem&) {
    _isDragging = true;
    if (LineHandler* cable = _lineHandler.get()) cable->StartCalculating();
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

// Only the contact test stops here. The cable's flag stays up, so the line is still redrawn while
// the plug travels home.
void ElectricShockStep::OnDrop(Pelmora::DraggableItem&) { _isDragging = false; }

void ElectricShockStep::Update() {
    Pelmora::DraggableItem* plug = _electricShockDraggle.get();
    // Contact counts only while the plug is held, so a plug passing over the socket on its way
    // home does not set off the snap.
    if (!_isDragging || !plug || !plug->IsTouching(_targetCollider.get())) return;
    // With the connections gone, no further pick-up or drop reaches the step, and clearing
    // _isDragging keeps this branch from running again on the next frame.
    _pickUp.Reset();
    _drop.Reset();
    _isDragging = false;
    if (engine::GameObject* circle = _circleGo.get()) circle->SetActive(false);
    PlayNamedSound(_powerChargeSound);
    if (Plug* p = _plug.get())
        if (engine::GameObject* head = p->GOHead()) head->SetActive(false);
    plug->SetActiveDraggable(false);
    // The Plug's object moves when one is set, otherwise the draggable itself. OnPlugged makes the
    // same choice, so both must be changed together.
    engine::Transform& moving = _plug ? _plug->transform() : plug->transform();
    const engine::Vector3 socket = _targetCollider->transform().position();
    engine::Ref<ElectricShockStep> self(this);
    engine::Tween::Move(moving, socket, kSnapDuration).OnComplete([self] {
        if (ElectricShockStep* step = self.get()) step->OnPlugged();
    });
}

void ElectricShockStep::OnPlugged() {
    Framework::Vibration::Vibrate(100);
    engine::Transform& moving = _plug ? _plug->transform() : _electricShockDraggle->transform();
    // The tween aimed at the position read when it began; placing the plug once more covers a
    // socket that moved during those 0.2 s.
    if (engine::Collider2D* socket = _targetCollider.get()) moving.set_position(socket->transform().position());
    if (LineHandler* cable = _lineHandler.get()) cable->_isCalculating = false;
    Energy();
}

void ElectricShockStep::Energy() {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    spine::TrackEntryPtr power = monster ? monster->AnimationState().SetAnimation(0, kPowerAnimation, false) : nullptr;
    if (monster) monster->AnimationState().AddAnimation(0, kIdleAnimation, true, 0);
    // The progress run takes its length from the animation, so the sound and the step end together
    // with it. Without a monster the length is 0.
    const float duration = power ? power->AnimationEnd() : 0.0f;
    engine::Ref<ElectricShockStep> self(this);
    // Starts from the progress as it stands and runs to 1. If the step is gone the getter answers
    // 1, the goal itself, and the setter writes nothing.
    engine::Tween::Value([self] { return self ? *self->_currentProgress : 1.0f; },
                         [self](float v) {
                             if (ElectricShockStep* step = self.get()) step->_currentProgress = v;
                         },
                         1.0f, duration)
        .SetTarget(gameObject())
        .OnStart([self] {
            if (ElectricShockStep* step = self.get()) step->PlayNamedSound(step->_electricSound);
        })
        .OnComplete([self] {
            ElectricShockStep* step = self.get();
            // A step that has completed before is not completed again, and its adapter is not sent
            // out a second time.
            if (!step || step->completeCount() > 0) return;
            step->StopNamedSound(step->_electricSound);
            if (LineHandler* cable = step->_lineHandler.get()) {
                engine::Transform& adapter = cable->transform();
                engine::Tween::Kill(adapter);
                // Held apart from the step, because this slide is still running after CompleteStep
                // below and has to switch the adapter off whatever becomes of the step.
                engine::Ref<engine::GameObject> adapterGo(&adapter.gameObject());
                engine::Tween::LocalMoveX(adapter, kOutX, kSlideDuration)
                    .SetEase(engine::Ease::InOutSine)
                    .OnComplete([adapterGo] {
                        if (engine::GameObject* go = adapterGo.get()) go->SetActive(false);
                    });
            }
            step->CompleteStep();
        });
}

// Without a manager, or with a name that does not parse to an ESound, nothing is played. The
// variable has no value until TryParseEnum succeeds, so it must not be read before that test.
void ElectricShockStep::PlayNamedSound(const std::string& name) {
    ESound sound;
    if (_audioManager && Framework::EnumHelper::TryParseEnum(name, sound))
        _audioManager->PlaySound(sound, 1, 0, false, false, 0);
}

void ElectricShockStep::StopNamedSound(const std::string& name) {
    ESound sound;
    if (_audioManager && Framework::EnumHelper::TryParseEnum(name, sound)) _audioManager->StopSound(sound);
}

void ElectricShockStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kPowerAnimation, "power_adapter (plugged)");
    out.Animate(kIdleAnimation, "idle3 (after power_adapter)");
}

}  // namespace Pelmora::Doll2
