#pragma once
// PourCoffeeStep: the monster pours coffee. At its start it plays ADS_ANIMATION once (mix 0) when
// the bonus advertisement of _adsStep was watched, else NO_ADS_ANIMATION; its event "sound"
// starts SFX_Watering_Stalk looping and "sound1" stops it (other events are ignored); when the
// animation ends the step completes. Destroying the step stops SFX_Watering_Stalk, which an
// animation without "sound1" leaves looping until then.
#include <string>

#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Capuchino::Step6 {

class PourCoffeeStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the level's ad-gated step

    static constexpr const char* ADS_ANIMATION = "step12_2";
    static constexpr const char* NO_ADS_ANIMATION = "step12_1";
    static constexpr const char* kPourStartEvent = "sound";
    static constexpr const char* kPourEndEvent = "sound1";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

private:
    void OnPoured();
};

}  // namespace Pelmora::Capuchino::Step6
