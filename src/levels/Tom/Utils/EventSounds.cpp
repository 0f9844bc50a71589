/*
 * Searches the cues in list order and hands the match's sound to the audio manager.
 */
#include "src/levels/Tom/Utils/EventSounds.h"

#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::TomLevel {

void PlayFirstEventSound(const std::string& eventName, const std::vector<PlaySoundData>& sounds,
                         Framework::IAudioManager* audio) {
    for (const PlaySoundData& cue : sounds) {
        if (cue.EventName != eventName) continue;
        ESound sound;
        // The null test comes first; sound is read only once TryGetSound has succeeded.
        if (audio && AnimationCues::TryGetSound(cue, sound)) audio->PlaySound(sound, 1, 0, false, false, 0);
        return;
    }
}

}  // namespace Pelmora::TomLevel
