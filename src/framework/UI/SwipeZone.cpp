/*
 * Measures the pointer's movement between press and release and raises a swipe or press event;
 * OnUIPointerDown must store the start before OnUIPointerUp subtracts it.
 */
#include "src/framework/UI/SwipeZone.h"

#include <cmath>

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "src/framework/Helper/MathUtils.h"

namespace Framework {

SwipeZone::ESwipeDirection SwipeZone::DirectionOf(float angle) {
    if (std::isnan(angle)) return ESwipeDirection::None;
    // Right wraps around 0 and so needs two ranges: 350 and 10 both land here, while exactly 45 is
    // Up.
    if (angle < 45 || angle >= 315) return ESwipeDirection::Right;
    if (angle < 135) return ESwipeDirection::Up;
    if (angle < 225) return ESwipeDirection::Left;
    return ESwipeDirection::Down;
}

void SwipeZone::OnUIPointerDown(engine::PointerEventData&) {
    _firstTouchPosition = engine::Input::mousePosition().xy();
}

void SwipeZone::OnUIPointerUp(engine::PointerEventData&) {
    const int64_t frame = engine::Time::frameCount();
    if (frame == *_lastPointerUpAt) return;
    _destination = engine::Input::mousePosition().xy();
    _deltaSwipe = *_destination - *_firstTouchPosition;
    _length = _deltaSwipe->Magnitude();
    // A movement of (60, 10) is about 60.8 long, so with the default limit of 50 it is a swipe.
    if (_length > _minimalSwipeLength) {
        _angle = MathUtils::AngleBetween2D(*_deltaSwipe, {1, 0});
        _swipeDirection = DirectionOf(_angle);
        OnZoneSwiped.Invoke(*_swipeDirection);
    }
    if (_length < _maximumPressLength) OnZonePressed.Invoke();
    _lastPointerUpAt = frame;
}

}  // namespace Framework
