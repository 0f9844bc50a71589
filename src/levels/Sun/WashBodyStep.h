#pragma once
// WashBodyStep: the player sweeps the shower head, which moves only sideways, over the cream
// bubbles; while it is held over them one random shown bubble vanishes every kHideInterval seconds.
//
//   StartStep        listens to the head's pick-up and drop; _step2 off (the rubbing step, so
//                    that its scrubber can no longer bring bubbles back)
//   bar tap          the bubbles' container and the head on; the head slides in from 10 units
//                    above, then its home is where it stands and the hint shows
//   picked up        kWashAnimation looped; the hint off
//   every frame      while the dragged head touches _bubblesHitbox the timer grows by the frame
//                    time; once it reaches kHideInterval one shown bubble, each equally likely,
//                    is hidden and the timer starts again. Time away from the bubbles is not
//                    counted and does not reset the timer. With no bubble left to hide, holding
//                    on does nothing.
//   drop             kIdleAnimation looped (mix 0); with no bubble shown: the container off, the
//                    head switched off and slid 10 units up (its own slide-out dropped), then the
//                    step completes.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Sun/Foam.h"
#include "src/levels/Sun/Showerhead.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::SunLevel {

class WashBodyStep : public StepController {
public:
    static constexpr const char* kWashAnimation = "Step_8";
    static constexpr const char* kIdleAnimation = "Step_4_idle_no_mud";
    static constexpr float kHideInterval = 0.2f;
    static constexpr float kSlideDistance = 10.0f;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _showerhead;  // the Showerhead
    engine::Ref<engine::BoxCollider2D> _bubblesHitbox;
    engine::Ref<engine::Transform> _bubbleContainer;
    std::vector<engine::Ref<Foam>> _creamBubbles;
    engine::Ref<engine::GameObject> _step2;
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    float timer() const { return _timer; }

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void HandlePickUp(DraggableItem& head);
    void HandleDrop(DraggableItem& head);
    std::vector<Foam*> ShownBubbles() const;

    engine::Runtime<float> _timer = 0;
    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::SunLevel
