#pragma once
// Sound cue records, edited in the editor on the components that play monster animations: a sound
// fired a set time after the animation starts (a timed cue) or when the skeletal animation raises
// a named event (an event cue). AnimationCues.h holds the rule that plays them.
#include <string>

namespace Pelmora {

struct PlaySoundConfig {
    std::string SoundName;  // an ESound name, matched without regard to case
    float Delay = 0;        // start delay handed to the audio service; event cues only
    bool IsLoop = false;
    bool IsPlaySingle = false;  // timed cues: skip while the sound is already playing
    bool IsSetStop = false;
    float StopTime = 0;  // seconds after which the sound stops, when IsSetStop
};

struct PlaySoundData {
    bool IsPlayByEvent = false;  // false: timed cue; true: event cue
    std::string EventName;       // event cues: the animation event's name (case-sensitive)
    float PlayAfter = 0;         // timed cues: seconds of game time after the animation starts
    PlaySoundConfig SoundPlayConfig;
};

}  // namespace Pelmora
