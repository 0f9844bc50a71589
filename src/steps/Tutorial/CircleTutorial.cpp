/*
 * Keeps the ring's single endless turn in _rotationTween, so that each start or stop can kill it.
 */
#include "src/steps/Tutorial/CircleTutorial.h"

namespace Pelmora::Common::Tutorial {

void CircleTutorial::StartRotation() {
    _rotationTween->Kill();
    // FastBeyond360 keeps the full turn, which the shortest way round would reduce to no movement.
    _rotationTween = engine::Tween::Rotate(transform(), {0, 0, -360}, _duration, engine::RotateMode::FastBeyond360)
                         .SetRelative()
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Incremental);
}

void CircleTutorial::StopRotation() {
    _rotationTween->Kill();
    _rotationTween = engine::Tween{};
}

}  // namespace Pelmora::Common::Tutorial
