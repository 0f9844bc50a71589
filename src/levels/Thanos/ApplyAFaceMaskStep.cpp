/*
 * Adds a tray and a polled placement test to DragThenAnimateStep, whose bar tap and animation
 * start still run first in their overrides. The arrival and drop handlers are overridden to do
 * nothing. The hints therefore follow the tray's slide-in, and Update starts the animation.
 */
#include "src/levels/Thanos/ApplyAFaceMaskStep.h"

namespace Pelmora::Thanos {

void ApplyAFaceMaskStep::HandleItemBarClicked() {
    DragThenAnimateStep::HandleItemBarClicked();
    if (MinionLevel::PreMoveInStep* tray = _trayMask.get()) {
        tray->gameObject().SetActive(true);
        engine::Ref<ApplyAFaceMaskStep> self(this);
        tray->PlayMoveInAnimation(EDirection::Right, kTraySlide, [self] {
            if (self) self->ShowTutorial();
        });
    }
    if (Tweezers* tweezers = _tweezers.get())
        _touching = tweezers->OnTouching.Connect(this, &ApplyAFaceMaskStep::HandleMaskTaken);
}

void ApplyAFaceMaskStep::HandleItemAppearComplete(DraggableItem&) {}

void ApplyAFaceMaskStep::HandleItemDropped(DraggableItem&) {}

void ApplyAFaceMaskStep::HandleMaskTaken() {
    if (_tutorial) _tutorial->SetActive(true);
}

void ApplyAFaceMaskStep::Update() {
    DraggableItem* tool = _draggableItem.get();
    if (_isTouching || !Tweezers::PlacesMask(tool, _tweezers.get(), _target.get())) return;
    if (_tutorial) _tutorial->SetActive(false);
    // Set before the animation starts, so the next frame's Update returns early and cannot start
    // it again.
    _isTouching = true;
    // Comes before the tool is switched off, so that a drop raised by that would find no listener.
    StopListeningToDrops();
    tool->gameObject().SetActive(false);
    PlayAnimation();
}

void ApplyAFaceMaskStep::PlayAnimation() {
    DragThenAnimateStep::PlayAnimation();
    if (MinionLevel::PreMoveInStep* tray = _trayMask.get()) tray->PlayMoveOutAnimation(EDirection::Right, kTraySlide);
}

}  // namespace Pelmora::Thanos
