#pragma once
// Eye: one of Karkerkur's eyes, which grows to full size under the tool. Detection(true) plays
// SFX_Stretch looping and starts the eye's visual (_eyeTransform, left smaller in the editor)
// growing to (1, 1, 1) over 3 s, or resumes a growth that was paused (the first call's completion
// stays the one that runs); Detection(false) stops SFX_Stretch and pauses the growth. When the eye
// is full: "Complete" is logged, the completion runs, SFX_Stretch stops, SFX_Pick plays and the
// device vibrates (100 ms). An eye already full grows again from full, and calls back again 3 s
// later. Switching the eye off stops SFX_Stretch.
#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"

namespace Pelmora::Karkerkur {

class Eye : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _eyeTransform;

    void Detection(bool isDetecting, std::function<void()> completeAction = nullptr);

    static constexpr float kGrowDuration = 3.0f;

protected:
    void OnDisable() override;

private:
    engine::Runtime<engine::Tween> _scaleTween;
};

}  // namespace Pelmora::Karkerkur
