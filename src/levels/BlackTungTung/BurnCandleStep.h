#pragma once
// BurnCandleStep: the player lights the candles with the lighter: touching an unlit candle with the
// lighter's tip lights it.
//
//   StartStep   listens to the lighter: pick-up (hides the hint), drop, arrival (shows the hint).
//   bar tap     every candle's hit box is switched on; the lighter comes in.
//   every frame the first candle in list order whose flame is out and whose hit box the lighter's
//               tip touches is lit: at most one candle a frame.
//   drop        once every candle burns, the lighter cannot be dragged any more and slides out to
//               the left by kSlideDistance (10); then the step completes. Before that a drop does
//               nothing (the lighter goes home).
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/levels/BlackTungTung/Candle.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::BlackTungTung {

class BurnCandleStep : public StepController {
public:
    static constexpr float kSlideDistance = 10;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _lighter;  // with a Lighter
    std::vector<engine::Ref<Candle>> _candles;
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;

    bool AreAllLit() const;

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void OnPickUp(DraggableItem& lighter);
    void OnDrop(DraggableItem& lighter);
    void OnAppearComplete(DraggableItem& lighter);

    engine::Runtime<bool> _isRunning = false;
    engine::Runtime<bool> _isLeaving = false;
    engine::ScopedConnection _pickUp, _drop, _appear;
};

}  // namespace Pelmora::BlackTungTung
