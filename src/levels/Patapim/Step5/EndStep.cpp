/*
 * Hides the optional leaf holder first, then leaves everything to the base.
 */
#include "src/levels/Patapim/Step5/EndStep.h"

namespace Pelmora::Patapim::Step5 {

void EndStep::PlayAnimation() {
    if (_leafHolder) _leafHolder->SetActive(false);
    AnimationStepWithAds::PlayAnimation();
}

}  // namespace Pelmora::Patapim::Step5
