#pragma once
// CleanHeadStep: the head's scratching step, behind an earlier offer (_adsStep). Watched: the head
// is scrubbed as the body is (the tool's trigger hides the shown blobs of _headFoams, the monster
// idles in "idle6", the layers come on; they stay as they are when it completes). Declined: the
// head's blobs slide down and fade, and the step completes at once, without scrubbing and without
// bringing up the bar, so no live button is left there for the next step.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/levels/Doll2/TriggerChecker.h"
#include "src/levels/Tom/Items/Foam.h"
#include "src/steps/Scratch/ScratchingStep.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Doll2 {

class CleanHeadStep : public Pelmora::ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<TriggerChecker> _checker;
    std::vector<engine::Ref<Pelmora::TomLevel::Foam>> _headFoams;
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the earlier offer

    static constexpr const char* kIdleAnimation = "idle6";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void CompleteStep() override;

private:
    void OnTriggerEnterChecker(engine::Collider2D& col);

    engine::ScopedConnection _checked;
};

}  // namespace Pelmora::Doll2
