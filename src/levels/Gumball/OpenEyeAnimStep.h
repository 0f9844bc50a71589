#pragma once
// OpenEyeAnimStep: the monster opens its eyes. At its start (after the step-base start) it plays
// kOpenAnimation once on track 0 with kOpenIdleAnimation queued behind it, looping; when
// kOpenAnimation ends the fur (_goCatFur) shows and the step completes, while the monster goes on
// into kOpenIdleAnimation: the next step must set no animation at once (levels.md rule 6).
#include "platform/engine/object.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::Gumball {

class OpenEyeAnimStep : public Pelmora::StepController {
public:
    static constexpr const char* kOpenAnimation = "step_8_1";
    static constexpr const char* kOpenIdleAnimation = "step_8_2";

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goCatFur;  // the fur shown at the end; starts off

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

private:
    void HandleOpened();
};

}  // namespace Pelmora::Gumball
