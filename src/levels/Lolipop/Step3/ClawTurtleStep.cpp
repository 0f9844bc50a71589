/*
 * Plays the claw scene as a chain in which each link starts the next: a pan to OnUp, the grab to
 * OnGrabbed, the button to OnDropClicked, the drop to OnDropped, and a pan back to OnDown, which
 * completes the step. _mainCamera is taken at the start and used by both pans and by OnDestroy.
 * _pan keeps the running tween so that it can be stopped.
 */
#include "src/levels/Lolipop/Step3/ClawTurtleStep.h"

#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Extensions/TranformExtension.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Lolipop::Step3 {

void ClawTurtleStep::StartStep() {
    StepController::StartStep();
    _mainCamera = ServiceLocator::Get<IMainCamera>();
}

// Takes the next handler as a member pointer, so one method serves the way up and the way down.
// Without a camera the handler runs at once and the chain goes on unpanned.
void ClawTurtleStep::PanTo(float y, void (ClawTurtleStep::*onArrive)()) {
    IMainCamera* mainCamera = *_mainCamera;
    engine::Transform* camera = mainCamera ? mainCamera->CameraTransform() : nullptr;
    if (!camera) {
        (this->*onArrive)();
        return;
    }
    engine::Ref<ClawTurtleStep> self(this);
    _pan = engine::Tween::MoveY(*camera, y, kPanDuration).OnComplete([self, onArrive] {
        ClawTurtleStep* step = self.get();
        if (!step) return;
        // The ended tween is let go before onArrive runs; the other way round, this line would
        // wipe out a pan that the handler had just started.
        step->_pan = engine::Tween{};
        (step->*onArrive)();
    });
}

void ClawTurtleStep::HandleItemBarClicked() { PanTo(kUpY, &ClawTurtleStep::OnUp); }

void ClawTurtleStep::OnUp() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kGrabAnimation, false),
                            engine::Action<>::Bind(this, &ClawTurtleStep::OnGrabbed));
}

void ClawTurtleStep::OnGrabbed() {
    Framework::AudioHelper::StopSound(ESound::SFX_Claw_Move);
    SpineHelper::SetAnimation(_monsterSpine.get(), kWaitAnimation, true);
    if (ClickHandler* button = _buttonObject.get()) {
        button->gameObject().SetActive(true);
        // Connected only after the grab has ended, so the drop cannot cut the grab animation
        // short.
        _click = button->OnClick.Connect(this, &ClawTurtleStep::OnDropClicked);
    }
}

void ClawTurtleStep::OnDropClicked() {
    // One tap is enough: a second would restart the drop animation while the first is still
    // playing.
    _click.Reset();
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    Framework::Vibration::Vibrate(kBuzzMs);
    Framework::AudioHelper::PlaySound(ESound::SFX_Drop_2, 1, kDropSoundDelay);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kDropAnimation, false),
                            engine::Action<>::Bind(this, &ClawTurtleStep::OnDropped));
}

void ClawTurtleStep::OnDropped() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    PanTo(0, &ClawTurtleStep::OnDown);
}

void ClawTurtleStep::OnDown() { CompleteStep(); }

void ClawTurtleStep::OnDestroy() {
    // The camera belongs to the boot scene: a pan left running would go on moving it, and its end
    // would call into this released level.
    _pan->Kill();
    _pan = engine::Tween{};
    IMainCamera* mainCamera = *_mainCamera;
    if (!mainCamera) return;
    // A pan stopped halfway, say at y 2, would leave the camera there. It is set at once rather
    // than tweened, to the same height at which the last pan ends.
    if (engine::Transform* camera = mainCamera->CameraTransform()) Framework::TranformExtension::SetPosY(*camera, 0);
}

void ClawTurtleStep::ListReferences(StepReferences& out) const {
    // These names are constants in the code, so an animation added to the chain has to be added to
    // this list too.
    for (const char* name : {kGrabAnimation, kWaitAnimation, kDropAnimation, kIdleAnimation})
        out.Animate(name, "the claw's animations");
}

}  // namespace Pelmora::Lolipop::Step3
