#pragma once
// SmoothFollower: follows a target with smoothing and leans into the target's motion.
//
// When enabled without a target it disables itself. Every frame, with dt the frame time:
//   velocity = (target position - last target position) / max(dt, 0.00001); direction = velocity
//   normalised (zero for a squared length of 0.000001 or less);
//   with _followPosition, the position moves towards the target's by clamp01(1 - e^(-_positionSmooth dt));
//   the lean turns by sin(_phase) x clamp(|velocity| x _leanSensitivity, -_leanMax, _leanMax)
//   degrees about normalise(direction x _upAxis) (_phase is read as radians: at 45 the factor is
//   sin 45 = 0.8509); no lean without a direction;
//   the rotation turns towards lean x base (base: the target's rotation with _followRotation, its
//   own otherwise) by the spherical blend 1 - e^(-_rotationSmooth dt).
// A target at rest gives no lean.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"

namespace Pelmora::TomLevel {

class SmoothFollower : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _target;
    bool _followPosition = true;
    bool _followRotation = false;
    float _positionSmooth = 12;
    float _rotationSmooth = 12;
    float _leanMax = 12;  // degrees
    float _leanSensitivity = 1;
    engine::Vector3 _upAxis{0, 1, 0};

    engine::Vector3 Velocity() const { return _velocity; }

    static constexpr float kStartPhase = 45;

    // The spherical blend from a to b by t (0..1), along the shorter arc.
    static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Runtime<engine::Vector3> _lastTargetPos;
    engine::Runtime<engine::Vector3> _velocity;
    engine::Runtime<float> _phase = 0;
};

}  // namespace Pelmora::TomLevel
