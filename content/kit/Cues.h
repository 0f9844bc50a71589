#pragma once
// Cue records as a level's editor fills them in, one call per cue:
//
//     step->_soundDatas = {content::EventSound("put", "SFX_Drop_2"), content::TimedSound(0.2f, "SFX_Minion")};
//     step->_vibrateDatas = {content::TimedVibration(0.1f)};
#include <string>

#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace content {

// A sound played when the animation raises `event`.
inline Pelmora::PlaySoundData EventSound(std::string event, std::string sound) {
    Pelmora::PlaySoundData cue;
    cue.IsPlayByEvent = true;
    cue.EventName = std::move(event);
    cue.SoundPlayConfig.SoundName = std::move(sound);
    return cue;
}

// A sound played `after` seconds after the animation starts.
inline Pelmora::PlaySoundData TimedSound(float after, std::string sound) {
    Pelmora::PlaySoundData cue;
    cue.PlayAfter = after;
    cue.SoundPlayConfig.SoundName = std::move(sound);
    return cue;
}

// A vibration of `ms` milliseconds when the animation raises `event`.
inline Pelmora::PlayVibrationData EventVibration(std::string event, int ms = 100) {
    Pelmora::PlayVibrationData cue;
    cue.IsPlayByEvent = true;
    cue.EventName = std::move(event);
    cue.Duration = ms;
    return cue;
}

// A vibration of `ms` milliseconds, `after` seconds after the animation starts.
inline Pelmora::PlayVibrationData TimedVibration(float after, int ms = 100) {
    Pelmora::PlayVibrationData cue;
    cue.PlayAfter = after;
    cue.Duration = ms;
    return cue;
}

}  // namespace content
