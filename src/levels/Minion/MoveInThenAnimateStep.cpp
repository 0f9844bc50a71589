/*
 * Chains a slide, a drag and an animation through callbacks, each stage starting the next. With
 * the bar, control runs from HandleItemBarClicked to HandleHolderIn, then from HandleDrop through
 * PlayAnimation to HandleAnimationComplete and CompleteStep; without it, the chain begins at the
 * drop. StartStep opens the two connections, and the first hit closes _drop so the animation
 * cannot be started twice by drops. The slide callbacks hold a Ref to the step and do nothing once
 * it is gone.
 */
#include "src/levels/Minion/MoveInThenAnimateStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::MinionLevel {

namespace {
// Plays a sound named by text (volume 1, no delay, no loop); a name that is no ESound plays nothing.
void PlayNamedSound(const std::string& name) {
    // Has no initial value, so it may be read only after a successful parse.
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(name, sound)) Framework::AudioHelper::PlaySound(sound);
}
}  // namespace

void MoveInThenAnimateStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* tool = _draggableItem.get()) {
        _pickUp = tool->OnPickUp.Connect(this, &MoveInThenAnimateStep::HandlePickUp);
        _drop = tool->OnDrop.Connect(this, &MoveInThenAnimateStep::HandleDrop);
    }
    if (!_isShowItemBarWhenStart) {
        // The tool sits in the holder: without the holder it would hang in the air.
        if (_preMoveInStep) _preMoveInStep->gameObject().SetActive(true);
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
        SetTutorialActive(true);
    }
}

void MoveInThenAnimateStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

void MoveInThenAnimateStep::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
    PreMoveInStep* holder = _preMoveInStep.get();
    if (!holder) return;
    holder->gameObject().SetActive(true);
    engine::Ref<MoveInThenAnimateStep> self(this);
    holder->PlayMoveInAnimation(EDirection::Right, kSlideDistance, [self] {
        if (self) self->HandleHolderIn();
    });
}

void MoveInThenAnimateStep::HandleHolderIn() {
    // Must wait for the end of the slide. A tool that rests at x = 2 starts the slide at x = 12; a
    // home taken then would send a missed drop 10 units too far right.
    if (DraggableItem* tool = _draggableItem.get()) tool->SetDefaultPosition(tool->transform().position());
    if (_isShowItemBarWhenStart) SetTutorialActive(true);
}

void MoveInThenAnimateStep::SetTutorialActive(bool active) {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(active);
}

void MoveInThenAnimateStep::HandlePickUp(DraggableItem&) { SetTutorialActive(false); }

void MoveInThenAnimateStep::HandleDrop(DraggableItem& item) {
    // A miss leaves _drop connected, so the player can try again.
    if (!item.IsTouching(_target.get())) return;
    _drop.Reset();
    item.gameObject().SetActive(false);
    PlayAnimation();
}

void MoveInThenAnimateStep::PlayAnimation() {
    if (!_startAnimationSound.empty()) PlayNamedSound(_startAnimationSound);
    // OnEvent hands its entry on to OnComplete, so both handlers hang on the same play of the
    // animation.
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), _animationName, false),
                             engine::Action<const std::string&>::Bind(this, &MoveInThenAnimateStep::HandlePlaySound)),
        engine::Action<>::Bind(this, &MoveInThenAnimateStep::HandleAnimationComplete));
}

void MoveInThenAnimateStep::HandlePlaySound(const std::string& eventName) {
    for (const PlaySoundData& cue : _soundDatas)
        if (cue.EventName == eventName) {
            PlayNamedSound(cue.SoundPlayConfig.SoundName);
            break;
        }
    // Runs for every event, whatever its name: one such cue and an animation with 2 events give
    // two vibrations, each timed from its own event.
    for (const PlayVibrationData& cue : _vibrateDatas) {
        if (cue.IsPlayByEvent) continue;
        // Copied, so the delayed call keeps no reference to the cue in the list.
        const int duration = cue.Duration;
        Framework::DelayedCallExtension::InvokeDelay(*this, cue.PlayAfter,
                                                     [duration] { Framework::Vibration::Vibrate(duration); });
    }
}

void MoveInThenAnimateStep::HandleAnimationComplete() {
    // Set before the slide-out, so the monster already idles while the holder leaves.
    if (!_idleAnimationName.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
    PreMoveInStep* holder = _preMoveInStep.get();
    // With no holder there is no slide to wait for, so the step completes here.
    if (!holder) {
        CompleteStep();
        return;
    }
    engine::Ref<MoveInThenAnimateStep> self(this);
    holder->PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        if (self) self->CompleteStep();
    });
}

void MoveInThenAnimateStep::OnDestroy() {
    _pickUp.Reset();
    _drop.Reset();
    ESound sound;
    // A name that does not parse leaves nothing to stop.
    if (Framework::EnumHelper::TryParseEnum(_startAnimationSound, sound)) Framework::AudioHelper::StopSound(sound);
    AnimationCues::StopListedSounds(_soundDatas);
}

}  // namespace Pelmora::MinionLevel
