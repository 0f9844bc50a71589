/*
 * Adds contact feedback to the scratching template. Each frame Update compares the tool's contact
 * with _isDetect and changes the monster's animation only when that flips, so a loop is not
 * restarted every frame. Once the layers are clean _isComplete closes that path, and a drop then
 * slides the tool out and completes the step.
 */
#include "src/levels/Bananini/WeldingStep.h"

#include "platform/engine/log.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini {

void WeldingStep::StartStep() {
    ScratchingStep::StartStep();
    if (_scratchCardLine) _scratchCardLine->SetActive(true);
    if (spine::TrackEntryPtr e = SpineHelper::SetAnimation(_monsterSpine.get(), kIdle, true)) e->SetMixDuration(kIdleMix);
}

void WeldingStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdle, "(code)");
    out.Animate(kDetect, "(code)");
}

void WeldingStep::SetSparksActive(bool active) {
    if (_fxWhenDetect) _fxWhenDetect->gameObject().SetActive(active);
}

void WeldingStep::Update() {
    ScratchingStep::Update();
    if (!IsRunning()) return;
    // Tested before contact, so a tool still resting on a spot cannot bring the detect loop or the
    // sparks back after the last layer is clean.
    if (AreAllLayersClean()) {
        if (_isComplete) return;
        _isComplete = true;
        SpineHelper::SetAnimation(_monsterSpine.get(), kIdle, true);
        if (_fxWhenDetect) _fxWhenDetect->Stop();
        SetSparksActive(false);
        return;
    }
    DraggableItem* tool = _draggableItem.get();
    for (const auto& spot : _colliders) {
        // One touched spot is enough and ends the search: sliding from one spot onto an
        // overlapping one keeps _isDetect true and the loop unbroken.
        if (!tool || !spot || !tool->IsTouching(spot.get())) continue;
        if (!_isDetect) {
            _isDetect = true;
            engine::Debug::Log("Detect");
            SpineHelper::SetAnimation(_monsterSpine.get(), kDetect, true);
        }
        SetSparksActive(true);
        return;
    }
    if (_isDetect) {
        _isDetect = false;
        SetSparksActive(false);
        engine::Debug::Log("UnDetect");
        SpineHelper::SetAnimation(_monsterSpine.get(), kIdle, true);
    }
}

void WeldingStep::HandleScratchProgressChanged(float progress) {
    ScratchingStep::HandleScratchProgressChanged(progress);
    if (_fxWhenDetect) _fxWhenDetect->Play();
    Framework::Vibration::Vibrate(100);
}

void WeldingStep::HandleItemDropped(DraggableItem& tool) {
    if (!_idleAnimation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true);
    // _isLeaving admits one slide-out, so another drop reported meanwhile cannot complete the step
    // twice. The idle above is set even when layers are left.
    if (_isLeaving || !AreAllLayersClean()) return;
    _isLeaving = true;
    // Switching the tool off ends its drags; its own slide-out is dropped, so the one below is the
    // only one.
    tool.set_enabled(false);
    tool.StopOwnSlide();
    engine::Ref<WeldingStep> self(this);
    tool.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
        if (self) self->CompleteStep();
    });
}

}  // namespace Pelmora::Bananini
