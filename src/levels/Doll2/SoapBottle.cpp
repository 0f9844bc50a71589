/*
 * Presses a nozzle with two chained tweens; a new press kills the running one and starts down from
 * wherever the nozzle stands.
 */
#include "src/levels/Doll2/SoapBottle.h"

#include "platform/tween/tween.h"

namespace Pelmora::Doll2 {

void SoapBottle::OnUse() {
    engine::Transform* nozzle = _sprayNozzle.get();
    if (!nozzle) return;
    engine::Tween::Kill(*nozzle);
    engine::Ref<engine::Transform> ref(nozzle);
    engine::Tween::LocalMoveY(*nozzle, kPressedY, kPressDuration).OnComplete([ref] {
        if (engine::Transform* n = ref.get()) engine::Tween::LocalMoveY(*n, kRestY, kPressDuration);
    });
}

}  // namespace Pelmora::Doll2
