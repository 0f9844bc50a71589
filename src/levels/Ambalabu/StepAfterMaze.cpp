/*
 * Turns this level's animation events into sounds and vibrations, while the inherited step plays
 * the animation and completes.
 */
#include "src/levels/Ambalabu/StepAfterMaze.h"

#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Ambalabu {

// The base version is not called, so its "sound" case is repeated here.
void StepAfterMaze::HandleSpineEvent(const std::string& eventName) {
    if (eventName == "sound") {
        PlaySound(ESound::SFX_Pick);
        Framework::Vibration::Vibrate(100);
    } else if (eventName == "sound1") {
        PlaySound(ESound::SFX_Claw_Move);
    } else if (eventName == "sound2") {
        PlaySound(ESound::SFX_Bounce);
        Framework::Vibration::Vibrate(kBounceVibrationMs);
    }
}

}  // namespace Pelmora::Ambalabu
