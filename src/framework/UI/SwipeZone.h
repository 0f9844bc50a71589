#pragma once
// SwipeZone: reports a swipe in one of four directions, or a press. At the release (one per frame;
// a second release in the same frame is ignored) the movement from the press is measured in
// screen pixels: longer than _minimalSwipeLength it is a swipe, raised with its direction by the
// counter-clockwise angle from +x (Right below 45 or from 315, Up from 45, Left from 135, Down from
// 225); shorter than _maximumPressLength it is a press. A movement in between raises nothing.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/event_system.h"

namespace Framework {

class SwipeZone : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    enum class ESwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // Set in the editor.
    float _minimalSwipeLength = 50;
    float _maximumPressLength = 10;
    engine::Event<> OnZonePressed;
    engine::Event<ESwipeDirection> OnZoneSwiped;

    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;

    // The direction of a counter-clockwise angle from +x in degrees (None for not a number).
    static ESwipeDirection DirectionOf(float angle);

private:
    engine::Runtime<engine::Vector2> _firstTouchPosition;
    engine::Runtime<engine::Vector2> _destination;
    engine::Runtime<engine::Vector2> _deltaSwipe;
    engine::Runtime<float> _length = 0;
    engine::Runtime<float> _angle = 0;
    engine::Runtime<ESwipeDirection> _swipeDirection = ESwipeDirection::None;
    engine::Runtime<int64_t> _lastPointerUpAt = -1;  // the frame of the last release handled
};

}  // namespace Framework
