#pragma once
// LastStep: BabyShark's final step ("final" by the answer, looping, mix 0; _soundName played once)
// that ends kFinalDelay seconds after it starts: the final sound stops, the extra eye (_goAdsEye)
// moves to the render layer kEyeLayer, and the step (and the level) completes.
#include "platform/engine/object.h"
#include "src/levels/BabyShark/LastStep/LastStep.h"

namespace Pelmora::Ambalabu {

class LastStep : public Pelmora::BabyShark::LastStep::LastStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goAdsEye;

    static constexpr float kFinalDelay = 9.36f;
    static constexpr const char* kEyeLayer = "Monster";

protected:
    float FinalDelay() const override { return kFinalDelay; }
    void BeforeComplete() override;
};

}  // namespace Pelmora::Ambalabu
