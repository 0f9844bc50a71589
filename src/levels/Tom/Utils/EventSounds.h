#pragma once
// The event sound of Tom's eye-drop and bonus steps: on an animation event, the first sound cue
// whose EventName equals the event's name plays (its name parsed as an ESound, ignoring case; volume
// 1, no delay, not looped), whatever its IsPlayByEvent flag and its other settings say, and the
// search stops there. Nothing plays when that cue's name is no ESound.
#include <string>
#include <vector>

#include "src/framework/AudioManager/IAudioManager.h"
#include "src/steps/Common/PlaySoundData.h"

namespace Pelmora::TomLevel {

void PlayFirstEventSound(const std::string& eventName, const std::vector<PlaySoundData>& sounds,
                         Framework::IAudioManager* audio);

}  // namespace Pelmora::TomLevel
