#pragma once
// DrawHeadScratchStep: the player draws the gummy bear's new head with a pen (a scratching step)
// while the guide line under the drawing fades: every layer's progress report sets the guide
// line's alpha to 1 - progress. When the step completes, the drawn layers are switched off and the
// monster loops kIdleAnimation ("idle_3"), after the completion: the next step must set no
// animation before a bar tap.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::GummyBear::Step2 {

class DrawHeadScratchStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle_3";

    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _lineSr;  // the guide line

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;

private:
    void OnLayerProgress(float progress);

    std::vector<engine::ScopedConnection> _lineFades;  // one per layer
};

}  // namespace Pelmora::GummyBear::Step2
