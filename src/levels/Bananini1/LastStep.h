#pragma once
// LastStep: the level's final step. The monster loops "final" (FINAL_ANIMATION, no mix) with the
// final sound (_soundName, when it is an ESound name) for 7.2 s of game time; then the sound stops
// and the step, and with it the level, completes. Destroying the step stops the sound too.
#include <optional>
#include <string>

#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::Bananini1 {

class LastStep : public StepController {
public:
    static constexpr const char* kFinalAnimation = "final";

    // ---- Set in the editor ----
    std::string FINAL_ANIMATION = kFinalAnimation;
    std::string _soundName;  // an ESound name; empty or another text: no sound

    static constexpr float kDuration = 7.2f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void OnDestroy() override;

private:
    void LoopFinal();
    void StopFinalSound();

    engine::Runtime<std::optional<ESound>> _finalSound;  // the sound started, or none
};

}  // namespace Pelmora::Bananini1
