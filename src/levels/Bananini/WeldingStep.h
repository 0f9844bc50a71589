#pragma once
// WeldingStep: the player welds a seam (the scratch layers) with the welding machine.
//   start        the scratching template's start; the seam (_scratchCardLine) comes on; "idle_3"
//                loops (mix 0.2 s).
//   each frame   the template's scratching first. Then, with every layer clean: the first time
//                "idle_3" loops and the sparks stop and go off, and nothing more in any frame after.
//                Otherwise the sensitive spots (_colliders) are tested in list order; on the first
//                the tool touches the sparks come on and, on the first frame of such contact,
//                "Detect" is logged and "step_6" loops. Off every spot after being on one: the
//                sparks go off, "UnDetect" is logged and "idle_3" loops.
//   progress     the template's rubbing sound, then the sparks play and the device vibrates
//                (100 ms), at every report.
//   drop         the template's idle (unless empty). With every layer clean the tool is switched
//                off (no more drags), slides out 10 units to the left and then the step completes.
//                The rubbing sound is left to end by itself.
#include <vector>

#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Bananini {

class WeldingStep : public ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::ParticleSystem> _fxWhenDetect;          // the sparks
    std::vector<engine::Ref<engine::Collider2D>> _colliders;    // the sensitive spots
    engine::Ref<engine::GameObject> _scratchCardLine;           // the seam

    static constexpr const char* kIdle = "idle_3";
    static constexpr const char* kDetect = "step_6";
    static constexpr float kIdleMix = 0.2f;
    static constexpr float kSlideOutDistance = 10.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    bool IsDetecting() const { return _isDetect; }

protected:
    void Update() override;
    void HandleItemDropped(DraggableItem& item) override;
    void HandleScratchProgressChanged(float progress) override;

private:
    void SetSparksActive(bool active);

    engine::Runtime<bool> _isDetect = false;
    engine::Runtime<bool> _isComplete = false;  // every layer clean
    engine::Runtime<bool> _isLeaving = false;
};

}  // namespace Pelmora::Bananini
