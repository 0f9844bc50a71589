/*
 * Polls the lighter against the candles each frame and ends the step on a drop, not at the moment
 * the last candle catches fire. _isRunning opens the polling from StartStep until the lighter
 * leaves; _isLeaving lets the exit start only once. Which candles burn is not stored here but
 * asked of the candles themselves.
 */
#include "src/levels/BlackTungTung/BurnCandleStep.h"

namespace Pelmora::BlackTungTung {

void BurnCandleStep::StartStep() {
    StepController::StartStep();
    _isRunning = true;
    if (DraggableItem* lighter = _lighter.get()) {
        _pickUp = lighter->OnPickUp.Connect(this, &BurnCandleStep::OnPickUp);
        _drop = lighter->OnDrop.Connect(this, &BurnCandleStep::OnDrop);
        _appear = lighter->OnAppearComplete.Connect(this, &BurnCandleStep::OnAppearComplete);
    }
}

void BurnCandleStep::HandleItemBarClicked() {
    // LightCandle switches the hit box off again, so each box is on only while its candle waits
    // for the flame.
    for (const auto& candle : _candles)
        if (candle && candle->HitBox()) candle->HitBox()->set_enabled(true);
    if (_lighter) _lighter->gameObject().SetActive(true);
}

void BurnCandleStep::OnPickUp(DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(false);
}

void BurnCandleStep::OnAppearComplete(DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(true);
}

void BurnCandleStep::Update() {
    DraggableItem* lighter = _lighter.get();
    if (!_isRunning || !lighter) return;
    for (const auto& ref : _candles) {
        Candle* candle = ref.get();
        if (!candle || candle->IsLit() || !lighter->IsTouching(candle->HitBox())) continue;
        candle->LightCandle();
        // If the tip touches two unlit candles at once, the second is lit in a later frame, with
        // its own sound and vibration.
        return;
    }
}

bool BurnCandleStep::AreAllLit() const {
    // Empty entries are passed over, so a list without candles counts as all lit.
    for (const auto& candle : _candles)
        if (candle && !candle->IsLit()) return false;
    return true;
}

void BurnCandleStep::OnDrop(DraggableItem& lighter) {
    if (_isLeaving || !AreAllLit()) return;
    _isLeaving = true;
    _isRunning = false;
    // Not draggable on its way out (this also stops its way home).
    lighter.SetActiveDraggable(false);
    engine::Ref<BurnCandleStep> self(this);
    lighter.PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        BurnCandleStep* step = self.get();
        if (!step) return;
        // The lighter is let go of before the step completes, so its later signals no longer reach
        // this step.
        step->_pickUp.Reset();
        step->_drop.Reset();
        step->_appear.Reset();
        step->CompleteStep();
    });
}

}  // namespace Pelmora::BlackTungTung
