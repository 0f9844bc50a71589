#pragma once
// TrimmerStep: an electric trimmer cuts the fur layers, a scratching step plus:
//   pick-up      the template's; SFX_Machine loops; the idle model hides and the running one shows.
//   drop         the template's; SFX_Machine stops; the idle model shows and the running one hides.
//   every frame  after the template's scratching: while the trimmer's hit point touches
//                _trimCollider, the hair particles start emitting (unless they already are, or
//                every layer is clean) and a vibration as long as the frame (its time in whole
//                milliseconds; Vibration turns 0 into 100 ms) starts; otherwise emitting particles
//                stop emitting, children included.
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Gumball {

class TrimmerStep : public Pelmora::ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _trimmerModelOff;  // the trimmer at rest
    engine::Ref<engine::GameObject> _trimmerModelOn;   // the trimmer running; starts off
    engine::Ref<engine::Collider2D> _trimCollider;     // the area to trim
    engine::Ref<engine::ParticleSystem> _fxHairDrop;   // falling hair

protected:
    void HandlePickItemUp(Pelmora::DraggableItem& item) override;
    void HandleItemDropped(Pelmora::DraggableItem& item) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowRunning(bool running);
};

}  // namespace Pelmora::Gumball
