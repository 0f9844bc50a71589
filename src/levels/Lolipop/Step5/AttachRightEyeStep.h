#pragma once
// AttachRightEyeStep: the right eye, the bonus of an earlier offer: a drag-then-animate step whose
// eye comes on a tray.
//   StartStep   not watched (_adsStep's answer): the step completes at once and its tray never
//               shows. Watched: the template start, the socket's circle line shows and the tray
//               comes in (EyeTray.h). The bar tap is the template's (the eye comes on and slides
//               in by itself).
//   hints       kTutorialDelay (0.5 s) after the template would show them.
//   drop        as the left eye: the template's animation, then the circle line goes, a kBuzzMs
//               (150 ms) vibration, and the tray leaves.
#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Lolipop::Step5 {

class AttachRightEyeStep : public DragThenAnimateStep {
public:
    static constexpr int kBuzzMs = 150;
    static constexpr float kTutorialDelay = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    engine::Ref<engine::GameObject> _circleLine;
    engine::Ref<engine::Transform> _trayTransform;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void ShowTutorial() override;
    void PlayAnimation() override;
};

}  // namespace Pelmora::Lolipop::Step5
