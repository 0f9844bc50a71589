#pragma once
// PotScrubberStep: the player scrubs restore-mode scratch layers back into view with a pot scrubber
// while the cement patches fade with the work.
//
//   StartStep   remembers _scrubberTransform's local Euler angles; listens to every layer's
//               progress and to the scrubber (appear: hints when the bar is used; pick-up; drop);
//               without the bar the scrubber comes in at once with its hints. Bar tap: it comes in.
//   pick-up     turns _scrubberTransform locally to _rotationWhenPickedUp in kTurnDuration
//               (0.2 s); switches _animator on; hides the hints; loops _animationName (mix kMix).
//   held        every frame while the scrubber is out and dragged, each layer takes a stamp at
//               _hitPoint with brush size kBrushSize (3).
//   progress    the step works on the layers' remaining reading, 1 - ScratchProgress (a restore
//               layer's raw erased fraction, falling from 1 as it comes back): every cement patch
//               takes it as its alpha; SFX_Scrubbing plays unless playing; _effectObject comes on;
//               each time the reading falls kBuzzStep (0.2) below the reading of the last buzz (1 at
//               first) a kBuzzMs (100 ms) vibration runs: about one buzz per fifth of the work.
//   drop        SFX_Scrubbing stops, _effectObject goes, the scrubber turns back in kTurnDuration,
//               _animator goes off. A layer left: kIdleAnimation ("idle_4") loops (mix kMix). All
//               clean: _idleAnimationName loops (mix kMix); the layers and the cements are switched
//               off; the scrubber cannot be dragged any more, slides out to the left by 10, and the
//               step completes; it stops listening to the scrubber and the layers.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"
#include "src/levels/GummyBear/Step4/Cement.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::GummyBear::Step5 {

class PotScrubberStep : public StepController {
public:
    static constexpr const char* kIdleAnimation = "idle_4";
    static constexpr float kTurnDuration = 0.2f;
    static constexpr float kMix = 0.2f;
    static constexpr float kBrushSize = 3;
    static constexpr float kBuzzStep = 0.2f;
    static constexpr int kBuzzMs = 100;
    static constexpr float kSlideDistance = 10;

    // ---- Set in the editor ----
    std::string _animationName;      // looped while scrubbing
    std::string _idleAnimationName;  // looped once every layer is clean
    engine::Ref<engine::Animator> _animator;         // the scrubber's own animation
    engine::Ref<DraggableItem> _potScrubber;
    engine::Ref<engine::Transform> _scrubberTransform;  // the part that turns
    engine::Vector3 _rotationWhenPickedUp{};
    engine::Ref<engine::Transform> _hitPoint;         // where the scrubber works
    engine::Ref<engine::GameObject> _effectObject;
    std::vector<engine::Ref<ScratchHandler>> _scratchHandlers;
    std::vector<engine::Ref<Step4::Cement>> _cements;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    bool AreAllLayersClean() const;

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void OnAppearComplete(DraggableItem& item);
    void OnPickUp(DraggableItem& item);
    void OnDrop(DraggableItem& item);
    void OnLayerProgress(float progress);
    void Turn(engine::Vector3 localAngles);
    void StopListening();

    engine::Runtime<bool> _isRunning = false;
    engine::Runtime<engine::Vector3> _rotationOriginal;
    engine::Runtime<engine::Tween> _rotateTween;
    engine::Runtime<float> _lastProgress = 1.0f;
    engine::ScopedConnection _appear, _pickUp, _drop;
    std::vector<engine::ScopedConnection> _progress;
};

}  // namespace Pelmora::GummyBear::Step5
