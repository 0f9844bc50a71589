#pragma once
// CutFeathersStep: the player moves scissors over the feathers; each feather the scissors' tip
// touches falls off, with a snip; the step ends when the scissors are let go with every feather
// cut.
//   StartStep   the container on, then its feathers (active ones) collected, each given Trigger as
//               its callback; listens to the scissors.
//   bar tap     the scissors slide in; on arrival the hint comes (once).
//   pick-up     the hint goes; "step_10_1" looped (mix 0.1 s).
//   drop        "idle_7" looped (mix 0.1 s); with every feather cut the scissors go off and the
//               step completes.
//   Trigger     a feather was cut: while SFX_Scissors still plays nothing more; otherwise
//               SFX_Scissors, the scissors' snip (Scissors::Play) and the feather's vibration.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/levels/Tom/Items/Scissors.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TomLevel {

class CutFeathersStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the scissors
    engine::Ref<engine::Transform> _featherContainer;
    engine::Ref<Scissors> _scissors;
    engine::Ref<engine::GameObject> _tutorialGo;

    static constexpr const char* kCuttingAnimation = "step_10_1";
    static constexpr const char* kIdleAnimation = "idle_7";
    static constexpr float kMixDuration = 0.1f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    const std::vector<engine::Ref<IShowable>>& Featherables() const { return _featherables; }

protected:
    void HandleItemBarClicked() override;

private:
    void OnAppearComplete(Pelmora::DraggableItem& item);
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void Trigger(IShowable& feather);

    engine::Runtime<std::vector<engine::Ref<IShowable>>> _featherables;
    engine::ScopedConnection _drop, _pickUp, _appear;
};

}  // namespace Pelmora::TomLevel
