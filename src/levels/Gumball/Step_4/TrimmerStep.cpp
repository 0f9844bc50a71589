/*
 * Layers sound, a model swap, falling hair and vibration over a scratching step. Pick-up and drop
 * switch the running state, while the frame update reacts to contact with the trim area.
 */
#include "src/levels/Gumball/Step_4/TrimmerStep.h"

#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Gumball {

void TrimmerStep::ShowRunning(bool running) {
    if (_trimmerModelOff) _trimmerModelOff->SetActive(!running);
    if (_trimmerModelOn) _trimmerModelOn->SetActive(running);
}

void TrimmerStep::HandlePickItemUp(Pelmora::DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Machine, 1, 0, true);
    ShowRunning(true);
}

void TrimmerStep::HandleItemDropped(Pelmora::DraggableItem& item) {
    ScratchingStep::HandleItemDropped(item);
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Machine);
    ShowRunning(false);
}

void TrimmerStep::Update() {
    ScratchingStep::Update();
    Pelmora::DraggableItem* trimmer = _draggableItem.get();
    engine::ParticleSystem* hair = _fxHairDrop.get();
    if (trimmer && trimmer->IsTouching(_trimCollider.get())) {
        // The emitting check avoids restarting the effect each frame; hair already falling goes on
        // until contact ends.
        if (hair && !hair->isEmitting() && !AreAllLayersClean()) hair->Play();
        // The cast drops the fraction: a frame of 0.0167 s gives 16 ms.
        Framework::Vibration::Vibrate(static_cast<int64_t>(engine::Time::deltaTime() * 1000));
    } else if (hair && hair->isEmitting()) {
        hair->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

void TrimmerStep::OnDestroy() {
    ScratchingStep::OnDestroy();
    // The sound loops, so a step destroyed while the trimmer is held must stop it here.
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Machine);
}

}  // namespace Pelmora::Gumball
