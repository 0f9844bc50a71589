/*
 * Moves and turns its own transform towards a target by exponential smoothing, tilting it
 * according to the target's speed. OnEnable records the target's position, and each Update
 * measures velocity against that record before replacing it. The tilt then goes into the rotation
 * through Slerp.
 */
#include "src/levels/Tom/Utils/SmoothFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"

namespace Pelmora::TomLevel {

using engine::Quaternion;
using engine::Vector3;

void SmoothFollower::OnEnable() {
    engine::Transform* target = _target.get();
    if (!target) {
        set_enabled(false);
        return;
    }
    // A fresh record keeps movement made while disabled out of the first velocity.
    _lastTargetPos = target->position();
    _phase = kStartPhase;
}

void SmoothFollower::Update() {
    engine::Transform* target = _target.get();
    if (!target) return;
    const float dt = world().deltaTime();
    const Vector3 targetPos = target->position();
    _velocity = (targetPos - *_lastTargetPos) / std::max(dt, 0.00001f);
    _lastTargetPos = targetPos;
    const Vector3 direction = _velocity->SqrMagnitude() > 0.000001f ? _velocity->Normalized() : Vector3{};

    if (_followPosition) {
        // With _positionSmooth 12 and dt 1/60, t is 1 - e^-0.2, about 0.18 of the remaining gap; a
        // longer frame closes more of it.
        const float t = std::clamp(1.0f - std::exp(-_positionSmooth * dt), 0.0f, 1.0f);
        transform().set_position(Vector3::Lerp(transform().position(), targetPos, t));
    }

    Quaternion lean = Quaternion::identity();
    if (direction.SqrMagnitude() >= 1e-10f) {
        const Vector3 axis = Vector3::Cross(direction, _upAxis).Normalized();
        const float angle =
            std::sin(*_phase) * std::clamp(_velocity->Magnitude() * _leanSensitivity, -_leanMax, _leanMax);
        if (axis.SqrMagnitude() > 0) lean = Quaternion::AngleAxis(angle, axis);
    }
    const Quaternion base = _followRotation ? target->rotation() : transform().rotation();
    transform().set_rotation(Slerp(transform().rotation(), lean * base, 1.0f - std::exp(-_rotationSmooth * dt)));
}

Quaternion SmoothFollower::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosTheta < 0) {
        // A quaternion and its negation are the same rotation, so flipping b changes only the path
        // taken.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa = 1 - t, wb = t;
    // Nearly equal rotations, under about 1.8 degrees of theta, keep the linear weights, because
    // sin(theta) would approach zero as a divisor.
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::identity();
}

}  // namespace Pelmora::TomLevel
