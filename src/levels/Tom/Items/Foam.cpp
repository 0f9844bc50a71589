/*
 * Joins a foam blob's trigger, picture and sound. Init() wires them up; after that the trigger box
 * or other code calls Show(), which updates the state before telling the owner, and Hide()
 * reverses the state and the picture.
 */
#include "src/levels/Tom/Items/Foam.h"

#include "src/framework/Helper/EnumNameTable.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::TomLevel {

void Foam::Init(ShowedHandler onTrigger) {
    _onShowed = std::move(onTrigger);
    if (TriggerBox* trigger = _triggerFoam.get()) trigger->Init(*this);
    if (VisualFoam* visual = _visualFoam.get()) visual->Init(*this);
    _audioManager = ServiceLocator::Get<Framework::IAudioManager>();
}

void Foam::Show() {
    _isShowed = true;
    if (VisualFoam* visual = _visualFoam.get()) visual->Show();
    if (*_onShowed) (*_onShowed)(*this);
    ESound sound;
    // The playing check keeps several blobs raised close together from stacking the same sound.
    if (_audioManager && TryParseSoundExact(_sfx, sound) && !_audioManager->IsSoundPlaying(sound))
        _audioManager->PlaySound(sound, 1, 0, false, false, 0);
}

void Foam::Hide() {
    _isShowed = false;
    if (VisualFoam* visual = _visualFoam.get()) visual->Hide();
}

void Foam::PlayVibration() {
    if (_canPlayVibration) Framework::Vibration::Vibrate(100);
}

bool Foam::TryParseSoundExact(const std::string& name, ESound& sound) {
    for (const auto& e : EnumNameTable(ESound{}))
        if (e.name == name) {
            sound = e.value;
            return true;
        }
    // The output is written on failure too, so the caller never reads an unset value.
    sound = ESound::None;
    return false;
}

}  // namespace Pelmora::TomLevel
