#pragma once
// RemoveKnifeStep: the player drops the pliers on the knife stuck in the monster, then presses and
// holds the screen: the pull ("step_2") runs while the press lasts, and only a press held for at
// least _pullThreshHoldTime pulls the knife out.
//
//   listening   while the step's object is enabled and the step runs (from its start to its
//               completion): the pliers (pick-up, drop, arrival), the hold detector (press,
//               release) and the monster's whole animation state (completions, events). The level
//               keeps the step's object off until the step starts and switches it off when it
//               completes, so it hears only its own animations; the handlers also check that the
//               step runs.
//   bar tap     the pliers come in; once in they are draggable and the drag hint and the circle
//               show. A pick-up hides both.
//   drop        on _dragData.Target: a 100 ms vibration; the hold detector comes on; the pliers go
//               (undraggable); the grip idle (kGripIdle "step_2_idle" loops, _soundKnife stops);
//               the hold hint shows; _pliersSound once. Elsewhere: nothing.
//   press       the hold hint goes; _holdTimer starts with _pullThreshHoldTime; _soundKnife once;
//               a 100 ms vibration every frame until the timer runs out or the press ends;
//               kPullAnimation ("step_2") from its start, once, time scale 1; every frame the press
//               is checked: once the timer has run out the hold detector goes off and is no longer
//               heard, and "step_2" plays on to its end.
//   release     the vibrations and the check stop, _soundKnife stops; before the timer ran out the
//               grip idle comes back (the next press starts "step_2" from its beginning again).
//   "step_2" ends  kPulledIdle ("step_8_3") loops, the step completes, _soundKnife stops.
//   event "sound"  _soundEyeout once.
// Sound names are ESound names in any case; one that is no sound plays and stops nothing.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/engine/task.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/animation_state.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Common/Timer.h"

namespace Pelmora::TralaleloTralala {

class RemoveKnifeStep : public StepController {
public:
    static constexpr const char* kPullAnimation = "step_2";
    static constexpr const char* kGripIdle = "step_2_idle";
    static constexpr const char* kPulledIdle = "step_8_3";
    static constexpr const char* kEyeoutEvent = "sound";
    static constexpr int kBuzzMs = 100;

    // Where the pliers must be dropped.
    struct Data {
        engine::Ref<engine::Collider2D> Target;
    };

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _draggableItem;  // the pliers
    Data _dragData;
    engine::Ref<engine::GameObject> _dragTutorialGo;
    engine::Ref<HoldObject> _holdObject;        // its object starts inactive
    float _pullThreshHoldTime = 1;              // seconds a press must last; above 0
    Timer _holdTimer;
    engine::Ref<engine::GameObject> _holdTutorialGo;
    engine::Ref<engine::GameObject> _circleGo;
    std::string _soundKnife;   // the pulling sound
    std::string _soundEyeout;  // on the animation event "sound"
    std::string _pliersSound;  // when the pliers grip the knife

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    bool IsRunning() const { return *_isRunning; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnAppearComplete(DraggableItem& pliers);
    void OnPickUp(DraggableItem& pliers);
    void OnDrop(DraggableItem& pliers);
    void OnPress();
    void OnRelease();
    void OnAnimationComplete(spine::TrackEntry& entry);
    void OnAnimationEvent(spine::TrackEntry& entry, const spine::Event& e);
    void SetIdle();
    engine::Task<> VibrateLoop(int press, engine::CancellationToken ct);
    engine::Task<> CheckPress(int press, engine::CancellationToken ct);
    void PlaySound(const std::string& name) const;
    void StopSound(const std::string& name) const;

    engine::Runtime<bool> _isRunning = false;
    engine::Runtime<bool> _isVibrateLoop = false;
    engine::Runtime<bool> _isCheckingThreshHold = false;
    engine::Runtime<int> _press = 0;  // which press the loops belong to
    engine::ScopedConnection _appear, _pickUp, _drop, _holdDown, _holdUp, _complete, _event;
};

}  // namespace Pelmora::TralaleloTralala
