#pragma once
// SyringeStep: the syringe worked in by holding the screen, a merge step (MergeAnimStep) with a
// circle hint shown while the merge waits for the player's press, and one hint per target:
//   drop on the current target   a kVibrationMs vibration and _goCircleTutorial shown, then the
//                                template's paused merge.
//   press                        _goCircleTutorial hidden, then the template's.
//   ShowTutorial                 kTutorialDelay later, only the hint of the current target
//                                (_tutorialObjects[current index]); a pick-up before then
//                                cancels it.
//   next target                  the template's, then ShowTutorial.
// A release leaves the circle hidden: it shows again at the next drop.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "src/steps/Template/MergeAnimStep.h"

namespace Pelmora::Madam::SyringeStep {

class SyringeStep : public Pelmora::MergeAnimStep {
public:
    static constexpr int kVibrationMs = 100;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goCircleTutorial;  // starts off

protected:
    void SetAndPauseAnimation() override;
    void StartHold() override;
    void ShowTutorial() override;
    void ContinuePlaying() override;
    void HandlePickItemUp(Pelmora::DraggableItem& item) override;
    void CompleteStep() override;

private:
    void CancelPendingTutorial();

    engine::Runtime<engine::RoutineHandle> _tutorialCall;
};

}  // namespace Pelmora::Madam::SyringeStep
