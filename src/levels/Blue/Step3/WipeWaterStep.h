#pragma once
// WipeWaterStep: the scratching step that wipes the water off the monster (the template's tool,
// layers, drop and slide-out). The events "sound" and "sound1" of its animations play
// SFX_Water_Drop. When it completes: the base completion first (the next step starts inside it),
// then kIdleAnimation looped and _waterSr fading to alpha 0 in kFadeDuration. The step after it
// must set no animation at its start, or kIdleAnimation replaces it.
#include <string>

#include "platform/render/sprite_renderer.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Blue::Step3 {

class WipeWaterStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle2";
    static constexpr float kFadeDuration = 0.3f;

    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _waterSr;

    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;
    void HandleSpineEvent(const std::string& eventName) override;
};

}  // namespace Pelmora::Blue::Step3
