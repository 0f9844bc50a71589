#pragma once
// AnimationPreStep: starts animations on several skeletons at once, then completes after
// _delayComplete seconds of game time. Each row sets its animation on track 0 of its skeleton (with
// its loop flag); with an alert effect, the row's events go to the effect's event cues and the
// effect's timed cues are scheduled once per row started. A row without a skeleton or without an
// animation name is skipped; without an alert effect no cue plays.
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/AlertEffect.h"

namespace Pelmora::Common {

class AnimationPreStep : public StepController {
public:
    struct AnimationData {
        std::string AnimationName;
        bool IsLoop = false;
        engine::Ref<spine::SkeletonAnimation> Skeleton;  // the skeleton to animate
    };

    // ---- Set in the editor ----
    float _delayComplete = 1;
    std::vector<AnimationData> _animationDatas;
    engine::Ref<AlertEffect> _alertEffect;  // optional

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
};

}  // namespace Pelmora::Common
