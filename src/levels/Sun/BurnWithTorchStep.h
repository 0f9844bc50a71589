#pragma once
// BurnWithTorchStep: the player holds a burning torch against the monster's body; smoke rises while
// it touches; after _completeTime seconds of contact in all, fire bursts, the mud is burnt off and
// the monster plays kBurnAnimation.
//
//   StartStep        listens to the torch's arrival and pick-up
//   bar tap          switches the torch on (it slides in)
//   torch arrived    SFX_Torch looped; the hints on (SetActiveTutorial(true))
//   picked up        the hints off
//   every frame      while the dragged torch's hit point touches _bodyHitBox: the contact time
//                    grows by the frame time and _smoke shows; the step burns once it reaches
//                    _completeTime. Otherwise _smoke is off. Breaking contact keeps the time
//                    gathered, so short touches add up.
//   burning          (CompleteStep, once) vibrates 300 ms, SFX_Fire, SFX_Torch stopped, _smoke off,
//                    _dirt on; the torch is no longer draggable (its drag ends) and slides 10 units
//                    to the left; kBurnAnimation once, and when it ends kIdleNoMudAnimation looped,
//                    the component switched off (no more per-frame work), and the step completes.
// Destroying the step stops SFX_Torch.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora {

class BurnWithTorchStep : public StepController {
public:
    static constexpr const char* kBurnAnimation = "Step_4";
    static constexpr const char* kIdleNoMudAnimation = "Step_4_idle_no_mud";
    static constexpr int kBurnVibrationMs = 300;
    static constexpr float kSlideOutDistance = 10.0f;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _torch;
    engine::Ref<engine::BoxCollider2D> _bodyHitBox;
    engine::Ref<engine::GameObject> _dirt;
    engine::Ref<engine::GameObject> _smoke;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;
    float _completeTime = 3;  // seconds of contact in all

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    // Seconds of contact gathered so far.
    float timer() const { return _timer; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    virtual void SetActiveTutorial(bool isActive);

    void Update() override;
    void OnDestroy() override;

private:
    void HandleTorchAppeared(DraggableItem& torch);
    void HandleTorchPickedUp(DraggableItem& torch);
    void HandleBurnAnimationComplete();

    engine::Runtime<float> _timer = 0;
    engine::Runtime<bool> _isBurning = false;
    engine::ScopedConnection _appear, _pickUp;
};

}  // namespace Pelmora
