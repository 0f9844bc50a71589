/*
 * Turns requests by kind or by template into calls on one spawn pool. The overloads by kind look
 * up a template and hand it to the overloads by template, which check it with CanSpawn, spawn, and
 * pass the copy through Spawned. A failure at any of these stages comes out as null, so callers
 * must test the result.
 */
#include "src/shell/Pool/PoolManager.h"

#include "platform/engine/log.h"
#include "src/framework/Helper/EnumHelper.h"

engine::Transform* PoolManager::Template(PoolType poolType) const {
    // Uses the same text as PoolAsset::GetPoolElement, so a missing asset and a missing row look
    // alike in the log.
    if (!_poolAsset) {
        engine::Debug::LogError("PoolAsset: no template for the pool type " + Framework::EnumHelper::ToString(poolType));
        return nullptr;
    }
    return _poolAsset->GetPoolElement(poolType);
}

// The template is checked before the pool, so when both are missing only the template is reported.
// A non-null template must also still be alive.
bool PoolManager::CanSpawn(engine::Transform* templateObject) const {
    if (!templateObject || !templateObject->IsAlive()) {
        engine::Debug::LogError("PoolManager: nothing can be spawned, the template is missing");
        return false;
    }
    if (!_pool) {
        engine::Debug::LogError("PoolManager: no pool is set");
        return false;
    }
    return true;
}

// Sets the pool on each spawn, so a reused copy has it as well. Null and copies without a
// PoolElement pass through unchanged.
engine::Transform* PoolManager::Spawned(engine::Transform* copy) {
    if (copy)
        if (auto* element = copy->GetComponent<PoolElement>()) element->_pool = _pool;
    return copy;
}

engine::Transform* PoolManager::SpawnObject(engine::Transform* templateObject) {
    if (!CanSpawn(templateObject)) return nullptr;
    return Spawned(_pool->Spawn(*templateObject));
}

engine::Transform* PoolManager::SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                            engine::Quaternion rotation) {
    if (!CanSpawn(templateObject)) return nullptr;
    return Spawned(_pool->Spawn(*templateObject, position, rotation));
}

engine::Transform* PoolManager::SpawnObject(engine::Transform* templateObject, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Transform* parent) {
    if (!CanSpawn(templateObject)) return nullptr;
    return Spawned(_pool->Spawn(*templateObject, position, rotation, parent));
}

engine::Transform* PoolManager::SpawnObject(PoolType poolType) { return SpawnObject(Template(poolType)); }

engine::Transform* PoolManager::SpawnObject(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                            engine::Transform* parent) {
    // Goes to the overload with a parent even when parent is null.
    return SpawnObject(Template(poolType), position, rotation, parent);
}

PoolElement* PoolManager::SpawnAsPoolElement(PoolType poolType) {
    engine::Transform* copy = SpawnObject(poolType);
    // Null has two meanings: nothing was spawned, or the copy carries no PoolElement. In the
    // second case the copy is still spawned.
    return copy ? copy->GetComponent<PoolElement>() : nullptr;
}

PoolElement* PoolManager::SpawnAsPoolElement(PoolType poolType, engine::Vector3 position, engine::Quaternion rotation,
                                             engine::Transform* parent) {
    engine::Transform* copy = SpawnObject(poolType, position, rotation, parent);
    return copy ? copy->GetComponent<PoolElement>() : nullptr;
}

void PoolManager::DespawnAll() {
    if (_pool) _pool->DespawnAll();
}

void PoolManager::DespawnObject(engine::Transform* clone) {
    if (!clone || !clone->IsAlive()) return;
    // Only copies the pool reports as spawned are despawned; one that was already returned falls
    // through to the plain deactivation below.
    if (_pool && _pool->IsSpawned(*clone)) {
        _pool->Despawn(*clone);
        // Takes the copy out of any parent chosen at spawn.
        clone->SetParent(&_pool->transform(), true);
        return;
    }
    clone->gameObject().SetActive(false);
}
