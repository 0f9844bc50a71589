/*
 * Carries one tool from its arrival to a drop on the target, then plays an animation and
 * completes. StartStep connects the tool's events, a good drop calls PlayAnimation, and the
 * animation's end starts the idle and calls CompleteStep, which releases the connections.
 * Subclasses change what is played by overriding PlayAnimation and keep the drag handling.
 */
#include "src/steps/Template/DragThenAnimateStep.h"

#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora {

void DragThenAnimateStep::StartStep() {
    StepController::StartStep();
    // Connected before the tool can be switched on, so that its arrival is not missed.
    ListenToTool();
    if (!_isShowItemBarWhenStart) {
        ActivateTool();
        ShowTutorial();
    }
}

void DragThenAnimateStep::ListenToTool() {
    if (DraggableItem* tool = _draggableItem.get()) {
        _appear = tool->OnAppearComplete.Connect(this, &DragThenAnimateStep::HandleItemAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &DragThenAnimateStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &DragThenAnimateStep::HandleItemDropped);
    }
}

void DragThenAnimateStep::HandleItemBarClicked() { ActivateTool(); }

void DragThenAnimateStep::ActivateTool() {
    if (DraggableItem* tool = _draggableItem.get()) tool->gameObject().SetActive(true);
}

void DragThenAnimateStep::HandleItemAppearComplete(DraggableItem&) {
    // Without the item bar StartStep has already shown the hints, so they are shown on arrival
    // only when the bar is used.
    if (_isShowItemBarWhenStart) ShowTutorial();
}

void DragThenAnimateStep::ShowTutorial() { SetObjectsActive(_tutorialObjects, true); }

void DragThenAnimateStep::HandlePickItemUp(DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void DragThenAnimateStep::HandleItemDropped(DraggableItem& item) {
    if (!item.IsTouching(_target.get())) return;
    // Comes after the target test, so a miss can be tried again, and before the animation, so a
    // second drop cannot restart it.
    StopListeningToDrops();
    item.gameObject().SetActive(false);
    PlayAnimation();
}

void DragThenAnimateStep::PlayAnimation() {
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &DragThenAnimateStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &DragThenAnimateStep::HandleAnimationComplete));
}

void DragThenAnimateStep::HandleAnimationComplete() {
    // The idle is started before the step completes, so it is in place when the level moves on.
    PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void DragThenAnimateStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void DragThenAnimateStep::CompleteStep() {
    // Released before the base ends the step, so a tool used again later does not call back into
    // this one.
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

// Passes the whole cue list, event cues included, unlike DragThenAnimateGroupStep, which stops
// only its timed ones.
void DragThenAnimateStep::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

void DragThenAnimateStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

}  // namespace Pelmora
