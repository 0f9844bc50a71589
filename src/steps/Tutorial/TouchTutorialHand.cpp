/*
 * Swings the hand with one tween per axis around a remembered resting position. PlayAnimation and
 * OnDisable both go through Stop, and _swinging tells Stop whether _place holds a position to
 * restore.
 */
#include "src/steps/Tutorial/TouchTutorialHand.h"

namespace Pelmora {

void TouchTutorialHand::OnEnable() { PlayAnimation(); }

void TouchTutorialHand::OnDisable() { Stop(); }

void TouchTutorialHand::PlayAnimation() {
    // Must come before _place is read, because it puts a swinging hand back first.
    Stop();
    engine::Transform* hand = _tfHand.get();
    if (!hand) return;
    _place = hand->localPosition();
    _swinging = true;
    // The start is a local coordinate, not an offset: a hand placed at x 2 swings between 0.5 and
    // 2.
    _tweenMove = engine::Tween::LocalMoveX(*hand, _place->x, kSwingDuration)
                     .From(kFromX)
                     .SetEase(engine::Ease::OutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    _tweenMoveY = engine::Tween::LocalMoveY(*hand, _place->y, kSwingDuration)
                      .From(kFromY)
                      .SetEase(engine::Ease::OutSine)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

void TouchTutorialHand::Stop() {
    _tweenMove->Kill();
    _tweenMoveY->Kill();
    _tweenMove = engine::Tween{};
    _tweenMoveY = engine::Tween{};
    // Killed mid-swing, the hand would take a point of its swing as its place next time.
    if (*_swinging)
        if (engine::Transform* hand = _tfHand.get()) hand->set_localPosition(*_place);
    _swinging = false;
}

}  // namespace Pelmora
