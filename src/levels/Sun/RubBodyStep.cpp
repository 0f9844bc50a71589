/*
 * Shows each bubble the scrubber touches and ends the step at a drop once none is missing. Update
 * does the showing and HandleDrop does the checking; they share no counter, only the IsShow state
 * of the bubbles. The last bubble therefore does not end the step until the player lets go.
 */
#include "src/levels/Sun/RubBodyStep.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::SunLevel {

void RubBodyStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* scrubber = _scrubber.get()) {
        _pickUp = scrubber->OnPickUp.Connect(this, &RubBodyStep::HandlePickUp);
        _drop = scrubber->OnDrop.Connect(this, &RubBodyStep::HandleDrop);
        _appear = scrubber->OnAppearComplete.Connect(this, &RubBodyStep::HandleAppeared);
    }
}

void RubBodyStep::HandleItemBarClicked() {
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(true);
    if (_scrubber) _scrubber->gameObject().SetActive(true);
}

void RubBodyStep::HandleAppeared(DraggableItem&) {
    // Cut after the first arrival, so a later one cannot bring the hint back.
    _appear.Reset();
    if (_tutorial) _tutorial->SetActive(true);
}

void RubBodyStep::HandlePickUp(DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(false);
}

void RubBodyStep::Update() {
    DraggableItem* scrubber = _scrubber.get();
    if (!scrubber) return;
    for (const auto& ref : _creamBubbles) {
        Foam* bubble = ref.get();
        // The IsShow test keeps a bubble under a resting scrubber from vibrating and restarting
        // its tweens each frame.
        if (!bubble || bubble->IsShow() || !scrubber->IsTouching(bubble->HitBox.get())) continue;
        Framework::Vibration::Vibrate(kBubbleVibrationMs);
        Framework::AudioHelper::PlaySoundIfNotPlaying(ESound::SFX_SprayCement);
        bubble->Show();
    }
}

bool RubBodyStep::AllBubblesShown() const {
    for (const auto& bubble : _creamBubbles)
        if (bubble && !bubble->IsShow()) return false;
    return true;
}

void RubBodyStep::HandleDrop(DraggableItem& scrubber) {
    if (!AllBubblesShown()) return;
    _drop.Reset();
    scrubber.set_enabled(false);
    // The scrubber's own slide is stopped first, so it does not compete with the slide out.
    scrubber.StopOwnSlide();
    scrubber.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance);
    CompleteStep();
}

}  // namespace Pelmora::SunLevel
