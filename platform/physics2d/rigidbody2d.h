#pragma once
// A 2D rigid body: groups the colliders on its object and below it into one body, and holds a
// mass and a centre of mass. The stand-in integrates no motion (no gravity, no forces): bodies are
// where their transforms put them, and contacts are tested on the current geometry.
#include "platform/engine/object.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    // Set in the editor.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // A body that is not simulated takes its colliders out of physics altogether.
    bool simulated = true;
    float mass = 1;

    // Centre of mass in the body's local space. Until one is set, it is the area-weighted centre
    // of the body's attached colliders (the origin without any).
    Vector2 centerOfMass() const;
    void set_centerOfMass(Vector2 local);
    // Back to the automatic centre of mass.
    void ResetCenterOfMass() { customCenterOfMass_ = false; }
    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }
    Vector2 worldCenterOfMass() const;

    // The body's world position (x, y) and rotation about z in degrees.
    Vector2 position() const;
    void set_position(Vector2 p);
    float rotation() const;
    void set_rotation(float degrees);
    void MovePosition(Vector2 p) { set_position(p); }
    void MoveRotation(float degrees) { set_rotation(degrees); }

private:
    Vector2 centerOfMass_{};
    bool customCenterOfMass_ = false;
};

}  // namespace engine
