/*
 * Turns world-space brush positions into stamps on a scratch mask, and the mask's erased fraction
 * into progress. FirstRun has to finish before DoScratch has any effect; it also takes the
 * baseline that later change events are compared with. DoScratch reads progress straight from the
 * card after its stamp, so completion does not wait for a change event.
 */
#include "src/steps/Scratch/ScratchHandler.h"

#include "platform/engine/log.h"
#include "platform/render/camera.h"

namespace Pelmora {

using scratch::ScratchMode;

void ScratchHandler::Start() { FirstRun(engine::GetCancellationTokenOnDestroy(*this)).Forget(); }

engine::Task<> ScratchHandler::FirstRun(engine::CancellationToken ct) {
    scratch::ScratchCard* card = GetComponent<scratch::ScratchCard>();
    if (!card) {
        engine::Debug::LogWarning("ScratchHandler: no scratch card on '" + gameObject().name() + "'");
        co_return;
    }
    _scratchCardManager = card;
    card->inputEnabled = false;
    card->mode = _scratchMode;
    if (_scratchMode == ScratchMode::Restore) {
        co_await engine::Tasks::DelayFrame(2, ct);
        EraseImmediately();
    }
    // Fetched again because the card may have been destroyed during the two-frame wait.
    card = scratchCard();
    if (!card) co_return;
    // Read after the fill: a fully erased restore layer stores 1 - 1 = 0, so a late change event
    // for that fill finds equal progress and is dropped.
    _reportedProgress = ScratchProgress();
    _cardChanged = card->OnErasedFractionChanged.Connect(this, &ScratchHandler::HandleErasedFractionChanged);
    _isReady = true;
}

float ScratchHandler::ScratchProgress() const {
    const scratch::ScratchCard* card = scratchCard();
    if (!card) return 0;
    const float erased = card->ErasedFraction();
    return _scratchMode == ScratchMode::Erase ? erased : 1 - erased;
}

void ScratchHandler::HandleErasedFractionChanged(float) {
    const float progress = ScratchProgress();
    if (progress == *_reportedProgress) return;
    _reportedProgress = progress;
    OnScratchProgressChanged.Invoke(progress);
}

void ScratchHandler::DoScratch(engine::Vector3 position, float brushSize) {
    scratch::ScratchCard* card = scratchCard();
    if (!_isReady || !card) return;
    engine::Camera* cam = engine::Camera::main(gameObject().world());
    if (!cam) {
        if (!_warnedNoCamera) engine::Debug::LogWarning("ScratchHandler on '" + gameObject().name() + "': no main camera");
        _warnedNoCamera = true;
        return;
    }
    const engine::Vector3 screen = cam->WorldToScreenPoint(position);
    engine::Vector2 at;
    if (!card->ScreenToMaskPosition({screen.x, screen.y}, at)) return;
    card->brushScale = {brushSize, brushSize};
    card->Stamp(at);

    // At the default threshold of 0.99 an erase layer goes on at 0.985 erased and finishes at
    // 0.992; a restore layer at 0.008 erased reads 0.992 and finishes too.
    if (_isClean || ScratchProgress() < _autoDisableThreshold) return;
    // Set before the event fires, so its listeners already read IsClean as true.
    _isClean = true;
    if (_scratchMode == ScratchMode::Restore) card->ClearInstantly();
    else gameObject().SetActive(false);
    OnCompleteScratch.Invoke();
}

void ScratchHandler::EraseImmediately() {
    if (scratch::ScratchCard* card = scratchCard()) card->FillInstantly();
}

}  // namespace Pelmora
