#pragma once
// AxeStep: the axe on the branches, a drag-then-animate group step led by a hammer: tapping the
// axe's button first plays "hammer1", and each branch to chop is marked in turn by a circle
// indicator.
//
//   bar tap     kHammerAnimation ("hammer1") once on track 0 (mix 0), then kIdleAnimation ("idle2")
//               loops. kAxeDelay (0.6 s) after the tap the template's bar tap runs (the axe comes
//               in) and indicator 0 shows; the axe cannot be dragged before.
//   animation   the template's, with the indicator of the branch about to be chopped (index
//               _currentAnimationCount) hidden before the branch's animation starts.
//   its end     the template's; while branches are left, the indicator at the new count shows.
// _circleIndicators holds one indicator per target of the case, in the order of play.
#include <vector>

#include "src/steps/Template/DragThenAnimateGroupStep.h"

namespace Pelmora::Patapim::Step1 {

class AxeStep : public DragThenAnimateGroupStep {
public:
    static constexpr const char* kHammerAnimation = "hammer1";
    static constexpr const char* kIdleAnimation = "idle2";
    static constexpr float kAxeDelay = 0.6f;

    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::GameObject>> _circleIndicators;

    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void PlayAnimation() override;

private:
    void OnHammerComplete();
    void OnBranchChopped();
    void ShowIndicator(int index, bool show);
};

}  // namespace Pelmora::Patapim::Step1
