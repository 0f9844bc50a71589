#pragma once
// One playback channel of the audio manager: an engine audio source plus what it last played.
// T is ESound for sound channels and EMusic for music channels.
//
// A channel is busy (IsPlay) from Play until Stop. Play schedules an automatic Stop in real time:
// after the stop time plus the delay when a stop time is set, never for a looping clip, otherwise
// when the clip ends (delay plus the clip's length). Stop cancels a pending automatic stop.
#include <memory>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "src/framework/Helper/FriendlyGUID.h"

namespace Framework {

template <class T>
class AudioChannel {
public:
    std::string ChannelId;
    std::string PlayKey;
    T AudioKey{};
    bool IsPlay = false;
    engine::Ref<engine::AudioSource> Source;
    bool IsBorrow = false;
    engine::Tween _autoStopTween;

    explicit AudioChannel(engine::AudioSource* source) : ChannelId(FriendlyGUID::NewId_FromRandomInt()), Source(source) {}
    ~AudioChannel() { *alive_ = false; }
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    bool IsMute() const { return Source ? Source->mute : false; }
    void set_IsMute(bool mute) {
        if (Source) Source->mute = mute;
    }

    void Play(T audioKey, std::shared_ptr<engine::AudioClip> clip, float volume, bool isMute, bool isLoop = true,
              bool isSetTimeStop = false, float stopAfter = 0, float delay = 0) {
        PlayKey = FriendlyGUID::NewId_FromRandomInt();
        AudioKey = audioKey;
        IsPlay = true;
        if (Source) {
            Source->clip = clip;
            Source->loop = isLoop;
            Source->mute = isMute;
            Source->volume = volume;
            Source->PlayDelayed(delay);
        }
        float after = -1;
        if (isSetTimeStop) after = stopAfter + delay;
        else if (!isLoop) after = delay + (clip ? clip->length() : 0);
        if (after >= 0) {
            std::weak_ptr<bool> alive = alive_;
            _autoStopTween = engine::Tween::DelayedCall(after, [this, alive] {
                if (auto a = alive.lock(); a && *a) Stop();
            }, true);
            // Dies with the source's object, so it never calls into a channel that is gone.
            if (Source) _autoStopTween.SetTarget(Source.get());
        }
    }

    void Pause() {
        if (Source) Source->Pause();
        _autoStopTween.Pause();
    }

    void Resume() {
        if (Source) Source->UnPause();
        _autoStopTween.Play();
    }

    void Stop() {
        IsPlay = false;
        if (Source) Source->Stop();
        engine::Tween pending = _autoStopTween;
        _autoStopTween = engine::Tween();
        pending.Kill(false);
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Framework
