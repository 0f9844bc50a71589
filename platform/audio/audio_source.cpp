/*
 * Moves one playback through a small state machine that is driven by the world's unscaled time,
 * not by callbacks. Sync is the step that turns a due start into playing and a finished clip into
 * stopped, and the other operations lean on it before they judge or change the state. Each audible
 * change goes through Record into the AudioSystem journal, stamped with the moment it was due even
 * if Sync runs later.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {
namespace {
// Lets a time that misses a start or end by a rounding error still count as having reached it.
constexpr double kEps = 1e-6;
}

void AudioSource::Record(int kind, double at) const {
    AudioEvent e;
    e.time = at;
    e.kind = static_cast<AudioEventKind>(kind);
    e.clip = playing_ ? playing_->name() : std::string();
    e.source = gameObject().name();
    e.sourceId = GetInstanceID();
    e.volume = volume;
    e.loop = loop;
    e.mute = mute;
    e.mixerGroup = outputAudioMixerGroup ? outputAudioMixerGroup->name() : std::string();
    world().System<AudioSystem>().Record(std::move(e));
}

void AudioSource::Sync() const {
    if (state_ == State::Stopped || state_ == State::PausedScheduled || state_ == State::PausedPlaying) return;
    double now = world().unscaledTime();
    if (state_ == State::Scheduled) {
        if (now + kEps < start_) return;
        state_ = State::Playing;
        Record(int(AudioEventKind::Start), start_);
    }
    // Tested after the start step without an else, so one late call can do both: due at 1.0 with a
    // 0.5 s clip, a first Sync at 2.0 records Start at 1.0 and End at 1.5.
    if (state_ == State::Playing && !loop && playing_) {
        double end = start_ + playing_->length();
        if (now + kEps >= end) {
            state_ = State::Stopped;
            Record(int(AudioEventKind::End), end);
        }
    }
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // A clip that has already run out gets its End here; otherwise the next lines would record it
    // as a Stop at the present time.
    Sync();
    double now = world().unscaledTime();
    // Must come before playing_ changes, because Record takes the clip name from it.
    if (state_ == State::Playing || state_ == State::PausedPlaying) Record(int(AudioEventKind::Stop), now);
    state_ = State::Stopped;
    playing_ = clip;
    if (!playing_) return;
    world().System<AudioSystem>().Register(*this);
    start_ = now + (seconds > 0 ? seconds : 0);
    state_ = State::Scheduled;
    Sync();
}

void AudioSource::Stop() {
    Sync();
    if (state_ == State::Playing || state_ == State::PausedPlaying)
        Record(int(AudioEventKind::Stop), world().unscaledTime());
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    Sync();
    double now = world().unscaledTime();
    if (state_ == State::Playing) {
        Record(int(AudioEventKind::Pause), now);
        state_ = State::PausedPlaying;
        pausedAt_ = now;
    } else if (state_ == State::Scheduled) {
        state_ = State::PausedScheduled;
        pausedAt_ = now;
    }
}

void AudioSource::UnPause() {
    double now = world().unscaledTime();
    if (state_ == State::PausedPlaying) {
        // Moving the start by the length of the pause keeps the position: started at 1, paused at
        // 3 and resumed at 5 gives start 3, so time() is still 2.
        start_ += now - pausedAt_;
        state_ = State::Playing;
        Record(int(AudioEventKind::Resume), now);
        Sync();
    } else if (state_ == State::PausedScheduled) {
        start_ += now - pausedAt_;
        state_ = State::Scheduled;
        Sync();
    }
}

bool AudioSource::isPlaying() const {
    Sync();
    return state_ == State::Playing;
}
bool AudioSource::isScheduled() const {
    Sync();
    return state_ == State::Scheduled || state_ == State::PausedScheduled;
}
bool AudioSource::isPaused() const { return state_ == State::PausedPlaying || state_ == State::PausedScheduled; }

float AudioSource::time() const {
    Sync();
    double at = state_ == State::Playing ? world().unscaledTime() : state_ == State::PausedPlaying ? pausedAt_ : start_;
    if (state_ != State::Playing && state_ != State::PausedPlaying) return 0;
    double t = at - start_;
    // Wraps a loop's elapsed time: 4 s into a 1.5 s clip reads 1.0. The length test avoids fmod by
    // zero.
    if (loop && playing_ && playing_->length() > 0) t = std::fmod(t, double(playing_->length()));
    return static_cast<float>(t);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
