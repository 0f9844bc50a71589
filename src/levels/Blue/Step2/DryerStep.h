#pragma once
// DryerStep: the scratching step in which the player dries the monster with a hair dryer. The
// monster moves aside for it; hot air and SFX_Dryer run while the dryer is held; the water pictures
// follow the drying progress; every kVibrationStep of progress vibrates; from kIdleFrom the monster
// switches to its idle. Once everything is dry, ice appears and the monster plays kWaterEnd.
//
//   StartStep        the template's start; _iceObj off
//   bar tap          the template's (the dryer slides in); the monster moves to _moveCharPos
//   pick-up          the template's (the scratching animation, the hints off); _effect on;
//                    SFX_Dryer looped
//   progress p       the template's (the rubbing sound unless playing); every sprite of _waters
//                    at alpha p; a 100 ms vibration when p is kVibrationStep or more above the
//                    progress of the last vibration (so it only rises); the first report of
//                    kIdleFrom or more loops the template's _idleAnimation (its events to this
//                    step) and makes it the scratching animation too, so later pick-ups keep it
//   drop             (in place of the template's) SFX_Dryer stopped, _effect off; with every layer
//                    clean the template's finishing slide (the dryer off, 10 units to the left)
//                    and then the completion, while the monster moves back to _defaultCharPos. The
//                    rubbing sound and the idle are left as they are.
//   events           "sound" and "sound1" play SFX_Water_Drop; others are ignored
//   completion       _iceObj on; kWaterEnd once, and when it ends the template's _idleAnimation
//                    looped and the step completes
// Moves of the monster take kMoveDuration (the default ease). Destroying the step stops the
// rubbing sound and SFX_Dryer.
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Blue::Step2 {

class DryerStep : public ScratchingStep {
public:
    static constexpr const char* kWaterEnd = "water_end";
    static constexpr float kVibrationStep = 0.15f;
    static constexpr float kIdleFrom = 0.7f;
    static constexpr int kVibrationMs = 100;
    static constexpr float kMoveDuration = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _effect;  // the hot air
    engine::Ref<engine::GameObject> _iceObj;
    std::vector<engine::Ref<engine::SpriteRenderer>> _waters;
    engine::Vector3 _defaultCharPos{};
    engine::Vector3 _moveCharPos{};

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    float lastProgress() const { return _lastProgress; }
    bool isPlayIdleAnim() const { return _isPlayIdleAnim; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void OnDestroy() override;
    void HandlePickItemUp(DraggableItem& item) override;
    void HandleItemDropped(DraggableItem& item) override;
    void HandleScratchProgressChanged(float progress) override;
    void HandleSpineEvent(const std::string& eventName) override;

private:
    void MoveMonster(engine::Vector3 to);
    void HandleWaterEndComplete();

    engine::Runtime<bool> _isPlayIdleAnim = false;
    engine::Runtime<float> _lastProgress = 0;
    engine::Runtime<bool> _isEnding = false;  // kWaterEnd has begun
};

}  // namespace Pelmora::Blue::Step2
