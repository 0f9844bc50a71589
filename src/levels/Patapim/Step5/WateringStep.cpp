/*
 * Puts a glide between the drop and the holding phase of the merge template. A valid drop locks
 * the can and prepares the paused animation, the end of the turn swaps the can for its watering
 * object, and press and release then switch the water along with the template's own work.
 */
#include "src/levels/Patapim/Step5/WateringStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Patapim::Step5 {

void WateringStep::HandleItemDropped(DraggableItem& item) {
    const MergeAnimConfig* config = CurrentConfig();
    engine::Transform* place = _objAnim.get();
    if (!config || !place || !item.IsTouching(config->Target.get())) return;
    UnsubscribeTool();
    // Not draggable while it glides (this also stops its way home).
    item.SetActiveDraggable(false);
    engine::Tween::Move(item.transform(), place->position(), kGlide);
    engine::Ref<WateringStep> self(this);
    // Only the turn carries the callback; the move has the same 0.35 s duration, so one callback
    // serves both.
    engine::Tween::Rotate(item.transform(), place->eulerAngles(), kGlide, engine::RotateMode::Fast).OnComplete([self] {
        if (WateringStep* step = self.get()) step->OnCanInPlace();
    });
    Framework::Vibration::Vibrate(kBuzzMs);
    SetAndPauseAnimation();
    // The listeners are attached now, but the detector's object is switched on only in
    // OnCanInPlace.
    SubscribeHold();
}

void WateringStep::OnCanInPlace() {
    if (DraggableItem* can = _tool.get()) {
        // Hidden before it is sent home, so the jump is not seen; dragging, locked at the drop, is
        // then allowed again.
        can->gameObject().SetActive(false);
        can->ReturnDefaultPosition(true);
        can->SetActiveDraggable(true);
    }
    if (_objAnim) _objAnim->gameObject().SetActive(true);
    if (_holdToAction) _holdToAction->gameObject().SetActive(true);
    if (_holdTutorial) _holdTutorial->SetActive(true);
}

void WateringStep::ShowWater(bool show) {
    if (FrameByFrameAnimator* water = _waterAnim.get()) water->gameObject().SetActive(show);
}

void WateringStep::StartHold() {
    MergeAnimStep::StartHold();
    ShowWater(true);
    if (_holdTutorial) _holdTutorial->SetActive(false);
}

void WateringStep::EndHold() {
    MergeAnimStep::EndHold();
    ShowWater(false);
}

void WateringStep::CompleteMergeAnim() {
    ShowWater(false);
    MergeAnimStep::CompleteMergeAnim();
}

void WateringStep::CompleteStep() {
    MergeAnimStep::CompleteStep();
    // Silences the hold sound even if the player is still pressing when the step completes.
    HandleSound(false);
}

}  // namespace Pelmora::Patapim::Step5
