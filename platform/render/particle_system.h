#pragma once
// A particle system, state only: playing, emitting, paused, stopped, and the time it has run.
//
// A system plays for `main.duration` seconds of game time (forever when `main.loop`), then
// stops emitting; its last particles live `main.startLifetime` more seconds, after which it is
// stopped. Stop() stops emitting at once (StopEmitting: the system is stopped once the particles'
// lifetime has passed; StopEmittingAndClear: at once). When a system becomes stopped by itself or
// through Stop(), its `main.stopAction` runs at its next update: Disable deactivates the object,
// Destroy destroys it, Callback sends OnParticleSystemStopped to every component of the object.
// `main.playOnAwake` plays it when it is first enabled on an active object (on by default, as in
// the engine's editor).
#include "platform/render/renderer.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemMainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    bool playOnAwake = true;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

class ParticleSystem : public Component {
public:
    ParticleSystemMainModule main;

    // Starts (or resumes from pause) this system and, with withChildren, those below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the particles; a stopped-emitting system becomes stopped at once.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Whether it still has (or makes) particles.
    bool IsAlive() const { return state_ != State::Stopped; }
    // Seconds since the last Play from the stopped state (into the current loop when looping).
    float time() const { return time_; }
    // How many times Play started it from the stopped state (for tests).
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior b);
    void BecomeStopped();
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool playedOnAwake_ = false;
    bool stopActionPending_ = false;
    float time_ = 0;
    float lingering_ = 0;  // seconds of particle life left after emission ended
    int playCount_ = 0;
};

// The renderer of a particle system (sorting and materials only).
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
