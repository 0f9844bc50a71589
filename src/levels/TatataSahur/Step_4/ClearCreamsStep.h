#pragma once
// ClearCreamsStep: the player rinses the cream bubbles away with a water flosser.
//
//   StartStep      the base start; listens to the flosser: its first arrival shows _tutorial.
//   bar tap        the bubbles' container and the flosser switch on, and every bubble's HitBox.
//   pick-up        loops kRinsingAnimation; hides _tutorial.
//   every frame    each bubble (in list order) the flosser touches that is not clean is cleared.
//   drop           loops kIdleAnimation. Once every bubble is clean the container goes off, the
//                  flosser is switched off and slides out 10 units to the right, and when it is out
//                  the step completes. Otherwise the flosser goes home and the player goes on.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/TatataSahur/Step_3/CreamBubble.h"
#include "src/levels/TatataSahur/Step_4/WaterFlosser.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::TatataSahur::Step4 {

class ClearCreamsStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<WaterFlosser> _waterFlosser;
    engine::Ref<engine::Transform> _bubbleContainer;
    std::vector<engine::Ref<Step3::CreamBubble>> _creamBubbles;  // the bubbles the brushing showed
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    static constexpr const char* kRinsingAnimation = "step_8";
    static constexpr const char* kIdleAnimation = "idle_4";
    static constexpr float kSlideOutDistance = 10;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void OnAppeared(Pelmora::DraggableItem& item);
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    bool AllClean() const;

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::TatataSahur::Step4
