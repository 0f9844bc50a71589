/*
 * Turns cue lists into delayed calls, immediate plays and stops on the audio service and the
 * vibration helper. Scheduling drops event cues and unparsable names up front but leaves the
 * service lookup and the single-play test until a call fires, while event cues act at once. The
 * class keeps no state between calls, so a timed cue cannot be recalled here once it is scheduled.
 */
#include "src/steps/Common/AnimationCues.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/framework/Vibration/Vibration.h"

namespace Pelmora {

namespace {
Framework::IAudioManager* Audio(Framework::IAudioManager* given) {
    return given ? given : ServiceLocator::Get<Framework::IAudioManager>();
}
}  // namespace

bool AnimationCues::TryGetSound(const PlaySoundData& cue, ESound& sound) {
    return Framework::EnumHelper::TryParseEnum(cue.SoundPlayConfig.SoundName, sound);
}

void AnimationCues::ScheduleTimedCues(engine::Component& owner, const std::vector<PlaySoundData>& sounds,
                                      const std::vector<PlayVibrationData>& vibrations) {
    for (const PlaySoundData& cue : sounds) {
        ESound sound;
        if (cue.IsPlayByEvent || !TryGetSound(cue, sound)) continue;
        PlaySoundConfig config = cue.SoundPlayConfig;
        // The call holds its own copies of the sound and its settings, so the caller's list may
        // change or go away before the delay ends.
        Framework::DelayedCallExtension::InvokeDelay(owner, cue.PlayAfter, [sound, config] {
            Framework::IAudioManager* audio = Audio(nullptr);
            if (!audio) return;
            // Tested when the cue fires: of two single-play cues for one sound at 1 s and 2 s, the
            // second is dropped only if the first is still sounding at 2 s.
            if (config.IsPlaySingle && audio->IsSoundPlaying(sound)) return;
            audio->PlaySound(sound, 1, 0, config.IsLoop, config.IsSetStop, config.StopTime);
        });
    }
    for (const PlayVibrationData& cue : vibrations) {
        if (cue.IsPlayByEvent) continue;
        int duration = cue.Duration;
        Framework::DelayedCallExtension::InvokeDelay(owner, cue.PlayAfter,
                                                     [duration] { Framework::Vibration::Vibrate(duration); });
    }
}

void AnimationCues::PlayEventCues(const std::string& eventName, const std::vector<PlaySoundData>& sounds,
                                  const std::vector<PlayVibrationData>& vibrations, Framework::IAudioManager* audio) {
    for (const PlaySoundData& cue : sounds) {
        if (!cue.IsPlayByEvent || cue.EventName != eventName) continue;
        ESound sound;
        if (TryGetSound(cue, sound))
            if (Framework::IAudioManager* a = Audio(audio)) {
                const PlaySoundConfig& c = cue.SoundPlayConfig;
                a->PlaySound(sound, 1, c.Delay, c.IsLoop, c.IsSetStop, c.StopTime);
            }
        break;  // only the first match counts, even when its name is no sound
    }
    // Searched apart from the sounds, so an event with no playable sound can still vibrate.
    for (const PlayVibrationData& cue : vibrations) {
        if (!cue.IsPlayByEvent || cue.EventName != eventName) continue;
        Framework::Vibration::Vibrate(cue.Duration);
        break;
    }
}

void AnimationCues::StopListedSounds(const std::vector<PlaySoundData>& sounds, Framework::IAudioManager* audio) {
    Framework::IAudioManager* a = Audio(audio);
    if (!a) return;
    for (const PlaySoundData& cue : sounds) {
        ESound sound;
        // The stop carries only the sound's identity, so it does not tell these cues' plays from
        // another caller's.
        if (TryGetSound(cue, sound)) a->StopSound(sound);
    }
}

}  // namespace Pelmora
