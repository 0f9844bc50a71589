#include "src/steps/Scratch/SetAlphaWithScratchCard.h"

#include "platform/engine/log.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"

namespace Pelmora::Common {

SetAlphaWithScratchCard::SetAlphaWithScratchCard(const SetAlphaWithScratchCard& o)
    : engine::Component(o), _scratchHandler(o._scratchHandler), _srBlood(o._srBlood), _isErase(o._isErase) {}

void SetAlphaWithScratchCard::Start() {
    bool missing = _scratchHandler.empty() || !_srBlood;
    for (const auto& layer : _scratchHandler) missing = missing || !layer;
    if (missing) {
        engine::Debug::LogWarning("SetAlphaWithScratchCard: Missing references!");
        return;
    }
    _progressValues.assign(_scratchHandler.size(), 0.0f);
    engine::Ref<SetAlphaWithScratchCard> self(this);
    for (size_t i = 0; i < _scratchHandler.size(); ++i) {
        engine::Action<float> listener([self, i](float progress) {
            if (SetAlphaWithScratchCard* me = self.get()) me->HandleProgress(i, progress);
        });
        _scratchHandler[i]->OnScratchProgressChanged += listener;
        _listeners.push_back(listener);
    }
}

void SetAlphaWithScratchCard::OnDestroy() {
    for (size_t i = 0; i < _listeners.size() && i < _scratchHandler.size(); ++i)
        if (ScratchHandler* layer = _scratchHandler[i].get()) layer->OnScratchProgressChanged -= _listeners[i];
    _listeners.clear();
}

void SetAlphaWithScratchCard::HandleProgress(size_t index, float progress) {
    _progressValues[index] = _isErase ? progress : 1 - progress;
    float sum = 0;
    for (float v : _progressValues) sum += v;
    const float mean = sum / static_cast<float>(_progressValues.size());
    if (engine::SpriteRenderer* sr = _srBlood.get()) Framework::SpriteAlphaExtension::SetAlpha(*sr, _isErase ? mean : 1 - mean);
}

}  // namespace Pelmora::Common
