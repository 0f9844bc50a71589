/*
 * Turns a press into an event and, when told to, moves a runner along its waypoints. The press
 * does not start the run: the listener decides and calls StartRun, whose tween ends in OnArrived.
 * _isRunning is true between those two calls, and OnRunComplete is raised last, when the runner is
 * already idle again.
 */
#include "src/steps/Template/MazeUnit.h"

#include <vector>

#include "platform/input/world_pointer.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/PointerOverUI.h"

namespace Pelmora {

namespace {
// Every transform below `t`, depth first in hierarchy order, inactive ones included.
void CollectWaypoints(const engine::Transform& t, std::vector<engine::Vector3>& out) {
    for (engine::Transform* child : t.children()) {
        // A parent comes before its children: A with child A1, then B, gives A, A1, B. The
        // container's own position is left out.
        out.push_back(child->position());
        CollectWaypoints(*child, out);
    }
}
}  // namespace

void MazeUnit::Awake() {
    // Presses reach colliders through the world pointer; make sure this world routes them.
    engine::WorldPointer::Install(world());
    _boxCollider = GetComponent<engine::BoxCollider2D>();
    SetRunAnimation(false, 0);
}

void MazeUnit::OnPointerDown() {
    if (!IsPointerOverUI()) OnUnitClicked.Invoke(*this);
}

void MazeUnit::StartRun() {
    if (*_isRunning) return;
    // With the collider off, the runner takes no presses during its run, and OnArrived does not
    // switch it on again.
    if (engine::BoxCollider2D* box = _boxCollider->get()) box->set_enabled(false);
    _isRunning = true;
    SetRunAnimation(true, 1);
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) Framework::AudioHelper::PlaySound(sound);

    std::vector<engine::Vector3> path;
    if (engine::Transform* container = _waypointContainer.get()) CollectWaypoints(*container, path);
    engine::Ref<MazeUnit> self(this);
    // SetSpeedBased makes kRunSpeed a speed instead of a duration: a path 20 units long takes 20 /
    // 5 = 4 s.
    engine::Tween::Path(transform(), std::move(path), kRunSpeed, _pathType, kPathResolution)
               .SetSpeedBased()
               .SetEase(engine::Ease::Linear)
               .OnComplete([self] {
                   if (MazeUnit* unit = self.get()) unit->OnArrived();
               });
}

void MazeUnit::OnArrived() {
    StopRunSound();
    // Cleared before OnRunComplete, so a listener that asks IsRunning gets false.
    _isRunning = false;
    if (_isWinner) Framework::Vibration::Vibrate(kWinVibrationMs);
    else gameObject().SetActive(false);
    SetRunAnimation(false, 0);
    OnRunComplete.Invoke(_isWinner);
}

// A runner destroyed in mid-run never reaches OnArrived, so its sound has to be stopped here too.
void MazeUnit::OnDestroy() { StopRunSound(); }

void MazeUnit::SetRunAnimation(bool loop, float timeScale) {
    spine::SkeletonAnimation* skeleton = _skeletonAnimation.get();
    if (!skeleton) return;
    if (!_animationName.empty()) SpineHelper::SetAnimation(skeleton, _animationName, loop);
    skeleton->timeScale = timeScale;
}

void MazeUnit::StopRunSound() {
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) Framework::AudioHelper::StopSound(sound);
}

}  // namespace Pelmora
