#pragma once
// PliersStep: hold to pull with the pliers, a reset-on-release merge step
// (ResetOnReleaseMergeAnimStep): the animation starts over after every release. A circle hint
// shows while the player is not pressing: it shows after a good drop and at every release (before
// the template's idle), and hides at every press (before the template's press handling).
#include "platform/engine/object.h"
#include "src/steps/Template/MergeAnimStep.h"

namespace Pelmora::Gumball::PliersStep {

class PliersStep : public Pelmora::ResetOnReleaseMergeAnimStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goCircleTutorial;  // starts off

protected:
    void HandleItemDropped(Pelmora::DraggableItem& item) override;
    void PlayIdle() override;
    void StartHold() override;

private:
    void ShowCircle(bool show);
};

}  // namespace Pelmora::Gumball::PliersStep
