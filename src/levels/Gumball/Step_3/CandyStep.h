#pragma once
// CandyStep: the candy, a drag-then-animate step in which the monster opens its mouth while the
// candy is held and closes it again when the candy is dropped anywhere but on the target.
//   StartStep     the template's, then a second pick-up and a second drop handler (heard after
//                 the template's).
//   pick-up       after the template's: kOpenAnimation once, kOpenIdleAnimation queued, looping.
//   drop          after the template's: unless the template is playing its animation (a drop on
//                 the target), kCloseAnimation once and kCloseIdleAnimation queued, looping.
//   PlayAnimation the flag set, then the template's: a good drop therefore plays only the
//                 template's animation.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Gumball::CandyStep {

class CandyStep : public Pelmora::DragThenAnimateStep {
public:
    static constexpr const char* kOpenAnimation = "step_6_1";
    static constexpr const char* kOpenIdleAnimation = "step_6_2";
    static constexpr const char* kCloseAnimation = "step_6_3";
    static constexpr const char* kCloseIdleAnimation = "idle_5";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void PlayAnimation() override;
    void CompleteStep() override;

private:
    void OpenMouth(Pelmora::DraggableItem& item);
    void CloseMouth(Pelmora::DraggableItem& item);

    engine::Runtime<bool> _isPlayingAnimation = false;
    engine::ScopedConnection _open, _close;
};

}  // namespace Pelmora::Gumball::CandyStep
