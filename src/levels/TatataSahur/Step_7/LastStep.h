#pragma once
// LastStep: the level's final step. At its start the confetti plays with SFX_Confetti, the final
// sound loops and the monster loops FinalAnimation() (mix 0): FINAL_ADS_ANIMATION when the bonus
// advertisement of _adsStep was watched, else FINAL_NO_ADS_ANIMATION. FinalDuration() seconds of
// game time later the final sound stops and the step (and with it the level) completes; the final
// animation keeps looping. Destroying the step stops the final sound.
//
// Other levels end the same way with their own sound, animations and time: they override
// FinalSound(), FinalAnimation() and FinalDuration().
#include <string>

#include "platform/ui/ui_particle.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::TatataSahur::Step7 {

class LastStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::UIParticle> _confetti;
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the level's ad-gated step

    static constexpr const char* FINAL_ADS_ANIMATION = "final_2";
    static constexpr const char* FINAL_NO_ADS_ANIMATION = "final_1";
    static constexpr float kFinalDuration = 5;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    virtual ESound FinalSound() const { return ESound::SFX_Tatata_Final; }
    virtual std::string FinalAnimation(bool watched) const {
        return watched ? FINAL_ADS_ANIMATION : FINAL_NO_ADS_ANIMATION;
    }
    virtual float FinalDuration() const { return kFinalDuration; }
    void OnDestroy() override;
};

}  // namespace Pelmora::TatataSahur::Step7
