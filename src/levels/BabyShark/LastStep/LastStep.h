#pragma once
// LastStep: the level's final step. At its start the monster loops FINAL_ADS_ANIMATION (mix 0)
// when the bonus advertisement of _adsStep was watched, else FINAL_NO_ADS_ANIMATION, and the final
// sound named by _soundName plays once (a name that is no sound plays nothing). FinalDelay()
// seconds of game time later the final sound stops and the step (and with it the level)
// completes; destroying the step before that stops the sound.
//
// A level that ends the same way with another time, or with more to do as it ends, overrides
// FinalDelay() and BeforeComplete().
#include <optional>
#include <string>

#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::BabyShark::LastStep {

class LastStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the level's ad-gated step
    std::string FINAL_ADS_ANIMATION = "final";
    std::string FINAL_NO_ADS_ANIMATION = "final";
    std::string _soundName;  // an ESound name

    static constexpr float kFinalDelay = 5;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    // The sound _soundName named at the start (none before, or when it names no sound).
    std::optional<ESound> FinalSound() const { return *_finalSound; }

protected:
    virtual float FinalDelay() const { return kFinalDelay; }
    // Runs when the delay is over, after the final sound has stopped and before the completion.
    virtual void BeforeComplete() {}
    void OnDestroy() override;

private:
    void StopFinalSound();

    engine::Runtime<std::optional<ESound>> _finalSound;
};

}  // namespace Pelmora::BabyShark::LastStep
