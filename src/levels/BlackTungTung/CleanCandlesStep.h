#pragma once
// CleanCandlesStep: the player sweeps the candles away with a broom.
//
//   bar tap     listens to the broom (arrival: shows the hints; pick-up: hides them; drop); the
//               broom comes in; every candle's hit box is switched on.
//   every frame while the broom is dragged, the first candle in list order that is not cleaned and
//               whose hit box the broom's tip touches is cleaned: at most one a frame.
//   drop        once no candle is left, the broom cannot be dragged any more and slides out to the
//               left by kSlideDistance (10); then the step completes.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/levels/BlackTungTung/Candle.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::BlackTungTung {

class CleanCandlesStep : public StepController {
public:
    static constexpr float kSlideDistance = 10;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _broom;
    std::vector<engine::Ref<Candle>> _candles;
    std::vector<engine::Ref<engine::GameObject>> _tutorials;

    bool AreAllCleaned() const;

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void OnAppearComplete(DraggableItem& broom);
    void OnPickUp(DraggableItem& broom);
    void OnDrop(DraggableItem& broom);

    engine::Runtime<bool> _isLeaving = false;
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::BlackTungTung
