/*
 * Works out a body's centre of mass and passes position and rotation through to the transform.
 * Nothing is cached: without a custom centre, every call walks the attached colliders again.
 */
#include "platform/physics2d/rigidbody2d.h"

#include "platform/physics2d/collider2d.h"

namespace engine {

Vector2 Rigidbody2D::centerOfMass() const {
    if (customCenterOfMass_) return centerOfMass_;
    double area = 0, x = 0, y = 0;
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(false)) {
        // A collider below this object may belong to another body nested in between, and must not
        // count here.
        if (c->attachedRigidbody() != this || !c->IsActiveInPhysics()) continue;
        float a = 0;
        Vector2 centre = c->WorldShape().Centroid(&a);
        area += a;
        x += static_cast<double>(centre.x) * a;
        y += static_cast<double>(centre.y) * a;
    }
    if (area <= 0) return {};
    // The sums are in world space, so the average is converted to local space, at the body's own
    // depth.
    Vector3 world{static_cast<float>(x / area), static_cast<float>(y / area), transform().position().z};
    return transform().InverseTransformPoint(world).xy();
}

void Rigidbody2D::set_centerOfMass(Vector2 local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
}

Vector2 Rigidbody2D::worldCenterOfMass() const { return transform().TransformPoint(Vector3(centerOfMass())).xy(); }

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::set_position(Vector2 p) {
    Vector3 cur = transform().position();
    // Keeps z, which the 2D position does not cover.
    transform().set_position({p.x, p.y, cur.z});
}

float Rigidbody2D::rotation() const { return transform().eulerAngles().z; }

void Rigidbody2D::set_rotation(float degrees) {
    Vector3 e = transform().eulerAngles();
    transform().set_eulerAngles({e.x, e.y, degrees});
}

}  // namespace engine
