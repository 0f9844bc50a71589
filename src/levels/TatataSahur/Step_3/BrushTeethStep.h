#pragma once
// BrushTeethStep: the player brushes the teeth with a cream-loaded toothbrush; each tooth the
// brush touches gets its cream bubble.
//
//   StartStep      the base start; listens to the brush: its first arrival shows _tutorial.
//   bar tap        the bubbles' container and the brush switch on (the brush slides in).
//   pick-up        loops kBrushingAnimation; hides _tutorial.
//   every frame    each bubble (in list order) the brush touches that is not shown yet: a
//                  vibration, the brush's cream fades by 1 / (number of bubbles), SFX_Brush_Teeth
//                  (unless playing) and the bubble shows.
//   drop           loops kDropIdleAnimation. Once every bubble shows, the brush is switched off
//                  and slides out 10 units to the left, the monster loops kDoneIdleAnimation (mix
//                  0) and the step completes at once. Otherwise the brush goes home and the player
//                  goes on.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/levels/TatataSahur/Step_3/CreamBubble.h"
#include "src/levels/TatataSahur/Step_3/Toothbrush.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::TatataSahur::Step3 {

class BrushTeethStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Toothbrush> _toothbrush;
    engine::Ref<engine::Transform> _bubbleContainer;  // the parent of the bubbles
    std::vector<engine::Ref<CreamBubble>> _creamBubbles;
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    static constexpr const char* kBrushingAnimation = "step_6";
    static constexpr const char* kDropIdleAnimation = "idle_3";
    static constexpr const char* kDoneIdleAnimation = "idle_4";
    static constexpr float kSlideOutDistance = 10;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void OnAppeared(Pelmora::DraggableItem& item);
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    bool AllShown() const;

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::TatataSahur::Step3
