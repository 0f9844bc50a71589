#pragma once
// 2D colliders: boxes, circles and polygons on an object, following its transform.
//
// A collider's shape is taken from its transform at the moment it is asked (position, rotation and
// scale through the parents), so a contact test always sees where things are now; nothing is cached
// between calls. A collider takes part in nothing (presses, contacts, point tests, ray casts,
// triggers) while it is disabled or its object is inactive in the hierarchy, or while the rigid body
// it is attached to is not simulated.
//
// Colliders of one body never touch each other: two colliders on the same object, or attached to
// the same rigid body, are not in contact. No rigid body is needed for contacts or triggers.
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/bounds.h"
#include "platform/physics2d/geometry2d.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    // Set in the editor.
    bool isTrigger = false;
    Vector2 offset{};  // in the object's local space

    // The layer of the collider's object (ray casts and point tests filter on it).
    int layer() const;
    // The rigid body on this object or the nearest parent, or nothing.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the collider takes part in physics now: enabled, its object active in the hierarchy,
    // and its rigid body (if any) simulated.
    bool IsActiveInPhysics() const;
    // Whether two colliders belong to one body (same object, or attached to the same rigid body).
    static bool SameBody(const Collider2D& a, const Collider2D& b);

    // The world-space box around the collider's shape (z from its object).
    Bounds bounds() const;
    // Whether the world point lies on or inside the collider.
    bool OverlapPoint(Vector2 point) const;
    // Whether this collider and `other` are in contact now. A missing other is never touching.
    bool IsTouching(const Collider2D* other) const;
    bool IsTouching(const Collider2D& other) const { return IsTouching(&other); }
    // Whether it is in contact with any collider on the layers of the mask.
    bool IsTouchingLayers(int layerMask = ~0) const;
    // Every collider in contact with this one (fixed order), filtered by layer mask; returns the count.
    int OverlapCollider(std::vector<Collider2D*>& results, int layerMask = ~0) const;

    // The world-space shape now (empty and invalid when the collider has no extent).
    geometry2d::Shape WorldShape() const;
    void WorldShape(geometry2d::Shape& out) const;

    // The transform of the collider's object in world space, as origin and the world images of the
    // local x and y unit vectors (parents included).
    struct Frame2D {
        Vector2 origin, ex, ey;
        Vector2 Apply(Vector2 local) const { return origin + ex * local.x + ey * local.y; }
    };
    Frame2D WorldFrame() const;

protected:
    void Awake() override;
    // Fills `out` with the shape in world space; `Finish()` is called afterwards.
    virtual void BuildShape(const Frame2D& frame, geometry2d::Shape& out) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    void BuildShape(const Frame2D& frame, geometry2d::Shape& out) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // scaled by the larger of the object's x and y scale

protected:
    void BuildShape(const Frame2D& frame, geometry2d::Shape& out) const override;
};

// One or more outlines (paths) of local points; each path is a simple polygon, concave allowed.
// A new polygon collider is the pentagon the editor gives one without a sprite.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // The first path (the usual single outline).
    std::vector<Vector2> points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }
    void set_points(std::vector<Vector2> pts);

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void set_pathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> pts);
    int GetTotalPointCount() const;

protected:
    void BuildShape(const Frame2D& frame, geometry2d::Shape& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
