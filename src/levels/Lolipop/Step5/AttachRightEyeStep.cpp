/*
 * Plays the right eye only if _adsStep says that the ad was watched. The tray comes in at the
 * start of the step, before the bar tap, and leaves when the animation begins.
 */
#include "src/levels/Lolipop/Step5/AttachRightEyeStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/levels/Lolipop/Step5/EyeTray.h"

namespace Pelmora::Lolipop::Step5 {

void AttachRightEyeStep::StartStep() {
    // A missing _adsStep counts as not watched. The return stands before the base start, so the
    // template is not started for a skipped step.
    if (!_adsStep || !_adsStep->IsWatchedAds()) {
        CompleteStep();
        return;
    }
    DragThenAnimateStep::StartStep();
    if (_circleLine) _circleLine->SetActive(true);
    if (engine::Transform* tray = _trayTransform.get()) BringTrayIn(*tray);
}

void AttachRightEyeStep::ShowTutorial() {
    engine::Ref<AttachRightEyeStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, kTutorialDelay, [self] {
        // The qualified name calls the template's version; a plain ShowTutorial() would come back
        // to this override and wait another 0.5 s each time.
        if (AttachRightEyeStep* step = self.get()) step->DragThenAnimateStep::ShowTutorial();
    });
}

void AttachRightEyeStep::PlayAnimation() {
    DragThenAnimateStep::PlayAnimation();
    if (_circleLine) _circleLine->SetActive(false);
    Framework::Vibration::Vibrate(kBuzzMs);
    if (engine::Transform* tray = _trayTransform.get()) TakeTrayOut(*tray);
}

void AttachRightEyeStep::ListReferences(StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Lolipop::Step5
