/*
 * Connects once, in Start, to the progress event of each assigned layer, and each report starts
 * the particle system if it is stopped.
 */
#include "src/steps/Scratch/PlayFxWithScratchCard.h"

namespace Pelmora {

void PlayFxWithScratchCard::Start() {
    for (const auto& layer : _scratchHandler)
        if (layer) _progress.push_back(layer->OnScratchProgressChanged.Connect(this, &PlayFxWithScratchCard::HandleProgress));
}

void PlayFxWithScratchCard::HandleProgress(float) {
    if (engine::ParticleSystem* fx = _fx.get(); fx && !fx->isPlaying()) fx->Play();
}

}  // namespace Pelmora
