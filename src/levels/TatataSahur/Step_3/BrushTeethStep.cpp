/*
 * Spreads cream from a dragged brush over a list of bubbles and ends on the first drop after the
 * last one shows. Update does the spreading by contact, and the bubbles themselves hold the
 * progress that AllShown reads on a drop. The brush's signals handle the hint and the monster's
 * loops.
 */
#include "src/levels/TatataSahur/Step_3/BrushTeethStep.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step3 {

void BrushTeethStep::StartStep() {
    StepController::StartStep();
    if (Toothbrush* brush = _toothbrush.get()) {
        _pickUp = brush->OnPickUp.Connect(this, &BrushTeethStep::OnPickedUp);
        _drop = brush->OnDrop.Connect(this, &BrushTeethStep::OnDropped);
        _appear = brush->OnAppearComplete.Connect(this, &BrushTeethStep::OnAppeared);
    }
}

void BrushTeethStep::HandleItemBarClicked() {
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(true);
    if (_toothbrush) _toothbrush->gameObject().SetActive(true);
}

void BrushTeethStep::OnAppeared(Pelmora::DraggableItem&) {
    // Disconnected on the first arrival, so a later one does not bring the hint back.
    _appear.Reset();
    if (_tutorial) _tutorial->SetActive(true);
}

void BrushTeethStep::OnPickedUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kBrushingAnimation, true);
    if (_tutorial) _tutorial->SetActive(false);
}

void BrushTeethStep::Update() {
    Toothbrush* brush = _toothbrush.get();
    if (!brush || _creamBubbles.empty()) return;
    // Each bubble takes an equal part of the cream: with five entries the share is 0.2, so five
    // touches bring an alpha of 1 down to 0.
    const float share = 1.0f / static_cast<float>(_creamBubbles.size());
    for (const auto& ref : _creamBubbles) {
        CreamBubble* bubble = ref.get();
        if (!bubble || bubble->IsShow() || !brush->IsTouching(bubble->HitBox.get())) continue;
        Framework::Vibration::Vibrate(100);
        brush->MinusCreamAlpha(share);
        // Bubbles touched while the sound is still playing share it, so it is not stacked or
        // restarted.
        if (_audioManager && !_audioManager->IsSoundPlaying(ESound::SFX_Brush_Teeth))
            _audioManager->PlaySound(ESound::SFX_Brush_Teeth, 1);
        bubble->Show();
    }
}

bool BrushTeethStep::AllShown() const {
    for (const auto& bubble : _creamBubbles)
        if (bubble && !bubble->IsShow()) return false;
    return true;
}

void BrushTeethStep::OnDropped(Pelmora::DraggableItem& item) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kDropIdleAnimation, true);
    if (!AllShown()) return;
    _drop.Reset();
    // Switched off, it cannot be dragged again; its own slide-out is dropped so that the one
    // below is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    item.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance);
    // Replaces the loop set at the top of this handler. The mix of 0 makes the new pose start at
    // once, without a blend.
    if (auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kDoneIdleAnimation, true)) entry->SetMixDuration(0);
    // Called without waiting for the slide-out, which is given no callback and goes on by itself.
    CompleteStep();
}

void BrushTeethStep::CompleteStep() {
    // Released here as well, so the handlers are disconnected however completion is reached, even
    // if the brush never arrived.
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

void BrushTeethStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kBrushingAnimation, "step_6");
    out.Animate(kDropIdleAnimation, "idle_3");
    out.Animate(kDoneIdleAnimation, "idle_4");
}

}  // namespace Pelmora::TatataSahur::Step3
