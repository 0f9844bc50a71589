#pragma once
// CoolingHeadStep: the monster's head boils; the player scoops ice from a bucket with a spoon and
// drops it on the head.
//
//   StartStep      the base start; listens to the spoon (a pick-up hides _tutorial); SFX_Boiling
//                  loops from now on.
//   bar tap        the spoon comes in, and the bucket (IceBucket::PlayAppearAnimation); once the
//                  bucket has arrived _tutorial shows.
//   every frame    a spoon without ice touching the bucket scoops: SFX_Take_Ices, the bucket
//                  empties, the ice shows on the spoon (once; there is one scoop).
//   drop           on _charHead with ice: SFX_Broken; kExtinguishDelay later a vibration, the
//                  boiling stops and SFX_Fire_Extinguished plays; the bucket leaves, the spoon goes
//                  off and the monster plays kCoolingAnimation once, then loops kIdleAnimation and
//                  the step completes. Any other drop changes nothing.
// Destroying the step stops SFX_Boiling.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/TatataSahur/Step_1/IceBucket.h"
#include "src/levels/TatataSahur/Step_1/IceSpoon.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::TatataSahur::Step1 {

class CoolingHeadStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<IceBucket> _iceBucket;
    engine::Ref<IceSpoon> _iceSpoon;
    engine::Ref<engine::BoxCollider2D> _charHead;  // where the ice goes
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    static constexpr const char* kCoolingAnimation = "step_2";
    static constexpr const char* kIdleAnimation = "idle_2";
    static constexpr float kExtinguishDelay = 0.8f;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpoonPickedUp(Pelmora::DraggableItem& item);
    void OnSpoonDropped(Pelmora::DraggableItem& item);
    void PlaySound(ESound sound, bool loop = false);

    engine::ScopedConnection _pickUp, _drop;
    engine::Runtime<bool> _isCooled = false;
};

}  // namespace Pelmora::TatataSahur::Step1
