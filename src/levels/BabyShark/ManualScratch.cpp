/*
 * Offers two stateless helpers for wiping steps: one stamps the layers under a held tool, the
 * other tells whether the wiping is done.
 */
#include "src/levels/BabyShark/ManualScratch.h"

namespace Pelmora::BabyShark {

void ScratchWithTool(const Pelmora::DraggableItem* tool, const std::vector<engine::Ref<Pelmora::ScratchHandler>>& layers,
                     float brushSize) {
    if (!tool || !tool->gameObject().activeInHierarchy() || !tool->IsDragging()) return;
    const engine::Vector3 tip = tool->HitPointPos();
    for (const auto& layer : layers)
        if (layer) layer->DoScratch(tip, brushSize);
}

// An empty list counts as clean, so a caller's step can then finish without any scratching.
bool AreAllClean(const std::vector<engine::Ref<Pelmora::ScratchHandler>>& layers) {
    for (const auto& layer : layers)
        if (layer && !layer->IsClean()) return false;
    return true;
}

}  // namespace Pelmora::BabyShark
