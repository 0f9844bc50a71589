/*
 * Runs an optional injection step that follows an ad answer. Declining completes it at once;
 * watching connects the tool's events and switches the tool on. A drop on the target then removes
 * tool and target and hands the rest to a shared injection sequence, whose end completes the step.
 * The tool's listeners exist only after a watched answer, and Unsubscribe clears them on
 * completion and on destruction.
 */
#include "src/levels/Bananini/InjectEyeAdsStep.h"

#include "src/steps/Common/AnimationCues.h"

namespace Pelmora {

void InjectEyeAdsStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.Animate(_idleAnimationComplete, "_idleAnimationComplete");
}

void InjectEyeAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // The answer is stored before CompleteStep, so a step that starts on completion can already
    // read it.
    SetWatchedAds(isWatch);
    if (!isWatch) {
        CompleteStep();
        return;
    }
    if (DraggableItem* tool = _draggableItem.get()) {
        _appear = tool->OnAppearComplete.Connect(this, &InjectEyeAdsStep::HandleItemAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &InjectEyeAdsStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &InjectEyeAdsStep::HandleItemDropped);
    }
    // Comes after the connections, so that an appearance reported during activation is not missed.
    ActivateTool();
}

void InjectEyeAdsStep::HandleItemBarClicked() { ActivateTool(); }

void InjectEyeAdsStep::ActivateTool() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void InjectEyeAdsStep::HandleItemAppearComplete(DraggableItem&) { ShowTutorial(); }

void InjectEyeAdsStep::ShowTutorial() { SetObjectsActive(_tutorialObjects, true); }

void InjectEyeAdsStep::HandlePickItemUp(DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void InjectEyeAdsStep::HandleItemDropped(DraggableItem& item) {
    // A miss changes nothing here and keeps the listener, so the player can try again.
    if (!item.IsTouching(_target.get())) return;
    // The drop counts once; a second one would start another injection.
    _drop.Reset();
    item.gameObject().SetActive(false);
    if (engine::Collider2D* target = _target.get()) target->gameObject().SetActive(false);
    PlayAnimation();
}

// Copies this step's names and mix time into the settings of the shared sequence.
// _animationMixDuration goes to the idle mix, not to the injection's own mix.
void InjectEyeAdsStep::PlayAnimation() {
    Bananini::InjectionSettings settings;
    settings.animation = _animationName;
    settings.idle = _idleAnimationName;
    settings.idleComplete = _idleAnimationComplete;
    // An absent value, unlike releaseIdleMix, where 0 is a mix time actually given.
    settings.injectionMix = std::nullopt;
    settings.idleMix = _animationMixDuration;
    settings.releaseIdleMix = 0;
    settings.soundVibrationMs = 100;
    settings.stopSoundAtEnd = false;
    engine::Ref<InjectEyeAdsStep> self(this);
    // The result is kept in a field, and the end callback uses a Ref because the step may be
    // destroyed first.
    _injection = Bananini::Injection::Start(std::move(settings), _monsterSpine.get(), _clickHandler.get(),
                                            _touchTutorial.get(), [self] {
                                                if (self) self->CompleteStep();
                                            });
}

void InjectEyeAdsStep::Unsubscribe() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
}

void InjectEyeAdsStep::CompleteStep() {
    Unsubscribe();
    AdsStep::CompleteStep();
}

// Listed sounds are stopped here and not in this class's CompleteStep, so finishing the step does
// not itself cut them off.
void InjectEyeAdsStep::OnDestroy() {
    Unsubscribe();
    AnimationCues::StopListedSounds(_soundDatas);
}

}  // namespace Pelmora
