/*
 * Ties the guide line's fading to the scratching progress and, on completion, clears the drawing
 * away and hands the monster to its idle.
 */
#include "src/levels/GummyBear/Step2/DrawHeadScratchStep.h"

#include "src/framework/Extensions/SpriteAlphaExtension.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::GummyBear::Step2 {

void DrawHeadScratchStep::StartStep() {
    ScratchingStep::StartStep();
    // Drops the connections of an earlier start, so no layer is heard twice.
    _lineFades.clear();
    for (const auto& layer : _scratchHandlers)
        if (layer) _lineFades.push_back(layer->OnScratchProgressChanged.Connect(this, &DrawHeadScratchStep::OnLayerProgress));
}

void DrawHeadScratchStep::OnLayerProgress(float progress) {
    // Progress 0.25 leaves alpha 0.75; with several layers the line shows the value of the one
    // that reported last.
    if (engine::SpriteRenderer* line = _lineSr.get()) Framework::SpriteAlphaExtension::SetAlpha(*line, 1 - progress);
}

void DrawHeadScratchStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(false);
    _lineFades.clear();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
}

void DrawHeadScratchStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle after drawing");
}

}  // namespace Pelmora::GummyBear::Step2
