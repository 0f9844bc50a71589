#pragma once
// AddCandleStep: a tray slides in with candles; each candle dropped on a free candle spot glides
// onto it.
//
//   StartStep   listens to every candle's pick-up and drop.
//   bar tap     the tray comes on and slides in from kSlideDistance (10) units to the right of its
//               place in kSlideDuration (0.5 s), OutBack; every candle comes on and slides in from
//               the right by 10; at the end of each candle's slide every hint and every spot come on.
//   pick-up     hides the hints.
//   drop        the first spot in list order that is on and that the candle's hit point touches
//               takes it: a 100 ms vibration, the spot goes off and the candle glides onto it
//               (Candle::AttachToPlace); once it is there, the check runs. On no free spot the
//               candle goes home.
//   check       while a spot is still on, nothing; once none is, the tray moves to world x
//               kTrayOutX (-10) in kSlideDuration, is switched off, and the step completes (once,
//               however many candles arrive after the last spot was taken).
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::BlackTungTung {

class AddCandleStep : public StepController {
public:
    static constexpr float kSlideDistance = 10;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kTrayOutX = -10;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _tray;
    std::vector<engine::Ref<DraggableItem>> _candles;  // each a Candle
    std::vector<engine::Ref<engine::BoxCollider2D>> _candleSpots;
    std::vector<engine::Ref<engine::GameObject>> _tutorial;

    void StartStep() override;

protected:
    void HandleItemBarClicked() override;

private:
    void OnPickUp(DraggableItem& candle);
    void OnDrop(DraggableItem& candle);
    void CheckComplete();

    engine::Runtime<bool> _isLeaving = false;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace Pelmora::BlackTungTung
