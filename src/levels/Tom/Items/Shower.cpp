/*
 * Drives the water's sound and its mask together from the drag events. The audio service is
 * fetched in Awake(), before the handlers are connected in OnEnable(), and a missing service or
 * mask skips just its own half.
 */
#include "src/levels/Tom/Items/Shower.h"

#include "platform/tween/tween.h"
#include "src/framework/Service/ServiceLocator.h"

namespace Pelmora::TomLevel {

void Shower::Awake() { _audioManager = ServiceLocator::Get<Framework::IAudioManager>(); }

void Shower::OnEnable() {
    if (Pelmora::DragHandler* handler = _handler.get()) {
        _startDrag = handler->OnStartDrag.Connect(this, &Shower::TurnOn);
        _stopDrag = handler->OnStopDrag.Connect(this, &Shower::TurnOff);
    }
}

void Shower::OnDisable() {
    // The sound is looped, so it would play on after a disable in mid-drag, when no stop event can
    // arrive any more.
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Shower);
    _startDrag.Reset();
    _stopDrag.Reset();
}

void Shower::TurnOn() {
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Shower, 1, 0, true, false, 0);
    engine::Transform* mask = _mask.get();
    if (!mask) return;
    // Ends a closing tween that may still run; otherwise both would write the mask's scale.
    engine::Tween::Kill(*mask);
    mask->set_localScale({1, 0, 1});
    engine::Tween::ScaleY(*mask, 1.0f, kMaskDuration).SetEase(engine::Ease::InSine);
}

void Shower::TurnOff() {
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Shower);
    engine::Transform* mask = _mask.get();
    if (!mask) return;
    engine::Tween::Kill(*mask);
    mask->set_localScale({1, 1, 1});
    engine::Tween::ScaleY(*mask, 0.0f, kMaskDuration).SetEase(engine::Ease::OutSine);
}

}  // namespace Pelmora::TomLevel
