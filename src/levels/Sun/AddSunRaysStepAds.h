#pragma once
// AddSunRaysStepAds: four more sun rays as a bonus, played only when the player watched the
// advertisement of _adsStep. It starts without a bar tap: watched, the base start and the rise at
// once; declined (or no _adsStep), it completes at once without moving the monster. The rays are
// those of AddSunRaysStep, with the bonus animations ("Step_10_5" to "Step_10_8", the waiting
// loops "Step_10_5_2" to "Step_10_7_2", and "Step_10_idle" once the last is attached).
#include "src/levels/Sun/AddSunRaysStep.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::SunLevel {

class AddSunRaysStepAds : public AddSunRaysStep {
public:
    static constexpr RayAnimations kBonusAnimations{{"Step_10_5", "Step_10_6", "Step_10_7", "Step_10_8"},
                                                    {"Step_10_5_2", "Step_10_6_2", "Step_10_7_2"},
                                                    "Step_10_idle"};

    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    // The bonus starts by itself; a bar tap does nothing here.
    void HandleItemBarClicked() override {}
    const RayAnimations& Animations() const override { return kBonusAnimations; }
};

}  // namespace Pelmora::SunLevel
