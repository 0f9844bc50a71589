/*
 * Builds one round of the hand as a sequence and leaves repetition to the `again` callback, so
 * that a caller can pass fresh points each time.
 */
#include "src/steps/Tutorial/HandPressMoveLift.h"

namespace Pelmora::TutorialHands {

engine::Tween PressMoveLift(engine::Transform& hand, const std::vector<engine::Vector3>& points,
                            std::function<void()> again) {
    if (!points.empty()) hand.set_position(points.front());
    // A round killed while pressed leaves the hand at less than full size.
    hand.set_localScale(engine::Vector3::one());
    float length = 0;
    // Points (0,0), (3,4), (3,10) give 5 + 6 = 11 units, hence a move of 1.1 s and a round of 2.1
    // s.
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vector3::Distance(points[i - 1], points[i]);

    engine::Sequence loop = engine::Tween::Sequence();
    loop.AppendInterval(kPressDelay).Append(engine::Tween::Scale(hand, kPressScale, kPressDuration)).AppendInterval(kMoveDelay);
    // A sequence times its children by their durations, so the speed becomes one here.
    if (length > 0)
        loop.Append(engine::Tween::Path(hand, points, length / kMoveSpeed, engine::PathType::Linear, kPathResolution)
                        .SetEase(engine::Ease::Linear));
    loop.Append(engine::Tween::Scale(hand, 1.0f, kPressDuration));
    if (again) loop.OnComplete(std::move(again));
    return loop;
}

}  // namespace Pelmora::TutorialHands
