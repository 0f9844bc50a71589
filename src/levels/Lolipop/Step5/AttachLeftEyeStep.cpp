/*
 * Adds a tray and a socket mark to the drag-then-animate template: the bar tap brings the tray in,
 * and the start of the animation sends it away.
 */
#include "src/levels/Lolipop/Step5/AttachLeftEyeStep.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/levels/Lolipop/Step5/EyeTray.h"

namespace Pelmora::Lolipop::Step5 {

void AttachLeftEyeStep::HandleItemBarClicked() {
    DragThenAnimateStep::HandleItemBarClicked();
    if (_circleLineLeft) _circleLineLeft->SetActive(true);
    engine::Transform* tray = _trayTransform.get();
    if (!tray) return;
    engine::Ref<AttachLeftEyeStep> self(this);
    // The end of the tray's move stands in for the eye's own arrival, so HandleItemAppearComplete
    // is called by hand here. Step and item are both tested, as either may be gone after 0.5 s.
    BringTrayIn(*tray, [self] {
        AttachLeftEyeStep* step = self.get();
        if (step && step->_draggableItem) step->HandleItemAppearComplete(*step->_draggableItem);
    });
}

void AttachLeftEyeStep::PlayAnimation() {
    DragThenAnimateStep::PlayAnimation();
    if (_circleLineLeft) _circleLineLeft->SetActive(false);
    Framework::Vibration::Vibrate(kBuzzMs);
    if (engine::Transform* tray = _trayTransform.get()) TakeTrayOut(*tray);
}

}  // namespace Pelmora::Lolipop::Step5
