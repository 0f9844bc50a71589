#pragma once
// A 3D rigid body, state only: the game is 2D and nothing simulates 3D bodies, but components that
// work with either kind of body (a centre-of-mass setter, say) look for this one first.
#include "platform/engine/object.h"

namespace engine {

class Rigidbody : public Component {
public:
    // Set in the editor.
    float mass = 1;

    // Centre of mass in the body's local space (the origin until one is set).
    Vector3 centerOfMass() const { return centerOfMass_; }
    void set_centerOfMass(Vector3 local) {
        centerOfMass_ = local;
        customCenterOfMass_ = true;
    }
    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }

private:
    Vector3 centerOfMass_{};
    bool customCenterOfMass_ = false;
};

}  // namespace engine
