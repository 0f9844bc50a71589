/*
 * Plays one pump stroke; stopping the old tweens and resetting the head first lets a push
 * interrupt another.
 */
#include "src/levels/YellowTungTung/SoapBottle.h"

#include "platform/tween/tween.h"

namespace Pelmora::YellowTungTung {

void SoapBottle::DoPush() {
    engine::Transform* head = _soapHead.get();
    if (!head) return;
    engine::Tween::Kill(*head);
    head->set_localPosition(kPumpRest);
    // Local Y goes 3 to 2.6 to 3, 0.2 seconds in all.
    engine::Tween::Sequence()
        .Append(engine::Tween::LocalMoveY(*head, kPumpPressedY, kPushHalf).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tween::LocalMoveY(*head, kPumpRest.y, kPushHalf).SetEase(engine::Ease::OutQuad));
}

}  // namespace Pelmora::YellowTungTung
