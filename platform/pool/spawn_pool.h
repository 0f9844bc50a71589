#pragma once
// The object-pool package: a pool component that spawns copies of templates and keeps despawned
// copies for reuse, so that a game spawns and despawns instead of creating and destroying.
//
// Rules:
//   - Spawn(template, ...) reuses a despawned copy of that template when there is one (the oldest
//     despawned first), otherwise instantiates a new copy; either way the copy is placed at the
//     given world position and rotation (the template's own placement when none is given), put
//     under the given parent (under the pool's own transform when none is given), activated, and
//     counts as spawned by this pool until it is despawned.
//   - Despawn(copy) deactivates a copy this pool spawned and keeps it for reuse; its parent is not
//     changed. A copy this pool did not spawn (or has already despawned) is left alone and false is
//     returned.
//   - DespawnAll() despawns every spawned copy, in spawn order.
//   - IsSpawned(copy) tells whether this pool spawned the copy and has not despawned it.
//   - A copy destroyed by someone else is forgotten; a destroyed template spawns nothing.
// Copying the component (instantiating its object) gives an empty pool.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"

namespace pool {

class SpawnPool : public engine::Component {
public:
    engine::Transform* Spawn(engine::Transform& templateRoot);
    engine::Transform* Spawn(engine::Transform& templateRoot, engine::Vector3 position, engine::Quaternion rotation);
    engine::Transform* Spawn(engine::Transform& templateRoot, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent);
    bool Despawn(engine::Transform& copy);
    void DespawnAll();
    bool IsSpawned(const engine::Transform& copy) const;

    int SpawnedCount() const;
    int DespawnedCount() const;

private:
    struct Entry {
        engine::Ref<engine::Transform> templateRoot;
        engine::Ref<engine::Transform> copy;
    };
    engine::Transform* SpawnAt(engine::Transform& templateRoot, const engine::Vector3* position,
                               const engine::Quaternion* rotation, engine::Transform* parent);
    void Forget();
    engine::Runtime<std::vector<Entry>> spawned_;
    engine::Runtime<std::vector<Entry>> despawned_;
};

}  // namespace pool
