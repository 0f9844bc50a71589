#pragma once
// UI rectangles: anchors, pivot, anchored position, size and offsets, and where the rectangle lies
// on the screen. A RectTransform is a component beside the object's Transform (add one to every UI
// object; CreateUIObject does). The Transform stays the truth for position, rotation and scale:
// the anchored position is the transform's local position measured from the anchor reference
// point in the parent's rectangle, so moving the transform (tweens, re-parenting) moves the
// rectangle and the other way round.
//
// Sizes: a rectangle's size is the parent rectangle's size times (anchorMax - anchorMin), plus
// sizeDelta. A parent without a RectTransform counts as a zero rectangle at its origin.
// As in the engine, changing anchors, pivot or size keeps the anchored positions of this
// rectangle and of the rectangles below it (their transforms move accordingly).
#include <array>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/render/bounds.h"

namespace engine {

class Camera;
class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 p);

    // Lower-left corner relative to the lower-left anchor, upper-right corner relative to the
    // upper-right anchor. Setting one changes the size and anchored position, not the other.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // The rectangle in its own local space (its pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Makes the size along an axis `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The enclosing rectangle on the screen in pixels, through the canvas above it. Nothing when
    // it is under no canvas or its canvas cannot be seen (a world canvas and no camera).
    std::optional<Rect> GetScreenRect() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    // The rectangle of the parent (a zero rectangle when the parent has none).
    Rect parentRect() const;
    // The point, in the parent's local space, from which the anchored position is measured.
    Vector2 anchorReference() const;

private:
    template <class F> void KeepingAnchoredPositions(F&& change);
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

// Creates an object with a RectTransform, under parent (nothing: the active scene's root), or in a
// stored template when parent belongs to one.
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);
GameObject* CreateUIObject(World& world, const std::string& name, Transform* parent = nullptr);
// The RectTransform of an object, added when it has none.
RectTransform& EnsureRectTransform(GameObject& go);

namespace RectTransformUtility {
// The screen point of a world point seen by a camera (nothing: the world point's x and y).
Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
// The world point on the rectangle's plane under a screen point; false when the plane is not
// crossed.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam, Vector3& world);
// The same point in the rectangle's local space.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam, Vector2& local);
// Whether the screen point falls inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam = nullptr);
}  // namespace RectTransformUtility

}  // namespace engine
