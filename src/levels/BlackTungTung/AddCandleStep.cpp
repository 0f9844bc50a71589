/*
 * Matches dropped candles to spots and ends the step when no spot is left. A spot's active flag is
 * the whole record of progress: on means free, off means taken, and both the drop and the final
 * check read it. The step is driven by the candles' pick-up and drop signals and by callbacks at
 * the end of their slides and glides.
 */
#include "src/levels/BlackTungTung/AddCandleStep.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/levels/BlackTungTung/Candle.h"

namespace Pelmora::BlackTungTung {

void AddCandleStep::StartStep() {
    StepController::StartStep();
    // Old connections are dropped first, so that another start does not make each handler run
    // twice.
    _connections.clear();
    for (const auto& candle : _candles) {
        if (!candle) continue;
        _connections.push_back(candle->OnPickUp.Connect(this, &AddCandleStep::OnPickUp));
        _connections.push_back(candle->OnDrop.Connect(this, &AddCandleStep::OnDrop));
    }
}

void AddCandleStep::HandleItemBarClicked() {
    if (engine::Transform* tray = _tray.get()) {
        tray->gameObject().SetActive(true);
        // The place is read before the tween moves the tray, and serves as the target. A tray laid
        // out at x 2 starts at 12, runs slightly past 2 because of OutBack and settles there.
        const engine::Vector3 place = tray->position();
        engine::Tween::Move(*tray, place, kSlideDuration)
            .From(place + engine::Vector3{kSlideDistance, 0, 0})
            .SetEase(engine::Ease::OutBack);
    }
    engine::Ref<AddCandleStep> self(this);
    for (const auto& candle : _candles) {
        if (!candle) continue;
        candle->gameObject().SetActive(true);
        candle->PlayMoveInAnimation(EDirection::Right, kSlideDistance, [self] {
            AddCandleStep* step = self.get();
            if (!step) return;
            SetObjectsActive(step->_tutorial, true);
            for (const auto& spot : step->_candleSpots)
                if (spot) spot->gameObject().SetActive(true);
        });
    }
}

void AddCandleStep::OnPickUp(DraggableItem&) { SetObjectsActive(_tutorial, false); }

void AddCandleStep::OnDrop(DraggableItem& item) {
    for (const auto& ref : _candleSpots) {
        engine::BoxCollider2D* spot = ref.get();
        if (!spot || !spot->gameObject().activeInHierarchy() || !item.IsTouching(spot)) continue;
        // The list holds plain DraggableItems, so the type is checked here. An item that is no
        // Candle leaves the spot on and free.
        auto* candle = dynamic_cast<Candle*>(&item);
        if (!candle) {
            engine::Debug::LogWarning("AddCandleStep '" + gameObject().name() + "': '" + item.gameObject().name() +
                                      "' is no candle");
            return;
        }
        Framework::Vibration::Vibrate(kBuzzMs);
        // Switched off before the glide, not after it, so a second candle dropped meanwhile cannot
        // claim the same spot.
        spot->gameObject().SetActive(false);
        engine::Ref<AddCandleStep> self(this);
        candle->AttachToPlace(spot->transform().position(), [self] {
            if (AddCandleStep* step = self.get()) step->CheckComplete();
        });
        return;
    }
}

void AddCandleStep::CheckComplete() {
    // Two candles can be gliding when the last spot is taken. The first to arrive finds all spots
    // off and starts the exit; the second is turned back here, so the step completes once.
    if (_isLeaving) return;
    for (const auto& spot : _candleSpots)
        if (spot && spot->gameObject().activeSelf()) return;
    _isLeaving = true;
    engine::Ref<AddCandleStep> self(this);
    engine::Transform* tray = _tray.get();
    if (!tray) {
        CompleteStep();
        return;
    }
    engine::Ref<engine::Transform> trayRef(tray);
    engine::Tween::MoveX(*tray, kTrayOutX, kSlideDuration).OnComplete([self, trayRef] {
        if (engine::Transform* t = trayRef.get()) t->gameObject().SetActive(false);
        if (AddCandleStep* step = self.get()) step->CompleteStep();
    });
}

}  // namespace Pelmora::BlackTungTung
