/*
 * Wraps the template's pause and hold with the press cue; with _goCircleTutorial unset the circle
 * is skipped, and the vibration and the template's calls still run.
 */
#include "src/levels/Madam/Step_5/MagnifyingGlassStep.h"

#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Madam::MagnifyingGlassStep {

void MagnifyingGlassStep::SetAndPauseAnimation() {
    Framework::Vibration::Vibrate(kVibrationMs);
    if (_goCircleTutorial) _goCircleTutorial->SetActive(true);
    MergeAnimStep::SetAndPauseAnimation();
}

void MagnifyingGlassStep::StartHold() {
    if (_goCircleTutorial) _goCircleTutorial->SetActive(false);
    MergeAnimStep::StartHold();
}

}  // namespace Pelmora::Madam::MagnifyingGlassStep
