#pragma once
// MonsterEyes: two eye objects that look towards a target. Every frame with a target, each eye
// moves from where it is towards its default local position plus _offset along the direction from
// the component to the target, by clamp01(_moveSpeed * frame time) of the way; with the target
// closer than 0.1 to the component, each eye then takes a second step of that fraction back towards
// its default. The defaults are the eyes' local positions when the component first runs.
#include "platform/engine/object.h"

namespace Pelmora {

class MonsterEyes : public engine::Component {
public:
    // Set in the editor.
    float _moveSpeed = 3;
    float _offset = 0.4f;
    engine::Ref<engine::Transform> _leftEye;
    engine::Ref<engine::Transform> _rightEye;

    void SetTarget(engine::Transform* lookAtTarget) { _lookAtTarget = lookAtTarget; }
    void RemoveTarget() { _lookAtTarget = nullptr; }

protected:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> _lookAtTarget;
    engine::Vector3 _leftEyeDefaultPos{};
    engine::Vector3 _rightEyeDefaultPos{};
};

}  // namespace Pelmora
