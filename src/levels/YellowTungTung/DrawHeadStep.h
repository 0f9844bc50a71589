#pragma once
// DrawHeadStep: the player puts a pen on the monster's head, then draws by holding a button: the
// drawing animation (kPenAnimation) runs only while the button is held, and finishes by itself
// once it has reached kAutoFinishTime seconds.
//
//   bar tap        the pen on (it slides in); listens to its arrival (_tutorial1 on), pick-up
//                  (_tutorial1 off) and drop
//   drop on head   (the pen's hit point touches _headHitbox; elsewhere the pen goes home) the pen
//                  and the head's hit box off, _tutorial2 on; kPenIdleAnimation looped on track
//                  kPenTrack and kPenAnimation once on track 0. kPauseDelay seconds later the
//                  drawing is paused (track 0's entry at time scale 0) and the hold button comes
//   button press   _tutorial2 off; SFX_DrawPen looped; the drawing runs (time scale 1)
//   release        SFX_DrawPen stopped; the drawing pauses where it is (time scale 0)
//   every frame    while the drawing plays on track 0 and has reached kAutoFinishTime: the
//                  button off, SFX_DrawPen stopped, the drawing runs to its end without holding.
//                  Nothing else on track 0 is touched, before the pen is placed or after the
//                  step, so later steps keep their sounds and time scales.
//   drawing ended  SFX_DrawPen stopped, the button off, every track cleared, kDoneAnimation
//                  looped, and the step completes
// Destroying the step stops SFX_DrawPen.
#include <memory>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/animation_state.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora {

class DrawHeadStep : public StepController {
public:
    static constexpr const char* kPenAnimation = "pen";
    static constexpr const char* kPenIdleAnimation = "idle_pen";
    static constexpr int kPenTrack = 1;
    static constexpr const char* kDoneAnimation = "idle4";
    static constexpr float kPauseDelay = 0.2f;
    static constexpr float kAutoFinishTime = 3.1f;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _pen;
    engine::Ref<engine::BoxCollider2D> _headHitbox;
    engine::Ref<ClickHandler> _holdToDrawButton;
    engine::Ref<engine::GameObject> _tutorial1;
    engine::Ref<engine::GameObject> _tutorial2;

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandlePenAppeared(DraggableItem& pen);
    void HandlePenPickedUp(DraggableItem& pen);
    void HandlePenDropped(DraggableItem& pen);
    void PauseAndOfferTheButton();
    void HandleButtonPressed();
    void HandleButtonReleased();
    void HandleDrawingEnded();
    // The drawing's entry while it is track 0's current one (nullptr otherwise).
    spine::TrackEntryPtr Drawing() const;
    void SetDrawingTimeScale(float scale) const;

    engine::Runtime<std::weak_ptr<spine::TrackEntry>> _drawing;
    engine::ScopedConnection _appear, _pickUp, _drop, _press, _release;
};

}  // namespace Pelmora
