/*
 * Lets a pooled copy place itself and end its own use. The delayed despawn only schedules the
 * immediate one, which holds the choice between pool and destruction.
 */
#include "src/shell/Pool/PoolElement.h"

#include <exception>

#include "platform/tween/tween.h"
#include "src/framework/Helper/FrameWorkUtility.h"

void PoolElement::SetPosition(engine::Vector3 position) { transform().set_position(position); }

void PoolElement::SetRotation(engine::Quaternion rotation) { transform().set_rotation(rotation); }

void PoolElement::SetScale(engine::Vector3 scale) { transform().set_localScale(scale); }

void PoolElement::SetEulerAngles(engine::Vector3 eulerAngles) { transform().set_eulerAngles(eulerAngles); }

void PoolElement::DespawnSelf() {
    try {
        if (_pool) {
            // This test makes a repeated call harmless to the pool: a copy already returned is no
            // longer reported as spawned.
            if (_pool->IsSpawned(transform())) _pool->Despawn(transform());
        } else {
            engine::Destroy(&gameObject());
        }
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void PoolElement::DespawnSelf(float delay) {
    // Written as a negation so that NaN, like 0 and negative delays, despawns at once.
    if (!(delay > 0)) {
        DespawnSelf();
        return;
    }
    engine::Ref<PoolElement> self(this);
    engine::Tween::DelayedCall(delay, [self] {
        if (self) self->DespawnSelf();
    }, true).SetTarget(&gameObject());
}
