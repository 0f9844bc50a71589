#pragma once
// RemoveEyeDirtStep: a drag-then-animate step whose leftover dirt (_goLeftoverDirt) is hidden
// until the step starts, shows while it runs and vanishes as its animation starts.
#include "platform/engine/object.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Ambalabu::Step2 {

class RemoveEyeDirtStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goLeftoverDirt;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::Ambalabu::Step2
