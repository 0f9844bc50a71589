#pragma once
// PreMoveInStep: slides its own object into view from a side and out of view to a side, for the
// holders, trays and boxes of a level that are no draggable tools. Despite its name it is no step:
// the level controller never starts it; steps hold one in a field and drive it.
//
//   PlayMoveInAnimation(from, offset, done)   the object jumps to P + shift at once and moves back
//                                             to P (where it is now) in 0.5 s, OutBack
//   PlayMoveOutAnimation(to, offset, done)    moves from P to P + shift in 0.5 s, InBack; the
//                                             object stays there, still active
// The shift of a direction: Up (0, offset), Down (0, -offset), Left (-offset, 0), Right (offset, 0),
// None no shift (the object stays put and `done` still runs after 0.5 s). `done` may be empty.
// Each call starts from where the object is when it is made and kills no running tween, so call
// it with the object at rest; callers activate the object before sliding it in.
#include <functional>

#include "platform/engine/object.h"
#include "src/shell/Define/EDirection.h"

namespace Pelmora::MinionLevel {

class PreMoveInStep : public engine::Component {
public:
    void PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete = nullptr);
    virtual void PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete = nullptr);

    // The same slides for any component's own object; `onComplete` runs unless `owner` is gone.
    static void SlideIn(engine::Component& owner, EDirection fromDirection, float offset, std::function<void()> onComplete);
    static void SlideOut(engine::Component& owner, EDirection toDirection, float offset, std::function<void()> onComplete);

    static constexpr float kSlideDuration = 0.5f;
};

}  // namespace Pelmora::MinionLevel
