#pragma once
// StepAfterMaze: BabyShark's step after the maze (SFX_Claw_Move, "step12" by the answer, once, mix
// 0; its end completes the step) with this level's events:
//   "sound"   SFX_Pick and a 100 ms vibration
//   "sound1"  SFX_Claw_Move
//   "sound2"  SFX_Bounce and a kBounceVibrationMs vibration
// Other events do nothing.
#include <string>

#include "src/levels/BabyShark/StepAfterMaze.h"

namespace Pelmora::Ambalabu {

class StepAfterMaze : public Pelmora::BabyShark::StepAfterMaze {
public:
    static constexpr int kBounceVibrationMs = 150;

protected:
    void HandleSpineEvent(const std::string& eventName) override;
};

}  // namespace Pelmora::Ambalabu
