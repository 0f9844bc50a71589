#pragma once
// Bump: the bump on Thanos's head, which shrinks away under the cold spray. Detection(true) starts
// its visual (_eyeTransform) shrinking to nothing over 3 s, or resumes a shrink that was paused
// (the first call's completion stays the one that runs); Detection(false) pauses it. When it is
// gone: "Complete" is logged, the completion runs and the device vibrates (100 ms). A bump already
// gone shrinks again from nothing, and calls back again 3 s later.
#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"

namespace Pelmora::Thanos {

class Bump : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _eyeTransform;  // the bump's visual

    void Detection(bool isDetecting, std::function<void()> completeAction = nullptr);

    static constexpr float kShrinkDuration = 3.0f;

private:
    engine::Runtime<engine::Tween> _scaleTween;
};

}  // namespace Pelmora::Thanos
