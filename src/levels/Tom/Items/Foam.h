#pragma once
// Foam: a foam blob a tool raises on the monster (IShowable). Created hidden; shown when its
// trigger box fires (once for the life of the object) or when code calls Show(); hidden again when
// a step calls Hide().
//
//   Init(onShowed)   once, by the owning step, before the player can touch the foam: keeps the
//                    callback, points _triggerFoam at this foam, VisualFoam::Init, takes the audio
//                    service.
//   Show()           shown; the picture comes (VisualFoam::Show); the owner's callback with this
//                    foam; then _sfx, if it is exactly (case included) the name of an ESound and
//                    that sound is not playing already (volume 1, no delay, not looped). Any other
//                    text plays nothing.
//   Hide()           not shown; the picture goes (VisualFoam::Hide).
//   PlayVibration()  100 ms when _canPlayVibration; nothing otherwise.
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/levels/Tom/Items/TriggerBox.h"
#include "src/levels/Tom/Items/VisualFoam.h"

namespace Pelmora::TomLevel {

class Foam : public engine::Component, public IShowable {
public:
    using ShowedHandler = std::function<void(IShowable&)>;

    // ---- Set in the editor ----
    bool _canPlayVibration = false;
    engine::Ref<VisualFoam> _visualFoam;
    engine::Ref<TriggerBox> _triggerFoam;
    std::string _sfx = "SFX_SprayCement";  // ESound name, exact case

    void Init(ShowedHandler onTrigger);

    bool IsShowed() const override { return _isShowed; }
    void Show() override;
    void Hide() override;
    void PlayVibration() override;

    // The ESound whose name is exactly `name` (case-sensitive); false when there is none.
    static bool TryParseSoundExact(const std::string& name, ESound& sound);

private:
    engine::Runtime<bool> _isShowed = false;
    Framework::IAudioManager* _audioManager = nullptr;  // the boot scene's, which outlives the level
    engine::Runtime<ShowedHandler> _onShowed;
};

}  // namespace Pelmora::TomLevel
