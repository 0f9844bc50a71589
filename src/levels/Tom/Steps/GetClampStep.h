#pragma once
// GetLampStep (the claw brings the lamp in; no input): when it starts, the timed cues of its lists
// are scheduled (the cue rule), SFX_Claw_Move plays, and the claw's object comes on with "lamp"
// once on the claw's skeleton; when that ends, "lamp_idle" once on it and the step completes.
// Destroying the step stops every sound its sound list names. Without a claw it logs
//   "<step object>: no claw to bring the lamp in"
// and completes, so that the level goes on.
#include <vector>

#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::TomLevel {

class GetLampStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<spine::SkeletonAnimation> _clampAnimation;  // the claw
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;

    static constexpr const char* kLampAnimation = "lamp";
    static constexpr const char* kLampIdleAnimation = "lamp_idle";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void OnDestroy() override;
};

}  // namespace Pelmora::TomLevel
