#pragma once
// DragThenAnimateStepStopKeySound: the player holds the running grinder against the sharp teeth;
// after kGrindSeconds of contact in all, summed over every bout, the sharp teeth have faded away.
//
//   StartStep     the base start; listens to the grinder; without the bar the grinder comes in and
//                 the hints show at once.
//   bar tap       the grinder comes in; once it has arrived the hints show.
//   pick-up       hides the hints; the grinder is held.
//   every frame   while it is held and the step is not done:
//                 - contact begins (its tip touches _target): kGrindingAnimation loops, _fxTeeth
//                   shows, a vibration of kGrindVibrationMs, and the fade of both sharp teeth (to
//                   alpha 0 over kGrindSeconds, together) goes on where it paused, or starts;
//                 - contact ends: the grinding stops (below).
//   drop          the grinder is no longer held, and the grinding stops.
//   stop          the vibration is cancelled, _fxTeeth hides, the fade pauses and the monster loops
//                 kStopIdleAnimation.
//   fade done     the vibration is cancelled; the grinder can no longer be dragged, is sent home
//                 and switched off; kDoneAnimation plays once: its event "sound" hides _teeth, and
//                 when it ends the monster loops kDoneIdleAnimation and the step completes.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::BabyShark::step_2 {

class DragThenAnimateStepStopKeySound : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the grinder
    engine::Ref<engine::Collider2D> _target;             // the teeth
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;
    engine::Ref<engine::SpriteRenderer> _sharpToothTop;
    engine::Ref<engine::SpriteRenderer> _sharpToothBottom;
    engine::Ref<engine::GameObject> _teeth;    // hidden at the end
    engine::Ref<engine::GameObject> _fxTeeth;  // the grinding effect

    static constexpr const char* kGrindingAnimation = "step4";
    static constexpr const char* kStopIdleAnimation = "idle1";
    static constexpr const char* kDoneAnimation = "step4_done";
    static constexpr const char* kDoneIdleAnimation = "idle2";
    static constexpr const char* kTeethGoneEvent = "sound";
    static constexpr float kGrindSeconds = 3;
    static constexpr int kGrindVibrationMs = 3000;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    bool IsGrinding() const { return _isTouching; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void OnAppeared(Pelmora::DraggableItem& item);
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    void ShowTutorial(bool show);
    void StartGrinding();
    void StopGrinding();
    void OnTeethGround();

    engine::Runtime<bool> _isPickedUp = false;
    engine::Runtime<bool> _isTouching = false;
    engine::Runtime<bool> _isCompleted = false;
    engine::Runtime<engine::Tween> _fadeSequence;
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::BabyShark::step_2
