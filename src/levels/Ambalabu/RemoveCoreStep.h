#pragma once
// RemoveCoreStep: a drag-then-animate step whose tool becomes usable only after an intro: the bar
// tap shakes the monster for kShakeDuration while _introAnim plays.
//   StartStep   the base start alone (activation, the bar or its intro, the bar's taps); the step
//               does not listen to the tool yet. It starts from a bar tap, so it keeps the bar on.
//   bar tap     the intro's timed cues (_introSoundDatas, _introVibrateDatas); the monster shakes
//               (position shake: kShakeDuration, strength kShakeStrength, vibrato 10, randomness
//               90, no snapping, fading out, Linear); _introAnim plays once, its events matched
//               against the intro cue lists.
//   intro ends  the step listens to the tool; the monster loops kIntroIdleAnimation; without the
//               bar the tool comes on and the hints show; then the template's bar tap: the tool
//               comes on and slides in. From here it is the plain drag-then-animate step.
#include <string>
#include <vector>

#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Ambalabu::Step5 {

class RemoveCoreStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    std::string _introAnim;
    std::vector<Pelmora::PlaySoundData> _introSoundDatas;
    std::vector<Pelmora::PlayVibrationData> _introVibrateDatas;

    static constexpr const char* kIntroIdleAnimation = "idle7";
    static constexpr float kShakeDuration = 6;
    static constexpr float kShakeStrength = 0.3f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void OnIntroEvent(const std::string& eventName);
    void OnIntroComplete();
};

}  // namespace Pelmora::Ambalabu::Step5
