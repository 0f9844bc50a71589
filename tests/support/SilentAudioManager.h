/*
 * Lets code that needs an audio service run in tests without sound. The class keeps no state, so
 * calls can come in any order and an answer never depends on an earlier call.
 */
#pragma once
// An audio service for tests that plays nothing: every operation is a no-op and every query
// answers "nothing" or false. Test doubles derive from it and override only what they record.
#include <memory>
#include <string>

#include "src/framework/AudioManager/IAudioManager.h"

namespace test_support {

class SilentAudioManager : public Framework::IAudioManager {
public:
    void Init() override {}
    bool IsMuteMusic() const override { return false; }
    // The value is dropped: after setting true, IsMuteMusic still answers false.
    void set_IsMuteMusic(bool) override {}
    bool IsMuteSound() const override { return false; }
    void set_IsMuteSound(bool) override {}

    // Callers get a null channel, so code under test has to check it before use.
    Framework::AudioChannel<EMusic>* PlayMusic(EMusic, float) override { return nullptr; }
    void StopMusic(EMusic) override {}
    // A double that overrides just one StopMusic overload hides the other when called through the
    // double's own type; calls through the interface still reach both.
    void StopMusic(const std::string&) override {}
    Framework::AudioChannel<EMusic>* GetFreeMusicChannel() override { return nullptr; }
    Framework::AudioChannel<EMusic>* CreateNewMusicChannel() override { return nullptr; }
    std::shared_ptr<engine::AudioClip> GetMusicAudioClip(EMusic) override { return nullptr; }
    Framework::AudioChannel<EMusic>* BorrowMusicChannel() override { return nullptr; }
    void ReturnMusicChannel(Framework::AudioChannel<EMusic>*) override {}

    Framework::AudioChannel<ESound>* PlaySound(ESound, float, float, bool, bool, float) override { return nullptr; }
    Framework::AudioChannel<ESound>* GetFreeSoundChannel() override { return nullptr; }
    Framework::AudioChannel<ESound>* CreateNewSoundChannel() override { return nullptr; }
    // Stays false even straight after PlaySound.
    bool IsSoundPlaying(ESound) override { return false; }
    std::shared_ptr<engine::AudioClip> GetSoundAudioClip(ESound) override { return nullptr; }
    void StopSound(ESound) override {}
    void StopSound(const std::string&) override {}
    void StopAllSound() override {}
    bool IsMusicPlaying(EMusic) override { return false; }
};

}  // namespace test_support
