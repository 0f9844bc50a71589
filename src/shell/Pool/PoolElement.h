#pragma once
// PoolElement: put on a template whose copies return themselves to the pool that spawned them.
// DespawnSelf despawns the copy through its pool (when that pool reports it as spawned by it;
// otherwise nothing), or destroys it when it has no pool; an error on the way is logged as
// "[Exception]<message>". With a delay above 0 the despawn comes that many seconds of real time
// later (the time scale does not stretch it) and not at all once the copy is gone.
#include "platform/engine/object.h"
#include "platform/pool/spawn_pool.h"

class PoolElement : public engine::Component {
public:
    engine::Ref<pool::SpawnPool> _pool;

    // Hooks, empty by default.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    // World position, world rotation, local scale, world Euler angles.
    virtual void SetPosition(engine::Vector3 position);
    virtual void SetRotation(engine::Quaternion rotation);
    virtual void SetScale(engine::Vector3 scale);
    virtual void SetEulerAngles(engine::Vector3 eulerAngles);

    void AssignSelf(pool::SpawnPool* pool) { _pool = pool; }
    void DespawnSelf();
    void DespawnSelf(float delay);
};
