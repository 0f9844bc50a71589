#pragma once
// PourFlourStep: the player holds a finger on the screen to pour flour over the monster; the flour
// skeleton plays only while the screen is held, until it has passed kCompletePourTime (5.3 s) of
// its animation.
//
//   bar tap     the flour skeleton comes on with kFlourAnimation ("flour") once on its track 0 (its
//               completion ends the step); the monster rises kRise (2.5) units in kRiseDuration
//               (0.3 s); kRiseDuration later (the flour has run that long) the hold detector is
//               switched on and heard, the flour is paused (its state's time scale 0) and the hint
//               shows.
//   press       (anywhere outside the UI) the hint goes; SFX_DrawPen loops, stopping by itself after
//               kCompletePourTime; the flour runs (time scale 1).
//   release     SFX_DrawPen stops and the flour pauses; once its animation time has reached
//               kCompletePourTime the detector is switched off and the flour runs again, to its end.
//   every frame once the flour's time has reached kCompletePourTime, SFX_DrawPen stops (holding
//               on only lets the flour run to its end).
//   "flour" ends the detector is switched off, the monster loops kIdleAnimation ("idle2") and the
//               step completes.
// Destroying the step stops SFX_DrawPen.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/HoldObject.h"

namespace Pelmora::BlackTungTung {

class PourFlourStep : public StepController {
public:
    static constexpr float kCompletePourTime = 5.3f;
    static constexpr const char* kFlourAnimation = "flour";
    static constexpr const char* kIdleAnimation = "idle2";
    static constexpr float kRise = 2.5f;
    static constexpr float kRiseDuration = 0.3f;

    // ---- Set in the editor ----
    engine::Ref<HoldObject> _holdObject;                  // its component starts switched off
    engine::Ref<spine::SkeletonAnimation> _flourAnimator;  // the flour; its object starts inactive
    engine::Ref<engine::GameObject> _tutorial;

    void ListReferences(StepReferences& out) const override;

    // The flour's animation time (0 before the tap).
    float PouredTime() const;

protected:
    void HandleItemBarClicked() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Arm();
    void OnPress();
    void OnRelease();
    void OnFlourComplete();
    void SetFlourTimeScale(float scale);
    void DisableHold();

    // How far the flour must pour; fixed for the step.
    float _completePourTime = kCompletePourTime;
    engine::Runtime<spine::TrackEntryPtr> _flour;
    engine::ScopedConnection _press, _release;
};

}  // namespace Pelmora::BlackTungTung
