#pragma once
// WateringStep: the watering can is dropped on the monster and the player holds the screen to water
// it: a merge step whose can turns into place above the monster and pours while held.
//
//   drop        on the current target: stops listening to the can, which cannot be dragged while it
//               glides to _objAnim's position and turns to its world rotation, both in kGlide (0.35
//               s, fast turn); a kBuzzMs (150 ms) vibration; the merge animation is set paused, and
//               the hold detector's press and release are heard. When the turn ends the can is
//               switched off and put home at once, _objAnim shows, the hold detector comes on and
//               _holdTutorial shows. A drop elsewhere does nothing.
//   press       the template's (hold sound, the merge runs), then the water shows and the hint goes.
//   release     the template's (hold sound stops, the merge pauses, the idle on track 1), then the
//               water goes.
//   merge ends  the water goes, whether or not the player still holds (the template stops hearing
//               the detector there), then the template's end.
//   completing  the base completion, then the hold sound stops.
#include "platform/engine/object.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Template/MergeAnimStep.h"

namespace Pelmora::Patapim::Step5 {

class WateringStep : public MergeAnimStep {
public:
    static constexpr float kGlide = 0.35f;
    static constexpr int kBuzzMs = 150;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _objAnim;          // where the can shows while watering
    engine::Ref<FrameByFrameAnimator> _waterAnim;     // the water
    engine::Ref<engine::GameObject> _holdTutorial;

protected:
    void HandleItemDropped(DraggableItem& item) override;
    void StartHold() override;
    void EndHold() override;
    void CompleteMergeAnim() override;
    void CompleteStep() override;

private:
    void OnCanInPlace();
    void ShowWater(bool show);
};

}  // namespace Pelmora::Patapim::Step5
