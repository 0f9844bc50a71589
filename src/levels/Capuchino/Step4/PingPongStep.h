#pragma once
// PingPongStep: a drag-then-animate step with an optional bat (_goBat) that comes in with the tool
// and hides when the monster's animation starts.
//   Init      the bat is put kBatSlide units to the right of its place at once.
//   StartStep the template's start; the bat goes off.
//   bar tap   the tool comes in (the template's); the bat switches on and slides kBatSlide units to
//             the left in kBatSlideDuration (the default ease).
//   animation the template's; the bat goes off.
// Without a bat the step is the template.
#include "platform/engine/object.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Capuchino::Step4 {

class PingPongStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goBat;  // may be absent

    static constexpr float kBatSlide = 10;
    static constexpr float kBatSlideDuration = 0.5f;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;

protected:
    void HandleItemBarClicked() override;
    void PlayAnimation() override;
};

}  // namespace Pelmora::Capuchino::Step4
