#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging or by setting its
// normalised position (0 = left / bottom edge of the content in view, 1 = right / top).
// The content is expected to be a child of the viewport (or of the scroll view when it has no
// viewport), unrotated, as the engine's editor makes it. Dragging moves the content with the
// pointer along the switched-on axes and, in Clamped or Elastic mode, keeps it covering the
// viewport (elastic spring-back is immediate).
#include "platform/engine/event.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // nothing: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }
    Vector2 velocity() const { return {}; }
    void StopMovement() {}

    RectTransform* viewRect() const;

    void OnUIBeginDrag(PointerEventData& e) override;
    void OnUIDrag(PointerEventData& e) override;
    void OnUIEndDrag(PointerEventData& e) override;

private:
    // Content and view bounds in the viewport's local space.
    bool Bounds2D(Rect& view, Rect& contentRect) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float v);
    void ClampContent();
    Vector2 lastLocal_;
    bool dragging_ = false;
};

}  // namespace engine
