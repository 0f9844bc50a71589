#pragma once
// FinalStep: the monster's final dance: _animationName loops on track 0 and _soundName (an ESound
// name, any case) plays once; _timeFinish seconds of game time later that sound stops and the step
// completes. Destroying the step stops the sound. A name that is no sound plays and stops nothing.
#include <string>

#include "src/steps/Bases/StepController.h"

namespace Pelmora::BlackTungTung {

class FinalStep : public StepController {
public:
    // ---- Set in the editor ----
    float _timeFinish = 0;
    std::string _animationName;
    std::string _soundName;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void OnDestroy() override;

private:
    void StopSound() const;
};

}  // namespace Pelmora::BlackTungTung
