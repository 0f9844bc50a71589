#pragma once
// DanceStep: Capuchino's final step, TatataSahur's final step with Capuchino's own: SFX_Capuchino
// loops, the monster loops FINAL_ADS_ANIMATION (the bonus was watched) or FINAL_NO_ADS_ANIMATION,
// and the step (and the level) completes kFinalDuration seconds after it starts, stopping the
// sound; confetti and SFX_Confetti at the start, the sound stopped if the step is destroyed first.
#include <string>

#include "src/levels/TatataSahur/Step_7/LastStep.h"

namespace Pelmora::Capuchino::Step7 {

class DanceStep : public Pelmora::TatataSahur::Step7::LastStep {
public:
    static constexpr const char* FINAL_ADS_ANIMATION = "final2";
    static constexpr const char* FINAL_NO_ADS_ANIMATION = "final1";
    static constexpr float kFinalDuration = 9.5f;

protected:
    ESound FinalSound() const override { return ESound::SFX_Capuchino; }
    std::string FinalAnimation(bool watched) const override {
        return watched ? FINAL_ADS_ANIMATION : FINAL_NO_ADS_ANIMATION;
    }
    float FinalDuration() const override { return kFinalDuration; }
};

}  // namespace Pelmora::Capuchino::Step7
