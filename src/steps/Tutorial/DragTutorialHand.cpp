/*
 * Builds a path of at most two points and replays it from the loop's end callback, reading both
 * positions anew each round.
 */
#include "src/steps/Tutorial/DragTutorialHand.h"

#include <vector>

#include "platform/tween/tween.h"
#include "src/steps/Tutorial/HandPressMoveLift.h"

namespace Pelmora {

void DragTutorialHand::OnEnable() { PlayTutorialAnimation(); }

void DragTutorialHand::OnDisable() { engine::Tween::Kill(transform()); }

void DragTutorialHand::PlayTutorialAnimation() {
    engine::Tween::Kill(transform());
    std::vector<engine::Vector3> points;
    // With one end unset the path has a single point and no length, so the hand presses there
    // without moving.
    if (_fromTransform) points.push_back(_fromTransform->position());
    if (_toTransform) points.push_back(_toTransform->position());
    engine::Ref<DragTutorialHand> self(this);
    TutorialHands::PressMoveLift(transform(), points, [self] {
        if (DragTutorialHand* hand = self.get()) hand->PlayTutorialAnimation();
    });
}

}  // namespace Pelmora
