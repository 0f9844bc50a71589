#pragma once
// InjectEyeStep: the player drops a syringe on the eye; then the injection advances only while
// the player holds the press area, and pauses on release with the idle looping over it; from its
// event "sound2" on it plays through, and the step completes at its end.
//   start, bar tap, pick-up   the drag-then-animate template's (the syringe comes in; its hints).
//   drop on _target           drops no longer heard; the syringe and the target go off; the
//                             injection starts (Injection.h): _animationName frozen at time 0 on
//                             track 0 (mix _animationMixDuration), _idleAnimationName looping on
//                             track 1 (mix _idleMixDuration, and again at each release), the press
//                             hint _touchTutorial on.
//   "sound"                   vibrates 150 ms.
//   end                       SFX_Xylanh stops, "Complete Step" is logged, _idleAnimationComplete
//                             loops on track 0, the press area goes off, the step completes.
// The cue lists are not played (only stopped when the step is destroyed, by the template).
#include <memory>
#include <string>

#include "platform/engine/runtime.h"
#include "src/levels/Bananini/Injection.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Bananini {

class InjectEyeStep : public DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _clickHandler;          // the press area
    std::string _idleAnimationComplete;               // looped at the end
    engine::Ref<engine::GameObject> _touchTutorial;   // the hint to press

    void ListReferences(StepReferences& out) const override;
    // "sound2" has passed: the injection plays to its end.
    bool IsComplete() const { return *_injection && (*_injection)->IsComplete(); }

protected:
    void HandleItemDropped(DraggableItem& item) override;
    void PlayAnimation() override;

private:
    engine::Runtime<std::shared_ptr<Injection>> _injection;
};

}  // namespace Pelmora::Bananini
