/*
 * Layers a press cue and a delayed, cancellable hint over the merge template's hooks. Each
 * override here hands on to MergeAnimStep except ShowTutorial, which calls only its own code.
 * _tutorialCall is the shared state: it keeps the handle of the pending hint, so a new hint, a
 * pick-up and completion can all stop it.
 */
#include "src/levels/Madam/Step_4/SyringeStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Madam::SyringeStep {

void SyringeStep::SetAndPauseAnimation() {
    Framework::Vibration::Vibrate(kVibrationMs);
    if (_goCircleTutorial) _goCircleTutorial->SetActive(true);
    MergeAnimStep::SetAndPauseAnimation();
}

void SyringeStep::StartHold() {
    if (_goCircleTutorial) _goCircleTutorial->SetActive(false);
    MergeAnimStep::StartHold();
}

void SyringeStep::ShowTutorial() {
    CancelPendingTutorial();
    engine::Ref<SyringeStep> self(this);
    _tutorialCall = Framework::DelayedCallExtension::InvokeDelay(*this, kTutorialDelay, [self] {
        SyringeStep* step = self.get();
        if (!step) return;
        // Cleared as soon as the call runs, so a later cancel does not stop a routine that has
        // already fired.
        step->_tutorialCall = engine::RoutineHandle{};
        // Read when the delay ends, not when it starts, so the hint fits the target current by
        // then.
        const int index = step->currentIndex();
        if (index < 0 || index >= static_cast<int>(step->_tutorialObjects.size())) return;
        if (const auto& hint = step->_tutorialObjects[static_cast<size_t>(index)]) hint->SetActive(true);
    });
}

void SyringeStep::CancelPendingTutorial() {
    if (*_tutorialCall) engine::StopCoroutine(*this, *_tutorialCall);
    _tutorialCall = engine::RoutineHandle{};
}

void SyringeStep::ContinuePlaying() {
    MergeAnimStep::ContinuePlaying();
    ShowTutorial();
}

void SyringeStep::HandlePickItemUp(Pelmora::DraggableItem& item) {
    CancelPendingTutorial();
    MergeAnimStep::HandlePickItemUp(item);
}

void SyringeStep::CompleteStep() {
    CancelPendingTutorial();
    MergeAnimStep::CompleteStep();
}

}  // namespace Pelmora::Madam::SyringeStep
