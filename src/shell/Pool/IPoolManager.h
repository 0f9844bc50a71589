#pragma once
// IPoolManager: the pooling service. It spawns copies of templates by pool type (looked up in the
// pool configuration) or by template, hands copies that carry a PoolElement a reference to their
// pool, and despawns one copy or all. Positions and rotations are in world space.
#include "platform/engine/object.h"
#include "src/framework/Service/IService.h"
#include "src/shell/Pool/PoolElement.h"
#include "src/shell/Pool/PoolType.h"

class IPoolManager : public ServiceInterface<IPoolManager> {
public:
    virtual engine::Transform* SpawnObject(PoolType poolType) = 0;
    virtual engine::Transform* SpawnObject(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                           engine::Transform* parent = nullptr) = 0;
    virtual PoolElement* SpawnAsPoolElement(PoolType poolType) = 0;
    virtual PoolElement* SpawnAsPoolElement(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                            engine::Transform* parent = nullptr) = 0;
    virtual engine::Transform* SpawnObject(engine::Transform* templateObject) = 0;
    virtual engine::Transform* SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                           engine::Quaternion rotation) = 0;
    virtual engine::Transform* SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) = 0;
    virtual void DespawnAll() = 0;
    virtual void DespawnObject(engine::Transform* clone) = 0;
};
