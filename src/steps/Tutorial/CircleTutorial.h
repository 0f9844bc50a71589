#pragma once
// CircleTutorial: a hint ring that turns clockwise, one turn every _duration seconds (Linear,
// endless), while its object is on. StartRotation replaces a running turn; StopRotation kills it.
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"

namespace Pelmora::Common::Tutorial {

class CircleTutorial : public engine::Component {
public:
    // ---- Set in the editor ----
    float _duration = 3;  // seconds per turn

    void StartRotation();
    void StopRotation();

protected:
    void OnEnable() override { StartRotation(); }
    void OnDisable() override { StopRotation(); }

private:
    engine::Runtime<engine::Tween> _rotationTween;
};

}  // namespace Pelmora::Common::Tutorial
