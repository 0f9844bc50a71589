#pragma once
// RemoveScarStep: the player removes a scar with a beam tool (a ScratchingStep).
//   - From its start to its completion every report of progress of its layers vibrates
//     kProgressVibrationMs.
//   - The beam effect (_goBeamFx) shows while the tool is held; a drop hides it (after the
//     template's drop, which finishes the step once every layer is clean).
//   - When it completes the monster loops _endStepAnim (unless empty). That animation is set after
//     the completion, so the step after this one must set none until a bar tap or a delay.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Capuchino::Step2 {

class RemoveScarStep : public Pelmora::ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goBeamFx;  // the beam effect
    std::string _endStepAnim;                   // looped once the step completes; empty: none

    static constexpr int kProgressVibrationMs = 50;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandlePickItemUp(Pelmora::DraggableItem& item) override;
    void HandleItemDropped(Pelmora::DraggableItem& item) override;
    void CompleteStep() override;

private:
    void VibrateOnProgress(float progress);

    std::vector<engine::ScopedConnection> _progressVibrations;  // one per layer
};

}  // namespace Pelmora::Capuchino::Step2
