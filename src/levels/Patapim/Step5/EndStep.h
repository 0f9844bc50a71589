#pragma once
// EndStep: the last animation of the Patapim level, with or without the bonus: the leaves placed on
// the monster (_leafHolder) are switched off, then the ad-dependent animation plays.
#include "src/steps/Template/AnimationStepWithAds.h"

namespace Pelmora::Patapim::Step5 {

class EndStep : public AnimationStepWithAds {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _leafHolder;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::Patapim::Step5
