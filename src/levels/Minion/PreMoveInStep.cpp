#include "src/levels/Minion/PreMoveInStep.h"

#include "platform/tween/tween.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::MinionLevel {

namespace {
// Runs the caller's completion unless the mover is gone.
std::function<void()> Guard(engine::Ref<PreMoveInStep> self, std::function<void()> onComplete) {
    return [self, onComplete = std::move(onComplete)] {
        if (self && onComplete) onComplete();
    };
}
}  // namespace

void PreMoveInStep::PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete) {
    const engine::Vector3 p = transform().position();
    const engine::Vector3 from = p + DraggableItem::DirectionShift(fromDirection, offset);
    auto done = Guard(engine::Ref<PreMoveInStep>(this), std::move(onComplete));
    engine::Tween::Move(transform(), p, kSlideDuration).From(from).SetEase(engine::Ease::OutBack).OnComplete(std::move(done));
}

void PreMoveInStep::PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete) {
    const engine::Vector3 to = transform().position() + DraggableItem::DirectionShift(toDirection, offset);
    auto done = Guard(engine::Ref<PreMoveInStep>(this), std::move(onComplete));
    engine::Tween::Move(transform(), to, kSlideDuration).SetEase(engine::Ease::InBack).OnComplete(std::move(done));
}

}  // namespace Pelmora::MinionLevel
