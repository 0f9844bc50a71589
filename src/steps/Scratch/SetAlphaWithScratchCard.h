#pragma once
// SetAlphaWithScratchCard: fades a sprite with the progress of its scratch layers. When it first
// runs it makes one remembered value per layer (0 until that layer reports) and, on every report,
// sets the sprite's alpha to the mean of the remembered values: layers that have not reported
// count as 0. With _isErase false each report is remembered as 1 - progress and the alpha is
// 1 - the mean, which equals the mean progress once every layer has reported.
// An empty list, a missing layer in it or no sprite logs "SetAlphaWithScratchCard: Missing
// references!" (a warning) and the component does nothing more.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::Common {

class SetAlphaWithScratchCard : public engine::Component {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<ScratchHandler>> _scratchHandler;
    engine::Ref<engine::SpriteRenderer> _srBlood;
    bool _isErase = true;

    const std::vector<float>& progressValues() const { return _progressValues; }

protected:
    void Start() override;

private:
    void HandleProgress(size_t index, float progress);

    engine::Runtime<std::vector<float>> _progressValues;
    std::vector<engine::ScopedConnection> _progress;  // one per layer
};

}  // namespace Pelmora::Common
