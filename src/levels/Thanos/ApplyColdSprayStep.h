#pragma once
// ApplyColdSprayStep: the player holds a cold spray on the bump on Thanos's head.
//   bar tap        the spray comes in (its own slide); once it is there the hints show.
//   pick-up        hints off; "idle2" loops.
//   while held     the first frame the spray touches the bump: "cold" loops and the bump shrinks;
//                  lifting it off: the bump pauses and "idle2" loops. 3 s of contact in all and the
//                  bump is gone; the monster goes on with "cold" until the drop.
//   drop           before the bump is gone: the bump pauses and "idle" loops. After: the step stops
//                  listening to drops, the spray becomes undraggable (a second drop cannot end the
//                  step twice) and slides out 15 units to the left; then the step completes: the
//                  bump is switched off, "cold2" plays once, and when it ends the step ends and
//                  "idle3" loops.
// Warning: "idle3" is set after the step has ended, so the next step must set no animation until
// a bar tap or a delay.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Thanos/Bump.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Thanos {

class ApplyColdSprayStep : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _draggableItem;       // the spray
    engine::Ref<engine::Collider2D> _bumpTarget;     // where the spray must touch
    engine::Ref<Bump> _bumpObj;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr const char* kIdle = "idle";
    static constexpr const char* kIdleHeld = "idle2";
    static constexpr const char* kIdleAfter = "idle3";
    static constexpr const char* kCold = "cold";
    static constexpr const char* kColdEnd = "cold2";
    static constexpr float kSlideOutDistance = 15.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    bool IsCompleted() const { return _isCompleted; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void HandleAppearComplete(DraggableItem& item);
    void HandlePickUp(DraggableItem& item);
    void HandleDrop(DraggableItem& item);
    void HandleColdEnd();
    void Loop(const char* animation);
    void SetTutorialActive(bool active);

    engine::Runtime<bool> _isPickedUp = false;
    engine::Runtime<bool> _isTouching = false;
    engine::Runtime<bool> _isCompleted = false;  // the bump is gone
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::Thanos
