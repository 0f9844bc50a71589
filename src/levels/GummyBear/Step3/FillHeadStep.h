#pragma once
// FillHeadStep: the player drops the jelly pot on the drawn head; the monster loops
// _animationName while a separate tool object (the pot pouring above the head) plays its own frame
// animation, and the step ends when that animation raises its end event.
//
//   drop on the target   (as DragThenAnimateStep) the pot vanishes; only the timed sound cues of
//                        _soundDatas are scheduled (no vibration cues), _animationName loops on
//                        track 0 with no completion, and _toolObject is switched on.
//   end event            (_animationEventHandler's OnEndEvent, raised by _toolObject's clip) heard
//                        once: _idleAnimationName loops (when set), every sound _soundDatas names
//                        stops, and kLeaveDelay (0.1 s) later _toolObject starts moving
//                        kLeaveDistance (10) units to the left in kLeaveDuration (0.5 s), switched off
//                        when it arrives, and the step completes at that 0.1 s mark, while the
//                        pouring tool is still on its way out.
#include "platform/engine/connection.h"
#include "src/steps/Common/AnimationEventHandler.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::GummyBear::Step3 {

class FillHeadStep : public DragThenAnimateStep {
public:
    static constexpr float kLeaveDelay = 0.1f;
    static constexpr float kLeaveDistance = 10;
    static constexpr float kLeaveDuration = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _toolObject;                   // shows the pouring tool
    engine::Ref<AnimationEventHandler> _animationEventHandler;    // of _toolObject's animation

    void StartStep() override;

protected:
    void PlayAnimation() override;

private:
    void OnEndEvent();

    engine::ScopedConnection _end;
};

}  // namespace Pelmora::GummyBear::Step3
