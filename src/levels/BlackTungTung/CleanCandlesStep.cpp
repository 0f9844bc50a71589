/*
 * Tests the dragged broom against the candles frame by frame, and finishes on a drop rather than
 * on the last candle cleaned. The bar tap connects the handlers, Update cleans while the broom is
 * held, and OnDrop asks AreAllCleaned whether the work is done. _isLeaving is set there once and
 * shuts off both Update and later drops.
 */
#include "src/levels/BlackTungTung/CleanCandlesStep.h"

namespace Pelmora::BlackTungTung {

void CleanCandlesStep::HandleItemBarClicked() {
    if (DraggableItem* broom = _broom.get()) {
        _appear = broom->OnAppearComplete.Connect(this, &CleanCandlesStep::OnAppearComplete);
        _drop = broom->OnDrop.Connect(this, &CleanCandlesStep::OnDrop);
        _pickUp = broom->OnPickUp.Connect(this, &CleanCandlesStep::OnPickUp);
        // Activated after the three connections, so nothing the broom reports from here on is
        // missed.
        broom->gameObject().SetActive(true);
    }
    for (const auto& candle : _candles)
        if (candle && candle->HitBox()) candle->HitBox()->set_enabled(true);
}

void CleanCandlesStep::OnAppearComplete(DraggableItem&) { SetObjectsActive(_tutorials, true); }

void CleanCandlesStep::OnPickUp(DraggableItem&) { SetObjectsActive(_tutorials, false); }

void CleanCandlesStep::Update() {
    DraggableItem* broom = _broom.get();
    if (_isLeaving || !broom || !broom->IsDragging()) return;
    for (const auto& ref : _candles) {
        Candle* candle = ref.get();
        if (!candle || candle->IsCleaned() || !broom->IsTouching(candle->HitBox())) continue;
        candle->CleanCandle();
        return;
    }
}

bool CleanCandlesStep::AreAllCleaned() const {
    // An empty slot counts as cleaned, so with no candles set the first drop already ends the
    // step.
    for (const auto& candle : _candles)
        if (candle && !candle->IsCleaned()) return false;
    return true;
}

void CleanCandlesStep::OnDrop(DraggableItem& broom) {
    if (_isLeaving || !AreAllCleaned()) return;
    _isLeaving = true;
    // Not draggable on its way out (this also stops its way home).
    broom.SetActiveDraggable(false);
    // The slide may outlast the step, so the callback holds a Ref and gives up when the step is
    // gone.
    engine::Ref<CleanCandlesStep> self(this);
    broom.PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        CleanCandlesStep* step = self.get();
        if (!step) return;
        step->_appear.Reset();
        step->_pickUp.Reset();
        step->_drop.Reset();
        step->CompleteStep();
    });
}

}  // namespace Pelmora::BlackTungTung
