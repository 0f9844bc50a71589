#pragma once
// EatHamburgerStep: a bonus behind a rewarded advertisement (the ad panel and the answer are
// AdsStep's). Watched: the monster eats a hamburger, "step_10_2" once (mix 0.1 s, events to
// HandlePlaySound), then "idle_8" looped and the step completes. Declined: SFX_Click, a 100 ms
// vibration and the step completes. Destroying the step stops every sound its cue list names.
#include <string>
#include <vector>

#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::TomLevel {

class EatHamburgerStep : public Pelmora::AdsStep {
public:
    // ---- Set in the editor ----
    std::vector<PlaySoundData> _soundDatas;

    static constexpr const char* kEatAnimation = "step_10_2";
    static constexpr const char* kIdleAnimation = "idle_8";
    static constexpr float kMixDuration = 0.1f;

    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    // The first sound cue of that event name plays; no vibration.
    virtual void HandlePlaySound(const std::string& eventName);
    void OnDestroy() override;
};

}  // namespace Pelmora::TomLevel
