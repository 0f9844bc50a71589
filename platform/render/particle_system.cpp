/*
 * Tracks whether a particle system is playing, paused or stopped and how long it has run, without
 * simulating particles. Public calls pass through ForSystems to one system or to those of the
 * object's hierarchy, and each system changes its own state. Update then advances the clock, first
 * through emission and then through the lifetime left in lingering_. Stopping only records that a
 * stop action is due; the next Update carries it out.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace engine {

namespace {
// Frame times summed in float drift below whole seconds; 60 frames of 1/60 s make one second.
constexpr float kTimeEpsilon = 1e-4f;

template <class F>
void ForSystems(ParticleSystem& self, bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(self);
        return;
    }
    for (ParticleSystem* p : self.gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(*this, withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& p) {
        p.lingering_ = 0;
        // A paused system keeps its state here. If its emission had ended, the zeroed lingering
        // time stops it at the next update after it resumes.
        if (p.state_ == State::Playing && !p.emitting_) p.BecomeStopped();
    });
}

void ParticleSystem::PlaySelf() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // A system that is only lingering gets past this test, so it restarts from time zero and
    // counts as another play.
    if (state_ == State::Playing && emitting_) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0;
    lingering_ = 0;
    // Playing again before the next update cancels a stop action still waiting.
    stopActionPending_ = false;
    ++playCount_;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior b) {
    if (state_ == State::Stopped) return;
    if (b == ParticleSystemStopBehavior::StopEmittingAndClear) {
        BecomeStopped();
        return;
    }
    // Stopping again while particles linger must not restart their countdown, so it is set only
    // when emission ends.
    if (emitting_) {
        emitting_ = false;
        lingering_ = main.startLifetime;
    }
    // Update skips paused systems, so the countdown would never finish without this.
    if (state_ == State::Paused) state_ = State::Playing;
    if (lingering_ <= 0) BecomeStopped();
}

void ParticleSystem::BecomeStopped() {
    state_ = State::Stopped;
    emitting_ = false;
    lingering_ = 0;
    if (main.stopAction != ParticleSystemStopAction::None) stopActionPending_ = true;
}

void ParticleSystem::OnEnable() {
    // The flag limits this to one automatic start; enabling the object again does not replay the
    // system.
    if (main.playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        PlaySelf();
    }
}

void ParticleSystem::Update() {
    if (stopActionPending_) {
        // Cleared before the action runs, so that a callback which plays and stops the system
        // again can leave a new request behind.
        stopActionPending_ = false;
        switch (main.stopAction) {
            case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
            case ParticleSystemStopAction::Destroy: Destroy(&gameObject()); break;
            case ParticleSystemStopAction::Callback: {
                // Targets are gathered first because a callback may change the object's
                // components; each is checked again just before its call.
                std::vector<Ref<Component>> targets;
                for (auto& c : gameObject().components()) targets.emplace_back(c.get());
                for (auto& r : targets)
                    if (Component* c = r.get(); c && c->enabled()) c->OnParticleSystemStopped();
                break;
            }
            case ParticleSystemStopAction::None: break;
        }
        return;
    }
    if (state_ != State::Playing) return;
    World& w = world();
    float dt = (main.useUnscaledTime ? w.unscaledDeltaTime() : w.deltaTime()) * main.simulationSpeed;
    if (emitting_) {
        time_ += dt;
        // With a duration of 5, a one-shot at 4.99995 counts as finished, while a looping system
        // at 5.2 carries on from 0.2. Clamping at zero keeps the tolerance from making the looped
        // time negative.
        if (!main.loop && time_ + kTimeEpsilon >= main.duration) {
            time_ = main.duration;
            emitting_ = false;
            lingering_ = main.startLifetime;
            if (lingering_ <= 0) BecomeStopped();
        } else if (main.loop && main.duration > 0) {
            while (time_ + kTimeEpsilon >= main.duration) time_ = std::max(0.0f, time_ - main.duration);
        }
        return;
    }
    lingering_ -= dt;
    if (lingering_ <= kTimeEpsilon) BecomeStopped();
}

}  // namespace engine
