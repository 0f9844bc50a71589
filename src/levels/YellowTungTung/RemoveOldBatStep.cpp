/*
 * Runs the step as a chain of callbacks: the bar tap starts the first crane animation, its end
 * shows and connects the button, the button's tap starts the second animation, and its end
 * completes the step. Each handler sets up the event that leads to the next, so their order is the
 * step's state.
 */
#include "src/levels/YellowTungTung/RemoveOldBatStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::YellowTungTung {

using Framework::AudioHelper;

void RemoveOldBatStep::HandleItemBarClicked() {
    AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kCraneDownAnimation),
                            engine::Action<>::Bind(this, &RemoveOldBatStep::HandleCraneDown));
}

void RemoveOldBatStep::HandleCraneDown() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kWaitAnimation, true);
    if (ClickHandler* button = _startButton.get()) {
        button->gameObject().SetActive(true);
        _start = button->OnClick.Connect(this, &RemoveOldBatStep::HandleStartClicked);
    }
    if (_tutorial) _tutorial->SetActive(true);
}

void RemoveOldBatStep::HandleStartClicked() {
    // Dropped before anything else, so a further tap cannot start the pull twice.
    _start.Reset();
    AudioHelper::PlaySound(ESound::SFX_Claw_Move);
    if (_tutorial) _tutorial->SetActive(false);
    if (_startButton) _startButton->gameObject().SetActive(false);
    // Timed from the tap, beside the animation and not chained to it: completion waits for the
    // animation's end alone.
    Framework::DelayedCallExtension::InvokeDelay(*this, kPullDelay,
                                                 [] { Framework::Vibration::Vibrate(kPullVibrationMs); });
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kCraneUpAnimation),
                            engine::Action<>::Bind(this, &RemoveOldBatStep::HandleCraneUp));
}

void RemoveOldBatStep::HandleCraneUp() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kDoneAnimation, true);
    CompleteStep();
}

// Reports the animation names that the handlers play, so a name added to the chain belongs in this
// list too.
void RemoveOldBatStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kCraneDownAnimation, kWaitAnimation, kCraneUpAnimation, kDoneAnimation})
        out.Animate(name, "RemoveOldBatStep");
}

}  // namespace Pelmora::YellowTungTung
