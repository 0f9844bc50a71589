/*
 * Turns a trigger contact or a direct Show() into a cut: the flag is set, the picture falls and
 * the owner is told.
 */
#include "src/levels/Tom/Items/Feathers.h"

#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::TomLevel {

void Feathers::Awake() {
    if (TriggerBox* trigger = _triggerFeather.get()) trigger->Init(*this);
}

void Feathers::Init(ShowedHandler onShowed) { _onShowed = std::move(onShowed); }

void Feathers::Show() {
    _isShowed = true;
    if (VisualFeathers* visual = _visualFeather.get()) visual->FadeOut();
    // The flag is already set here, so an owner that counts shown objects includes this feather.
    if (*_onShowed) (*_onShowed)(*this);
}

void Feathers::PlayVibration() {
    if (_canPlayVibration) Framework::Vibration::Vibrate(100);
}

void Feathers::OnValidate() {
    if (!_triggerFeather) _triggerFeather = GetComponent<TriggerBox>();
    if (!_visualFeather) _visualFeather = GetComponent<VisualFeathers>();
}

}  // namespace Pelmora::TomLevel
