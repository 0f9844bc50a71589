#pragma once
// ParticleSystemCallback: forwards the particle notifications of the particle system on its object
// to editor-bound event lists. The "stopped" notification is forwarded once per enabling while
// _constrainOnStoppedTriggerOneTime is set (the default).
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"

namespace Framework {

class ParticleSystemCallback : public engine::Component {
public:
    engine::Event<engine::GameObject&> EventOnParticleCollision;
    engine::Event<> EventOnParticleSystemStopped;
    engine::Event<> EventOnParticleTrigger;
    engine::Event<> EventOnParticleUpdateJobScheduled;
    bool _constrainOnStoppedTriggerOneTime = true;

    // The particle system on the same object (set when created).
    engine::ParticleSystem* ParticleSystem() const { return particleSystem_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnParticleCollision(engine::GameObject& other) override;
    void OnParticleSystemStopped() override;
    void OnParticleTrigger() override;
    // Called when the system's particle update job is scheduled.
    void OnParticleUpdateJobScheduled();

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
    bool _triggered = false;
};

}  // namespace Framework
