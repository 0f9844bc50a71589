#pragma once
// The audio service: sound effects and music by id on pooled channels (Framework).
//
// The two mute properties read as IsMuteMusic() / IsMuteSound() and are written with
// set_IsMuteMusic() / set_IsMuteSound(). The channels returned stay owned by the manager (they live
// as long as it does); callers of the game ignore them.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "src/framework/AudioManager/AudioChannel.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Service/IService.h"
#include "src/framework/Service/ServiceLocator.h"

namespace Framework {

class IAudioManager : public ServiceInterface<IAudioManager> {
public:
    virtual bool IsMuteMusic() const = 0;
    virtual void set_IsMuteMusic(bool mute) = 0;
    virtual bool IsMuteSound() const = 0;
    virtual void set_IsMuteSound(bool mute) = 0;

    virtual AudioChannel<EMusic>* PlayMusic(EMusic musicKey, float volume) = 0;
    virtual void StopMusic(EMusic musicKey) = 0;
    virtual void StopMusic(const std::string& playKey) = 0;
    virtual AudioChannel<EMusic>* GetFreeMusicChannel() = 0;
    virtual AudioChannel<EMusic>* CreateNewMusicChannel() = 0;
    virtual std::shared_ptr<engine::AudioClip> GetMusicAudioClip(EMusic musicKey) = 0;
    virtual AudioChannel<EMusic>* BorrowMusicChannel() = 0;
    virtual void ReturnMusicChannel(AudioChannel<EMusic>* channel) = 0;

    virtual AudioChannel<ESound>* PlaySound(ESound soundKey, float volume = 1, float delay = 0, bool isLoop = false,
                                            bool isSetTimeStop = false, float timeStop = 0) = 0;
    virtual AudioChannel<ESound>* GetFreeSoundChannel() = 0;
    virtual AudioChannel<ESound>* CreateNewSoundChannel() = 0;
    virtual bool IsSoundPlaying(ESound soundKey) = 0;
    virtual std::shared_ptr<engine::AudioClip> GetSoundAudioClip(ESound soundKey) = 0;
    virtual void StopSound(ESound soundKey) = 0;
    virtual void StopSound(const std::string& playKey) = 0;
    virtual void StopAllSound() = 0;
    virtual bool IsMusicPlaying(EMusic key) = 0;
};

}  // namespace Framework
