/*
 * Playing and stopping both go through AudioManager(), which checks the kept pointer before
 * handing it out and looks the service up again if it is stale. The three static fields describe
 * that one kept service and change together: the pointer, its liveness token, and which of two
 * checks applies.
 */
#include "src/shell/Utility/AudioHelper.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"

namespace Framework {

IAudioManager* AudioHelper::_audioManager = nullptr;
std::weak_ptr<bool> AudioHelper::_audioManagerAlive;
bool AudioHelper::_watchesObject = false;

IAudioManager* AudioHelper::AudioManager() {
    if (_audioManager) {
        // A component tells when it is gone; of any other service only the locator knows.
        bool alive;
        if (_watchesObject) {
            auto token = _audioManagerAlive.lock();
            // An expired token and one that holds false both count as gone; the pointer itself is
            // not touched to find out.
            alive = token && *token;
        } else {
            alive = ServiceLocator::Get<IAudioManager>() == _audioManager;
        }
        if (!alive) _audioManager = nullptr;
    }
    if (!_audioManager) {
        _audioManager = ServiceLocator::Require<IAudioManager>();
        // Reset first, so that a service which is not an engine object does not inherit the token
        // check of the one before.
        _watchesObject = false;
        _audioManagerAlive.reset();
        if (auto* o = dynamic_cast<engine::Object*>(_audioManager)) {
            _audioManagerAlive = o->token();
            _watchesObject = true;
        }
    }
    return _audioManager;
}

void AudioHelper::PlaySound(ESound soundKey, float volume, float delay, bool isLoop, bool isSetTimeStop,
                            float timeStop) {
    if (IAudioManager* a = AudioManager()) a->PlaySound(soundKey, volume, delay, isLoop, isSetTimeStop, timeStop);
}

void AudioHelper::StopSound(ESound soundKey) {
    if (IAudioManager* a = AudioManager()) a->StopSound(soundKey);
}

void AudioHelper::PlaySoundIfNotPlaying(ESound soundKey) {
    IAudioManager* a = AudioManager();
    if (a && !a->IsSoundPlaying(soundKey)) a->PlaySound(soundKey, 1, 0, false, false, 0);
}

void AudioHelper::PlayRandomSound(const std::vector<ESound>& sounds) {
    if (sounds.empty()) return;
    // Three sounds give an index from 0 to 2. The empty list has to return earlier, as it has no
    // valid index.
    const int i = engine::Random::Range(0, static_cast<int>(sounds.size()));
    PlaySound(sounds[static_cast<size_t>(i)], 1, 0, false, false, 0);
}

void AudioHelper::PlayMusic(EMusic key) {
    IAudioManager* a = AudioManager();
    // Asking for music that is already playing lets it run on instead of restarting it.
    if (a && !a->IsMusicPlaying(key)) a->PlayMusic(key, 1);
}

void AudioHelper::StopMusic(EMusic soundKey) {
    if (IAudioManager* a = AudioManager()) a->StopMusic(soundKey);
}

void AudioHelper::PlayClickSound() { PlaySound(ESound::SFX_Click, 1, 0, false, false, 0); }

}  // namespace Framework
