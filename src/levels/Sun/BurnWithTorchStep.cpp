/*
 * Measures how long the dragged torch touches the body and starts the fire once enough time has
 * gathered. Update owns that measurement and calls CompleteStep, which here begins the burn and
 * does not yet finish the step. The base completion waits for the end of the burn animation, in
 * HandleBurnAnimationComplete. _isBurning separates these two phases.
 */
#include "src/levels/Sun/BurnWithTorchStep.h"

#include "platform/engine/world.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora {

using Framework::AudioHelper;

namespace {
// Frame times summed as floats fall a little short of whole seconds (180 frames of 1/60 s make
// 2.999998 s); contact times are compared within this much.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

void BurnWithTorchStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* torch = _torch.get()) {
        _appear = torch->OnAppearComplete.Connect(this, &BurnWithTorchStep::HandleTorchAppeared);
        _pickUp = torch->OnPickUp.Connect(this, &BurnWithTorchStep::HandleTorchPickedUp);
    }
}

void BurnWithTorchStep::HandleItemBarClicked() {
    if (_torch) _torch->gameObject().SetActive(true);
}

void BurnWithTorchStep::HandleTorchAppeared(DraggableItem&) {
    AudioHelper::PlaySound(ESound::SFX_Torch, 1, 0, true);
    SetActiveTutorial(true);
}

void BurnWithTorchStep::HandleTorchPickedUp(DraggableItem&) { SetActiveTutorial(false); }

void BurnWithTorchStep::SetActiveTutorial(bool isActive) { SetObjectsActive(_tutorialObjects, isActive); }

void BurnWithTorchStep::Update() {
    DraggableItem* torch = _torch.get();
    // A torch that merely rests on the body does not count; it has to be held.
    const bool burning = torch && torch->IsDragging() && torch->IsTouching(_bodyHitBox.get());
    if (engine::GameObject* smoke = _smoke.get()) smoke->SetActive(burning);
    if (!burning) return;
    // Contact is summed and not reset on a break: with a limit of 3, touches of 1.2 s and 1.8 s
    // together start the fire.
    _timer = _timer + engine::Time::deltaTime();
    if (_timer + kTimeTolerance >= _completeTime) CompleteStep();
}

void BurnWithTorchStep::CompleteStep() {
    // The torch stops burning at once, but only the first call starts the fire.
    if (_isBurning) return;
    // Set before any effect, because the component stays enabled during the burn animation and a
    // repeated call would restart it.
    _isBurning = true;
    Framework::Vibration::Vibrate(kBurnVibrationMs);
    AudioHelper::PlaySound(ESound::SFX_Fire);
    AudioHelper::StopSound(ESound::SFX_Torch);
    // When Update makes this call, it has just switched the smoke on in the same frame.
    if (_smoke) _smoke->SetActive(false);
    if (_dirt) _dirt->SetActive(true);
    if (DraggableItem* torch = _torch.get()) {
        torch->SetActiveDraggable(false);
        torch->PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance);
    }
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kBurnAnimation),
                            engine::Action<>::Bind(this, &BurnWithTorchStep::HandleBurnAnimationComplete));
}

void BurnWithTorchStep::HandleBurnAnimationComplete() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleNoMudAnimation, true);
    set_enabled(false);
    // Calls the base directly: the override would return at its _isBurning check and the step
    // would never complete.
    StepController::CompleteStep();
}

// The torch sound loops, so it would play on if the step were destroyed before the fire.
void BurnWithTorchStep::OnDestroy() { AudioHelper::StopSound(ESound::SFX_Torch); }

void BurnWithTorchStep::ListReferences(StepReferences& out) const {
    out.Animate(kBurnAnimation, "BurnWithTorchStep");
    out.Animate(kIdleNoMudAnimation, "BurnWithTorchStep");
}

}  // namespace Pelmora
