/*
 * Connects to the watched step's start signal on waking, so the swap runs again at each start;
 * with no step set, nothing is connected.
 */
#include "src/levels/Bananini1/ExtMakeupStep.h"

namespace Pelmora {

void ExtMakeupStep::Awake() {
    if (Karkerkur::MakeupScratchCardStep* step = _makeupScratchCardStep.get())
        _started = step->OnStartStep.Connect(this, &ExtMakeupStep::HandleMakeupStarted);
}

void ExtMakeupStep::HandleMakeupStarted() {
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->SetActive(true);
    if (_olderScratch) _olderScratch->SetActive(false);
}

}  // namespace Pelmora
