#pragma once
// The loop that the drag hands share: the hand is put at the first point (scale 1); after 0.2 s
// it presses (scale 0.8 in 0.3 s); after a further 0.2 s it moves through the points in straight
// segments at 10 units per second (Linear); it lifts (scale 1 in 0.3 s); then `again` runs (the
// hand starts over). With fewer than two points, or points all in one place, it presses and lifts
// where it is. Every tween of the loop acts on the hand's transform, so killing the transform's
// tweens stops it.
#include <functional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Pelmora::TutorialHands {

inline constexpr float kPressDelay = 0.2f;
inline constexpr float kPressDuration = 0.3f;
inline constexpr float kPressScale = 0.8f;
inline constexpr float kMoveDelay = 0.2f;
inline constexpr float kMoveSpeed = 10.0f;
inline constexpr int kPathResolution = 10;

engine::Tween PressMoveLift(engine::Transform& hand, const std::vector<engine::Vector3>& points,
                            std::function<void()> again);

}  // namespace Pelmora::TutorialHands
