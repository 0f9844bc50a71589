#pragma once
// MagnifyingGlassStep: the magnifying glass worked in by holding the screen, a merge step
// (MergeAnimStep) with a circle hint shown while the merge waits for the player's press: a drop on
// the current target vibrates kVibrationMs and shows _goCircleTutorial before the template's
// paused merge; a press hides it before the template's. Its hints are the template's.
#include "platform/engine/object.h"
#include "src/steps/Template/MergeAnimStep.h"

namespace Pelmora::Madam::MagnifyingGlassStep {

class MagnifyingGlassStep : public Pelmora::MergeAnimStep {
public:
    static constexpr int kVibrationMs = 100;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goCircleTutorial;  // starts off

protected:
    void SetAndPauseAnimation() override;
    void StartHold() override;
};

}  // namespace Pelmora::Madam::MagnifyingGlassStep
