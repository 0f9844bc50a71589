#pragma once
// TouchTutorialHand: a hint hand that taps. While its object is on, the hand graphic (_tfHand)
// swings in two endless yoyo loops, 0.6 s each way (OutSine): its local x from 0.5 back to its
// place and its local y from -0.5 back to its place, so a hand placed at local (0, 0) taps
// diagonally. Switched off, both loops stop and the hand is put back at its place, so switching it
// on again starts from the beginning with no second copy running.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"

namespace Pelmora {

class TouchTutorialHand : public engine::Component {
public:
    static constexpr float kSwingDuration = 0.6f;
    static constexpr float kFromX = 0.5f;
    static constexpr float kFromY = -0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _tfHand;

    void PlayAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();

    engine::Runtime<engine::Tween> _tweenMove;   // the swing in x
    engine::Runtime<engine::Tween> _tweenMoveY;  // the swing in y
    engine::Runtime<engine::Vector3> _place;     // the hand's local position before it swung
    engine::Runtime<bool> _swinging = false;
};

}  // namespace Pelmora
