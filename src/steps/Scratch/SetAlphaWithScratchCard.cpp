/*
 * Averages the progress of several scratch layers into one sprite's alpha. Start sizes the table
 * of values before it connects, and gives each connection its layer's index, so HandleProgress can
 * replace one slot and take the mean afresh.
 */
#include "src/steps/Scratch/SetAlphaWithScratchCard.h"

#include "platform/engine/log.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"

namespace Pelmora::Common {

void SetAlphaWithScratchCard::Start() {
    bool missing = _scratchHandler.empty() || !_srBlood;
    for (const auto& layer : _scratchHandler) missing = missing || !layer;
    if (missing) {
        engine::Debug::LogWarning("SetAlphaWithScratchCard: Missing references!");
        return;
    }
    _progressValues->assign(_scratchHandler.size(), 0.0f);
    engine::Ref<SetAlphaWithScratchCard> self(this);
    for (size_t i = 0; i < _scratchHandler.size(); ++i)
        _progress.push_back(_scratchHandler[i]->OnScratchProgressChanged.Connect([self, i](float progress) {
            if (SetAlphaWithScratchCard* me = self.get()) me->HandleProgress(i, progress);
        }));
}

void SetAlphaWithScratchCard::HandleProgress(size_t index, float progress) {
    std::vector<float>& values = *_progressValues;
    // With two layers and _isErase false, a first report of 0.25 stores 0.75; the mean with the
    // other slot's 0 is 0.375, so the alpha becomes 0.625.
    values[index] = _isErase ? progress : 1 - progress;
    float sum = 0;
    for (float v : values) sum += v;
    const float mean = sum / static_cast<float>(values.size());
    if (engine::SpriteRenderer* sr = _srBlood.get()) Framework::SpriteAlphaExtension::SetAlpha(*sr, _isErase ? mean : 1 - mean);
}

}  // namespace Pelmora::Common
