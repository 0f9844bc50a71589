#pragma once
// ScratchHandler: drives one scratch layer, a sprite with a scratch-card mask (scratch::ScratchCard)
// on the same object. Brush stamps erase the layer where rubbed (erase mode) or bring it back
// (restore mode); the layer is clean once its progress reaches _autoDisableThreshold.
//
// First run (a task started by the start handler, ended if the object is destroyed):
//   1. takes the card of its own object, switches the card's own pointer input off and gives it
//      _scratchMode; without a card it logs "ScratchHandler: no scratch card on '<name>'" and the
//      layer never takes a stamp;
//   2. restore mode only: two frames later the whole mask is erased (EraseImmediately), so the
//      layer starts hidden and rubbing brings it back;
//   3. the layer is ready: it takes stamps and reports its progress from now on.
// ScratchProgress: in erase mode the erased fraction, in restore mode 1 minus it: 0 to 1 as the
// player works, in either mode. OnScratchProgressChanged reports that same reading (so in restore
// mode it rises as the layer is painted back), at the end of a frame in which it changed; the
// restore layer's own start-up fill reports nothing.
// DoScratch(world point, brush size): through the main camera to the mask, one stamp with the brush
// scaled (size, size); then, the first time the progress reaches the threshold, the layer is
// clean: a restore layer is shown whole at once, an erase layer's object is switched off, and
// OnCompleteScratch fires (once; a clean layer is never reset). Stamps before the layer is ready
// are ignored, so a restore layer cannot read as clean before its start-up fill.
#include "platform/engine/event.h"
#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/task.h"
#include "platform/scratch/scratch_card.h"

namespace Pelmora {

class ScratchHandler : public engine::Component {
public:
    engine::Event<float> OnScratchProgressChanged;
    engine::Event<> OnCompleteScratch;

    // ---- Set in the editor ----
    scratch::ScratchMode _scratchMode = scratch::ScratchMode::Erase;
    float _autoDisableThreshold = 0.99f;

    bool IsClean() const { return _isClean; }
    // The first run has finished: the layer takes stamps and reports progress.
    bool IsReady() const { return _isReady; }
    float ScratchProgress() const;

    void DoScratch(engine::Vector3 position, float brushSize);
    // Erases the whole mask at once.
    void EraseImmediately();

    scratch::ScratchCard* scratchCard() const { return _scratchCardManager->get(); }

protected:
    void Start() override;

private:
    engine::Task<> FirstRun(engine::CancellationToken ct);
    void HandleErasedFractionChanged(float erasedFraction);

    engine::Runtime<engine::Ref<scratch::ScratchCard>> _scratchCardManager;
    engine::ScopedConnection _cardChanged;
    engine::Runtime<bool> _isClean = false;
    engine::Runtime<bool> _isReady = false;
    engine::Runtime<bool> _warnedNoCamera = false;
    engine::Runtime<float> _reportedProgress = 0.0f;
};

}  // namespace Pelmora
