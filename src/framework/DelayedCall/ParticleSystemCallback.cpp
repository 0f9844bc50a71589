/*
 * Relays the engine's particle callbacks to events, holding back repeated stop notifications
 * through a flag that each enabling clears.
 */
#include "src/framework/DelayedCall/ParticleSystemCallback.h"

namespace Framework {

void ParticleSystemCallback::Awake() { particleSystem_ = GetComponent<engine::ParticleSystem>(); }

void ParticleSystemCallback::OnEnable() { _triggered = false; }

void ParticleSystemCallback::OnParticleCollision(engine::GameObject& other) { EventOnParticleCollision.Invoke(other); }

void ParticleSystemCallback::OnParticleSystemStopped() {
    if (_constrainOnStoppedTriggerOneTime && _triggered) return;
    // Set before the event fires, so under the one-time constraint a stop notification arriving
    // from inside a handler is already ignored.
    _triggered = true;
    EventOnParticleSystemStopped.Invoke();
}

void ParticleSystemCallback::OnParticleTrigger() { EventOnParticleTrigger.Invoke(); }

void ParticleSystemCallback::OnParticleUpdateJobScheduled() { EventOnParticleUpdateJobScheduled.Invoke(); }

}  // namespace Framework
