#pragma once
// PrepareStep: a drag-then-animate step in which the monster makes room for the tool. The bar tap
// brings the tool (it plays no slide of its own) while the monster shifts to local X 2 and the tool
// moves to local X -2.85 (0.5 s each); when the tool is there the hints show and it is draggable
// from that spot. The drop on the target, the animation with its cues, the idle and the completion
// are the template's; at the first event named _triggerAnimationName of the monster's animation
// state (any track) after the start, the objects of _disabaleGos go off (the parts the animation
// takes away). Completed, the monster shifts back to local X 0 and the tool leaves to local X -10
// (0.5 s each), after which the tool's object is off.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Doll2 {

class PrepareStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::GameObject>> _disabaleGos;
    std::string _triggerAnimationName;  // the name of a skeletal event

    static constexpr float kMonsterShiftX = 2.0f;
    static constexpr float kToolX = -2.85f;
    static constexpr float kToolOutX = -10.0f;
    static constexpr float kShiftDuration = 0.5f;

    void StartStep() override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;

private:
    void OnAnimationEvent(spine::TrackEntry& entry, const spine::Event& e);

    engine::ScopedConnection _events;
};

}  // namespace Pelmora::Doll2
