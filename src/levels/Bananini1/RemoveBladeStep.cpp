/*
 * Runs the step as a chain of callbacks: the bar tap starts a move of the monster, and the end of
 * each move or animation, or a click on the button, starts the next link. No variable records the
 * progress; the one stored thing is the click connection, open only from the end of the crane
 * animation to the first click. The tween callbacks hold a Ref to the step and check it, because a
 * tween can end after the step is gone.
 */
#include "src/levels/Bananini1/RemoveBladeStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini1::Step1 {

using Framework::AudioHelper;

void RemoveBladeStep::ListReferences(StepReferences& out) const {
    out.Animate(_craneAnimation, "_craneAnimation");
    out.Animate(_idleAnimation, "_idleAnimation");
    out.Animate(_removeBladeAnimation, "_removeBladeAnimation");
    out.Animate(_idleAfterAnimation, "_idleAfterAnimation");
}

void RemoveBladeStep::HandleItemBarClicked() {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    engine::Ref<RemoveBladeStep> self(this);
    engine::Tween::MoveX(monster->transform(), kCraneX, kMoveDuration).OnComplete([self] {
        if (self) self->HandleMonsterAside();
    });
}

void RemoveBladeStep::HandleMonsterAside() {
    AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), _craneAnimation, false);
    if (entry) {
        // Zero for both values cuts straight to the crane pose instead of blending from the
        // animation before. The entry can be null, hence the check.
        entry->SetMixDuration(0);
        entry->SetMixDelay(0);
    }
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &RemoveBladeStep::HandleCraneComplete));
}

void RemoveBladeStep::HandleCraneComplete() {
    AudioHelper::StopSound(ESound::SFX_Claw_Move);
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true);
    if (ClickHandler* button = _buttonObject.get()) {
        button->gameObject().SetActive(true);
        _click = button->OnClick.Connect(this, &RemoveBladeStep::HandleButtonClicked);
    }
}

void RemoveBladeStep::HandleButtonClicked() {
    // Dropped before anything else, so that a second click cannot start the blade animation again.
    _click.Reset();
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    Framework::Vibration::Vibrate(150);
    // The last argument is a start delay, so both calls return at once and the claw, asked for
    // second, is heard first: 0.5 s after the click against 0.8 s.
    AudioHelper::PlaySound(ESound::SFX_Drop_2, 1, 0.8f);
    AudioHelper::PlaySound(ESound::SFX_Claw_Move, 1, 0.5f);
    // Read from the inside out: the animation is set, then its event and its end are hooked to
    // that same entry.
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), _removeBladeAnimation, false),
                             engine::Action<const std::string&>::Bind(this, &RemoveBladeStep::HandleBladeEvent)),
        engine::Action<>::Bind(this, &RemoveBladeStep::HandleBladeRemoved));
}

void RemoveBladeStep::HandleBladeEvent(const std::string& eventName) {
    if (eventName != "sound") return;
    AudioHelper::PlaySound(ESound::SFX_Click);
    Framework::Vibration::Vibrate(100);
}

void RemoveBladeStep::HandleBladeRemoved() {
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAfterAnimation, true);
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    // With no monster there is no tween whose end could complete the step, so it completes here.
    if (!monster) {
        CompleteStep();
        return;
    }
    engine::Ref<RemoveBladeStep> self(this);
    // The target is an absolute x, so the monster ends at 0 wherever it stood before the step.
    engine::Tween::MoveX(monster->transform(), 0, kMoveDuration).OnComplete([self] {
        if (self) self->CompleteStep();
    });
}

}  // namespace Pelmora::Bananini1::Step1
