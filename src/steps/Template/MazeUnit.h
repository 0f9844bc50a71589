#pragma once
// MazeUnit: one runner of a maze board, on an object with a box-shaped 2D collider and a skeleton.
//
// - Created: its run animation (_animationName) is set once, not looping, and the skeleton is
//   frozen on its first frame (time scale 0).
// - A press on its collider, unless the pointer is over the UI, raises OnUnitClicked.
// - StartRun() (nothing while it runs): the collider goes off, the run animation loops at time
//   scale 1, _soundName plays (when it names an ESound), and the runner follows its path: the
//   world positions of every transform below _waypointContainer (inactive ones included), in
//   hierarchy order, as a _pathType curve (resolution 10) at 5 world units per second, Linear.
// - On arrival: its sound stops; the winner vibrates for 100 ms, a loser switches its object off;
//   the run animation is set again, not looping, frozen; then OnRunComplete(_isWinner).
// - Destroyed: its sound stops.
// An empty _animationName is not asked of the skeleton. Sounds go through the audio service at
// volume 1.
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace Pelmora {

// The runners that boards are made of.
enum class EMazeUnit { Patapim = 0, Chimpazini = 1, TungTungSahur = 2 };

class MazeUnit : public engine::Component {
public:
    static constexpr float kRunSpeed = 5.0f;
    static constexpr int kPathResolution = 10;
    static constexpr int kWinVibrationMs = 100;

    engine::Event<MazeUnit&> OnUnitClicked;
    engine::Event<bool> OnRunComplete;  // whether this runner is the winner

    // ---- Set in the editor ----
    bool _isWinner = false;
    std::string _soundName;       // ESound played while it runs
    std::string _animationName;   // its run animation
    engine::Ref<engine::Transform> _waypointContainer;
    engine::PathType _pathType = engine::PathType::CatmullRom;
    engine::Ref<spine::SkeletonAnimation> _skeletonAnimation;

    void StartRun();
    bool IsRunning() const { return *_isRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown() override;

private:
    void OnArrived();
    void SetRunAnimation(bool loop, float timeScale);
    void StopRunSound();

    engine::Runtime<engine::Ref<engine::BoxCollider2D>> _boxCollider;
    engine::Runtime<bool> _isRunning = false;
};

}  // namespace Pelmora
