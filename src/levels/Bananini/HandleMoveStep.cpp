/*
 * Makes a whole step out of one slide of its own object, with the end of the slide as the step's
 * completion. The direction is chosen once at the start, and both slides are handed to the static
 * helpers of the slide-in mover.
 */
#include "src/levels/Bananini/HandleMoveStep.h"

#include "src/levels/Minion/PreMoveInStep.h"

namespace Pelmora::Bananini {

void HandleMoveStep::StartStep() {
    StepController::StartStep();
    // The slide ends later, so the callback checks through a Ref that the step still exists before
    // completing it.
    engine::Ref<HandleMoveStep> self(this);
    auto complete = [self] {
        if (self) self->CompleteStep();
    };
    if (_isMoveIn) {
        gameObject().SetActive(true);
        PlayMoveInAnimation(EDirection::Right, kSlideDistance, complete);
    } else {
        PlayMoveOutAnimation(EDirection::Right, kSlideDistance, complete);
    }
}

void HandleMoveStep::PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete) {
    MinionLevel::PreMoveInStep::SlideIn(*this, fromDirection, offset, std::move(onComplete));
}

void HandleMoveStep::PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete) {
    MinionLevel::PreMoveInStep::SlideOut(*this, toDirection, offset, std::move(onComplete));
}

}  // namespace Pelmora::Bananini
