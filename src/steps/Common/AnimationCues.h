#pragma once
// The cue-scheduling rule, shared by every component that plays a monster animation with sound and
// vibration cue lists (the owner of the lists):
//   1. Timed cues, scheduled when the animation is started (before it is set): each sound cue
//      whose IsPlayByEvent is false and whose SoundName is an ESound name (ignoring case) plays
//      PlayAfter seconds of game time later, as a delayed call on the owner (it dies with the
//      owner's object), unless IsPlaySingle is set and the sound is playing then. It passes no
//      start delay (Delay is ignored), and IsLoop, IsSetStop and StopTime. A name that is no
//      ESound is skipped. Each timed vibration cue vibrates for Duration ms PlayAfter seconds later.
//   2. Event cues, on each animation event: the first sound cue in list order with IsPlayByEvent
//      and an EventName exactly equal (case-sensitive) to the event's counts, alone: it plays with
//      start delay Delay, IsLoop, IsSetStop and StopTime (no IsPlaySingle test) when its name is an
//      ESound, and nothing otherwise, even if a later cue names the same event. Likewise the first
//      matching vibration cue vibrates for its Duration.
//   3. Stopping: when the owner is destroyed, every sound named in its sound list (timed and event
//      cues, names that are ESound names) is stopped.
// Sounds play at volume 1 through the audio service; a missing service plays nothing.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

class AnimationCues {
public:
    AnimationCues() = delete;

    // Rule 1. Timed cues fire through the audio service registered when they fire.
    static void ScheduleTimedCues(engine::Component& owner, const std::vector<PlaySoundData>& sounds,
                                  const std::vector<PlayVibrationData>& vibrations);
    // Rule 2. `audio` nullptr: the registered audio service.
    static void PlayEventCues(const std::string& eventName, const std::vector<PlaySoundData>& sounds,
                              const std::vector<PlayVibrationData>& vibrations,
                              Framework::IAudioManager* audio = nullptr);
    // Rule 3. `audio` nullptr: the registered audio service.
    static void StopListedSounds(const std::vector<PlaySoundData>& sounds, Framework::IAudioManager* audio = nullptr);

    // The ESound a cue names (false when the name is none).
    static bool TryGetSound(const PlaySoundData& cue, ESound& sound);
};

}  // namespace Pelmora
