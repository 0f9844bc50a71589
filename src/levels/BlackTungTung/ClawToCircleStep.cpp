/*
 * Lowers the monster and the candles together, waits for a click, lifts them and then shows the
 * magic circle. The end of each Spine animation leads to the next stage; the vertical tweens run
 * alongside and nothing waits for them. The click connection is open only while the waiting
 * animation loops.
 */
#include "src/levels/BlackTungTung/ClawToCircleStep.h"

#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BlackTungTung {

void ClawToCircleStep::MoveAllBy(float dy) {
    // The move is relative, so monster and candles keep their distances from one another. After
    // both moves each stands at its old height minus kLower plus kLift.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::MoveY(monster->transform(), dy, kMoveDuration).SetRelative();
    for (const auto& candle : _candles)
        if (candle) engine::Tween::MoveY(*candle, dy, kMoveDuration).SetRelative();
}

void ClawToCircleStep::HandleItemBarClicked() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    MoveAllBy(-kLower);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kLowerAnimation, false),
                            engine::Action<>::Bind(this, &ClawToCircleStep::OnLowered));
}

void ClawToCircleStep::OnLowered() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kWaitAnimation, true);
    if (ClickHandler* button = _startButton.get()) {
        button->gameObject().SetActive(true);
        _click = button->OnClick.Connect(this, &ClawToCircleStep::OnStartClicked);
    }
    if (_tutorial) _tutorial->SetActive(true);
}

void ClawToCircleStep::OnStartClicked() {
    // Reset first, because a second click would add another lift on top of the relative move.
    _click.Reset();
    Framework::AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    if (_tutorial) _tutorial->SetActive(false);
    if (_startButton) _startButton->gameObject().SetActive(false);
    MoveAllBy(kLift);
    // The callback captures nothing from the step, so it does not depend on the step still
    // existing when the delay is over.
    Framework::DelayedCallExtension::InvokeDelay(*this, kBuzzDelay, [] { Framework::Vibration::Vibrate(kBuzzMs); });
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kLiftAnimation, false),
                            engine::Action<>::Bind(this, &ClawToCircleStep::OnLifted));
}

void ClawToCircleStep::OnLifted() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Fairy);
    // This entry loops, and Spine reports a completion at the end of every loop, so OnLightLoop
    // may be called more than once.
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kLightAnimation, true),
                            engine::Action<>::Bind(this, &ClawToCircleStep::OnLightLoop));
}

void ClawToCircleStep::OnLightLoop() {
    if (completeCount() > 0) return;  // only the first loop's end
    if (_magicCircle) _magicCircle->SetActive(true);
    // The idle loop takes the place of the light loop before the step completes, so whatever
    // completion starts can still set its own animation over it.
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    CompleteStep();
}

void ClawToCircleStep::ListReferences(StepReferences& out) const {
    // All five names are constants, not editor fields, so they share one description.
    for (const char* name : {kLowerAnimation, kWaitAnimation, kLiftAnimation, kLightAnimation, kIdleAnimation})
        out.Animate(name, "the crane's animations");
}

}  // namespace Pelmora::BlackTungTung
