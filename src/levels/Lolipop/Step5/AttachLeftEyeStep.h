#pragma once
// AttachLeftEyeStep: the left eye, a drag-then-animate step whose eye comes on a tray.
//   bar tap     the template's (the eye comes on), then the socket's circle line shows and the tray
//               comes in (EyeTray.h); once it is in, the template's arrival of the eye (its hints).
//               The eye rides on the tray: it does not slide in by itself.
//   drop        the template's animation (cues, animation, idle, completion), then the circle line
//               goes, a kBuzzMs (150 ms) vibration, and the tray leaves.
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Lolipop::Step5 {

class AttachLeftEyeStep : public DragThenAnimateStep {
public:
    static constexpr int kBuzzMs = 150;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _trayTransform;
    engine::Ref<engine::GameObject> _circleLineLeft;  // marks the eye socket

protected:
    void HandleItemBarClicked() override;
    void PlayAnimation() override;
};

}  // namespace Pelmora::Lolipop::Step5
