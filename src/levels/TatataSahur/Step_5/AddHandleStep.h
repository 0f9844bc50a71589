#pragma once
// AddHandleStep: the player takes the handle off a trophy with pliers and puts it on the monster.
//
//   StartStep      the base start; listens to the pliers (a pick-up hides both hints).
//   bar tap        the monster moves kMoveAside units to the left (relative, kMoveAsideDuration);
//                  then the pliers switch on, not draggable, and slide in 10 units from the right,
//                  after which _tutorial1 shows and they can be dragged; at the same time the
//                  trophy comes in from world x kTrophyFromX (kTrophyDuration, OutBack).
//   drop on the trophy's handle (_trophyCollider): the pliers hold the handle and go off with the
//                  trophy, a vibration, SFX_Drag_Out, kTakeAnimation once (mix 0); when it ends
//                  the monster loops kTakenIdleAnimation, the pliers come back at _pliersStep2Pos,
//                  not draggable, and they and the monster move kMoveBack units to the right
//                  (kMoveBackDuration); when the monster arrives the pliers can be dragged and
//                  _tutorial2 and the monster's handle collider show.
//   drop on the monster's handle (_monsterHandleCollider): the pliers go off, SFX_Drop_2,
//                  kPutAnimation once (mix 0); when it ends the monster loops kDoneIdleAnimation,
//                  moves kMoveHome units to the right (kMoveBackDuration) and the step completes
//                  at once. The monster ends where it started (-6.5 + 4 + 2.5).
// The pliers are brought in by this step alone: their own slide-in (_isPlayAppearAnimation) must
// be off, or two slides fight.
#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/TatataSahur/Step_5/Pliers.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::TatataSahur::Step5 {

class AddHandleStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pliers> _pliers;
    engine::Ref<engine::GameObject> _trophy;
    engine::Ref<engine::Collider2D> _trophyCollider;         // the handle on the trophy
    engine::Ref<engine::Transform> _pliersStep2Pos;          // where the pliers come back
    engine::Ref<engine::Collider2D> _monsterHandleCollider;  // where the handle goes; its object starts off
    engine::Ref<engine::GameObject> _tutorial1;
    engine::Ref<engine::GameObject> _tutorial2;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    static constexpr const char* kTakeAnimation = "step_10_1";
    static constexpr const char* kTakenIdleAnimation = "idle_4";
    static constexpr const char* kPutAnimation = "step_10_2";
    static constexpr const char* kDoneIdleAnimation = "idle_5";
    static constexpr float kMoveAside = -6.5f;
    static constexpr float kMoveAsideDuration = 0.3f;
    static constexpr float kMoveBack = 4;
    static constexpr float kMoveHome = 2.5f;
    static constexpr float kMoveBackDuration = 0.5f;
    static constexpr float kTrophyFromX = 5;
    static constexpr float kTrophyDuration = 0.5f;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;

private:
    void BringPliersAndTrophy();
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    void TakeHandle();
    void PutHandle();

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::TatataSahur::Step5
