/*
 * Builds both slides as tweens of the owner's world position. The static SlideIn and SlideOut do
 * the work for any component, and the two member methods pass *this to them. Each works out its
 * end points before the tween starts and wraps the callback in Guard.
 */
#include "src/levels/Minion/PreMoveInStep.h"

#include "platform/tween/tween.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::MinionLevel {

namespace {
// Runs the caller's completion unless the owner is gone.
std::function<void()> Guard(engine::Component& owner, std::function<void()> onComplete) {
    // Captures a Ref rather than the reference, since the owner may be destroyed before the tween
    // ends.
    return [owner = engine::Ref<engine::Component>(&owner), onComplete = std::move(onComplete)] {
        if (owner && onComplete) onComplete();
    };
}
}  // namespace

void PreMoveInStep::SlideIn(engine::Component& owner, EDirection fromDirection, float offset,
                            std::function<void()> onComplete) {
    engine::Transform& t = owner.transform();
    const engine::Vector3 p = t.position();
    // At rest at (2, 1), Right with offset 10 gives a start of (12, 1) and an end of (2, 1).
    const engine::Vector3 from = p + DraggableItem::DirectionShift(fromDirection, offset);
    auto done = Guard(owner, std::move(onComplete));
    // OutBack runs slightly past the end point before settling on it.
    engine::Tween::Move(t, p, kSlideDuration).From(from).SetEase(engine::Ease::OutBack).OnComplete(std::move(done));
}

void PreMoveInStep::SlideOut(engine::Component& owner, EDirection toDirection, float offset,
                             std::function<void()> onComplete) {
    engine::Transform& t = owner.transform();
    // From x = 2, Left with offset 10 ends at x = -8.
    const engine::Vector3 to = t.position() + DraggableItem::DirectionShift(toDirection, offset);
    auto done = Guard(owner, std::move(onComplete));
    engine::Tween::Move(t, to, kSlideDuration).SetEase(engine::Ease::InBack).OnComplete(std::move(done));
}

void PreMoveInStep::PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete) {
    SlideIn(*this, fromDirection, offset, std::move(onComplete));
}

void PreMoveInStep::PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete) {
    SlideOut(*this, toDirection, offset, std::move(onComplete));
}

}  // namespace Pelmora::MinionLevel
