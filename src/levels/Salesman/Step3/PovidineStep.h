#pragma once
// PovidineStep: the player drops the povidine bottle on the wound; a separate skeleton plays the
// disinfecting, a stain shows on the monster, and the next tool becomes draggable.
//
//   StartStep   listens to the bottle (arrival: shows the hints; pick-up: hides them; drop) and
//               switches the bottle and _toolObj on at once (the bar adds nothing).
//   drop        on _target (hit-point contact): the bottle goes and the povidine skeleton comes on
//               with _animationName once (mix _animationMixDuration). Elsewhere: nothing.
//   animation   kMedicalDelay (0.5 s) after its start, whatever its length: _medicalObj shows,
//               SFX_Glue, a 100 ms vibration. When it ends, the povidine skeleton moves to world x
//               kLeaveX (10) in kLeaveDuration (0.5 s); there it is switched off, _toolObj becomes
//               draggable and the step completes.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Salesman::Step3 {

class PovidineStep : public StepController {
public:
    static constexpr float kMedicalDelay = 0.5f;
    static constexpr float kLeaveX = 10;
    static constexpr float kLeaveDuration = 0.5f;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _draggableItem;  // the bottle
    engine::Ref<engine::Collider2D> _target;
    std::string _animationName;                 // on the povidine skeleton
    float _animationMixDuration = 0.2f;
    engine::Ref<spine::SkeletonAnimation> _povidineAnimation;
    engine::Ref<engine::GameObject> _medicalObj;
    engine::Ref<DraggableItem> _toolObj;        // the next tool, shown undraggable until the end
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

private:
    void OnAppearComplete(DraggableItem& bottle);
    void OnPickUp(DraggableItem& bottle);
    void OnDrop(DraggableItem& bottle);
    void PlayAnimation();
    void OnAnimationComplete();

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::Salesman::Step3
