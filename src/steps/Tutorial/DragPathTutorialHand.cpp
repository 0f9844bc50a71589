/*
 * Collects the world positions of the waypoints that are set, hands them to the shared
 * press-move-lift loop and starts again from its end callback, so a waypoint moved meanwhile
 * counts from the next round.
 */
#include "src/steps/Tutorial/DragPathTutorialHand.h"

#include "platform/tween/tween.h"
#include "src/steps/Tutorial/HandPressMoveLift.h"

namespace Pelmora {

void DragPathTutorialHand::OnEnable() { PlayTutorialAnimation(); }

void DragPathTutorialHand::OnDisable() { engine::Tween::Kill(transform()); }

void DragPathTutorialHand::PlayTutorialAnimation() {
    engine::Tween::Kill(transform());
    std::vector<engine::Vector3> points;
    for (const auto& waypoint : _waypoints)
        if (waypoint) points.push_back(waypoint->position());
    // The callback holds a Ref instead of this, and does nothing once the hand is gone.
    engine::Ref<DragPathTutorialHand> self(this);
    TutorialHands::PressMoveLift(transform(), points, [self] {
        if (DragPathTutorialHand* hand = self.get()) hand->PlayTutorialAnimation();
    });
}

}  // namespace Pelmora
