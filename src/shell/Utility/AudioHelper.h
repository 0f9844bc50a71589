#pragma once
// Plays and stops sound effects and music through the audio service, so that callers need not
// look it up. The service is taken from the service locator on first use and kept; while the
// locator has none (it logs that it has none), each use asks again and plays nothing. A kept
// service that has been destroyed since (or, for a service that is not a component, that the
// locator no longer holds) is let go and asked for again, so a stale one is never used.
#include <memory>
#include <vector>

#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/AudioManager/SoundIds.h"

namespace Framework {

class AudioHelper {
public:
    AudioHelper() = delete;

    // The audio service (nullptr while there is none).
    static IAudioManager* AudioManager();

    static void PlaySound(ESound soundKey, float volume = 1, float delay = 0, bool isLoop = false,
                          bool isSetTimeStop = false, float timeStop = 0);
    static void StopSound(ESound soundKey);
    // Plays the sound (volume 1, no delay, no loop, no timed stop) unless it is playing already.
    static void PlaySoundIfNotPlaying(ESound soundKey);
    // Plays one of the sounds, picked uniformly at random; nothing for an empty list.
    static void PlayRandomSound(const std::vector<ESound>& sounds);
    // Starts the music at volume 1 unless it is playing already.
    static void PlayMusic(EMusic key);
    static void StopMusic(EMusic soundKey);
    // SFX_Click, the sound of every button of the shell.
    static void PlayClickSound();

private:
    static IAudioManager* _audioManager;
    static std::weak_ptr<bool> _audioManagerAlive;  // the service component's liveness
    static bool _watchesObject;
};

}  // namespace Framework
