#pragma once
// An audio source: plays one clip at a time, in real time (the time scale stretches neither a clip
// nor its start delay). A non-looping clip is audible from its start for exactly its length.
//
// isPlaying() means audible: false while a PlayDelayed start is still waiting, true from the start
// until the clip ends (never, while looping), Stop() or Pause(). isScheduled() tells a pending start.
// Play on a source whose object is inactive (or which is disabled) logs the warning
// "Can not play a disabled audio source" and does nothing; disabling or deactivating a playing
// source stops it. Every audible change is recorded in the world's AudioSystem journal with the
// real time at which it happened.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isScheduled() const;
    bool isPaused() const;
    // Seconds into the clip (0 when not started).
    float time() const;

    // Brings the state up to the world's real time, recording starts and natural ends on the way.
    void Sync() const;

    void OnDisable() override;

private:
    enum class State { Stopped, Scheduled, Playing, PausedScheduled, PausedPlaying };
    void Record(int kind, double at) const;
    mutable State state_ = State::Stopped;
    mutable double start_ = 0;      // real time the clip started (or is due to start)
    mutable double pausedAt_ = 0;   // real time of the pause
    std::shared_ptr<AudioClip> playing_;  // the clip of the current playback
};

}  // namespace engine
