#pragma once
// PoolManager: the pooling service, a component of the boot scene over the object-pool package's
// pool (_pool) and the pool configuration (_poolAsset). No operation of the game calls it.
//
//   - Spawning a missing template logs "PoolManager: nothing can be spawned, the template is
//     missing" and gives nothing; spawning by a type without a row logs the configuration's error
//     as well. Without a pool: "PoolManager: no pool is set" and nothing.
//   - A copy that carries a PoolElement gets this service's pool as its own.
//   - DespawnObject of a copy the pool spawned despawns it and puts it back under the pool's
//     transform, keeping its world position; any other object that still exists is deactivated
//     and keeps its parent.
#include <memory>

#include "platform/engine/object.h"
#include "platform/pool/spawn_pool.h"
#include "src/shell/Pool/IPoolManager.h"

class PoolManager : public engine::Component, public IPoolManager {
public:
    // Set in the editor.
    std::shared_ptr<PoolAsset> _poolAsset;
    engine::Ref<pool::SpawnPool> _pool;

    void Init() override {}

    engine::Transform* SpawnObject(PoolType poolType) override;
    engine::Transform* SpawnObject(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                   engine::Transform* parent = nullptr) override;
    PoolElement* SpawnAsPoolElement(PoolType poolType) override;
    PoolElement* SpawnAsPoolElement(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent = nullptr) override;
    engine::Transform* SpawnObject(engine::Transform* templateObject) override;
    engine::Transform* SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                   engine::Quaternion rotation) override;
    engine::Transform* SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                   engine::Quaternion rotation, engine::Transform* parent) override;
    void DespawnAll() override;
    void DespawnObject(engine::Transform* clone) override;

private:
    engine::Transform* Template(PoolType poolType) const;
    engine::Transform* Spawned(engine::Transform* copy);
    bool CanSpawn(engine::Transform* templateObject) const;
};
