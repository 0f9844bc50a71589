/*
 * Moves a tray in or out with a single x tween and ties its object's active state to that move.
 */
#include "src/levels/Lolipop/Step5/EyeTray.h"

#include "platform/tween/tween.h"

namespace Pelmora::Lolipop::Step5 {

void BringTrayIn(engine::Transform& tray, std::function<void()> onArrive) {
    tray.gameObject().SetActive(true);
    // The tray's present x is read as the goal and From gives the start: a tray standing at x 2
    // runs from 10 to 2. It must therefore stand at its resting place when this is called.
    engine::Tween::MoveX(tray, tray.position().x, kTrayDuration)
        .From(kTrayInX)
        .OnComplete([onArrive = std::move(onArrive)] {
            if (onArrive) onArrive();
        });
}

void TakeTrayOut(engine::Transform& tray) {
    engine::Ref<engine::Transform> ref(&tray);
    engine::Tween::MoveX(tray, kTrayOutX, kTrayDuration).OnComplete([ref] {
        if (engine::Transform* t = ref.get()) t->gameObject().SetActive(false);
    });
}

}  // namespace Pelmora::Lolipop::Step5
