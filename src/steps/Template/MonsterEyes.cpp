/*
 * Eases two eyes towards a target by a small offset. Start records the rest positions, and Update
 * builds each goal from them, so the offset does not add up over frames.
 */
#include "src/steps/Template/MonsterEyes.h"

#include "platform/engine/world.h"

namespace Pelmora {

using engine::Vector3;

void MonsterEyes::Start() {
    if (_leftEye) _leftEyeDefaultPos = _leftEye->localPosition();
    if (_rightEye) _rightEyeDefaultPos = _rightEye->localPosition();
}

void MonsterEyes::Update() {
    engine::Transform* target = _lookAtTarget.get();
    if (!target) return;
    Vector3 toTarget = target->position() - transform().position();
    float distance = toTarget.Magnitude();
    // At almost no distance the direction becomes zero instead of dividing by it.
    Vector3 d = distance < 0.00001f ? Vector3{} : toTarget / distance;
    // At speed 3, a 0.02 s frame gives 0.06; a 0.5 s frame gives 1.5, clamped to 1 so the eye
    // cannot overshoot.
    float t = engine::Mathf::Clamp01(_moveSpeed * engine::Time::deltaTime());
    bool atCentre = distance < 0.1f;
    auto move = [&](engine::Transform* eye, Vector3 home) {
        if (!eye) return;
        Vector3 goal = home + d * _offset;
        Vector3 p = Vector3::Lerp(eye->localPosition(), goal, t);
        if (atCentre) p = Vector3::Lerp(p, home, t);
        eye->set_localPosition(p);
    };
    move(_leftEye.get(), _leftEyeDefaultPos);
    move(_rightEye.get(), _rightEyeDefaultPos);
}

}  // namespace Pelmora
