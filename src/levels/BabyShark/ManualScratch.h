#pragma once
// The scratching of this level's steps, which keep their own list of layers instead of deriving
// from ScratchingStep:
//   ScratchWithTool   while the tool's object is active and the tool is held, one stamp on every
//                     layer of the list (clean ones included) at the tool's hit point.
//   AreAllClean       whether every layer of the list is clean (a missing layer counts as clean).
#include <vector>

#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::BabyShark {

constexpr float kManualBrushSize = 1;

void ScratchWithTool(const Pelmora::DraggableItem* tool, const std::vector<engine::Ref<Pelmora::ScratchHandler>>& layers,
                     float brushSize = kManualBrushSize);
bool AreAllClean(const std::vector<engine::Ref<Pelmora::ScratchHandler>>& layers);

}  // namespace Pelmora::BabyShark
