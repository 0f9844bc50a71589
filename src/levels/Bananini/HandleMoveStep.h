#pragma once
// HandleMoveStep: a step that only slides its own object into view (_isMoveIn: switched on, in
// from the right by 10) or out of it (to the right by 10), and completes when the slide ends,
// 0.5 s after it starts. The slides are the slide-in mover's (PreMoveInStep.h).
#include <functional>

#include "src/shell/Define/EDirection.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::Bananini {

class HandleMoveStep : public StepController {
public:
    // ---- Set in the editor ----
    bool _isMoveIn = true;

    static constexpr float kSlideDistance = 10.0f;

    void StartStep() override;
    void PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete = nullptr);
    virtual void PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete = nullptr);
};

}  // namespace Pelmora::Bananini
