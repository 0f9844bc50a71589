#pragma once
// The audio manager: a component of the boot scene that plays sounds and music by id on pools of
// channels, each an audio source added to its own object on demand (at most _maxSoundChannel
// sound and _maxMusicChannel music channels; channels are never removed).
//
// Init binds every clip of the two lists to the id whose name it bears exactly (case included).
// A clip that names no id, a second clip for an id, or an empty entry is logged as an error and
// skipped; the other clips are still bound, so one bad clip never stops the game's start.
// A missing clip or a full pool is logged and nothing plays: music with a missing clip, like a
// sound, leaves its channel free instead of counting as playing.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"
#include "src/framework/AudioManager/AudioChannel.h"
#include "src/framework/AudioManager/IAudioManager.h"

namespace Framework {

class AudioManager : public engine::Component, public IAudioManager {
public:
    // ---- Set in the editor ----
    std::shared_ptr<engine::AudioMixerGroup> _musicAudioMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> _soundAudioMixerGroup;
    std::vector<std::shared_ptr<engine::AudioClip>> _musicClipList;
    std::vector<std::shared_ptr<engine::AudioClip>> _soundClipList;
    int _maxMusicChannel = 1;
    int _maxSoundChannel = 50;

    AudioManager() = default;
    // A copy (instantiation) takes the editor-set fields; channels and clip maps start empty.
    AudioManager(const AudioManager& o)
        : engine::Component(o), IAudioManager(o), _musicAudioMixerGroup(o._musicAudioMixerGroup),
          _soundAudioMixerGroup(o._soundAudioMixerGroup), _musicClipList(o._musicClipList),
          _soundClipList(o._soundClipList), _maxMusicChannel(o._maxMusicChannel), _maxSoundChannel(o._maxSoundChannel) {}
    AudioManager& operator=(const AudioManager&) = delete;

    bool IsMuteMusic() const override { return _isMuteMusic; }
    void set_IsMuteMusic(bool mute) override;
    bool IsMuteSound() const override { return _isMuteSound; }
    void set_IsMuteSound(bool mute) override;

    AudioChannel<EMusic>* PlayMusic(EMusic musicKey, float volume) override;
    void StopMusic(EMusic musicKey) override;
    void StopMusic(const std::string& playKey) override;
    AudioChannel<EMusic>* GetFreeMusicChannel() override;
    AudioChannel<EMusic>* CreateNewMusicChannel() override;
    std::shared_ptr<engine::AudioClip> GetMusicAudioClip(EMusic musicKey) override;
    AudioChannel<EMusic>* BorrowMusicChannel() override;
    void ReturnMusicChannel(AudioChannel<EMusic>* channel) override;

    AudioChannel<ESound>* PlaySound(ESound soundKey, float volume = 1, float delay = 0, bool isLoop = false,
                                    bool isSetTimeStop = false, float timeStop = 0) override;
    AudioChannel<ESound>* GetFreeSoundChannel() override;
    AudioChannel<ESound>* CreateNewSoundChannel() override;
    bool IsSoundPlaying(ESound soundKey) override;
    std::shared_ptr<engine::AudioClip> GetSoundAudioClip(ESound soundKey) override;
    void StopSound(ESound soundKey) override;
    void StopSound(const std::string& playKey) override;
    void StopAllSound() override;
    bool IsMusicPlaying(EMusic key) override;

    void Init() override;

    void PauseAllSounds();
    void ResumeAllSounds();

    // For tests and the transcript.
    const std::vector<std::unique_ptr<AudioChannel<ESound>>>& soundChannels() const { return _soundChannels; }
    const std::vector<std::unique_ptr<AudioChannel<EMusic>>>& musicChannels() const { return _musicChannels; }

private:
    std::vector<std::unique_ptr<AudioChannel<EMusic>>> _musicChannels;
    std::vector<std::unique_ptr<AudioChannel<ESound>>> _soundChannels;
    std::map<EMusic, std::shared_ptr<engine::AudioClip>> _musicClipDic;
    std::map<ESound, std::shared_ptr<engine::AudioClip>> _soundClipDic;
    bool _isMuteMusic = false;
    bool _isMuteSound = false;
};

}  // namespace Framework
