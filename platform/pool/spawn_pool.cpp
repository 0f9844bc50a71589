/*
 * Reuses copies of template objects instead of creating new ones each time. Each copy sits in one
 * of two lists, spawned or despawned, together with its template; Spawn moves a matching entry to
 * the first list or instantiates a new copy, and Despawn moves it back and deactivates it.
 * Spawning and despawning first drop entries whose copy has been destroyed, so the searches meet
 * live copies.
 */
#include "platform/pool/spawn_pool.h"

#include <algorithm>

namespace pool {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void SpawnPool::Forget() {
    auto dead = [](const Entry& e) { return !e.copy; };
    std::erase_if(*spawned_, dead);
    std::erase_if(*despawned_, dead);
}

Transform* SpawnPool::Spawn(Transform& templateRoot) { return SpawnAt(templateRoot, nullptr, nullptr, nullptr); }

Transform* SpawnPool::Spawn(Transform& templateRoot, Vector3 position, Quaternion rotation) {
    return SpawnAt(templateRoot, &position, &rotation, nullptr);
}

Transform* SpawnPool::Spawn(Transform& templateRoot, Vector3 position, Quaternion rotation, Transform* parent) {
    return SpawnAt(templateRoot, &position, &rotation, parent);
}

Transform* SpawnPool::SpawnAt(Transform& templateRoot, const Vector3* position, const Quaternion* rotation,
                              Transform* parent) {
    if (!templateRoot.IsAlive()) return nullptr;
    Forget();
    Transform* under = parent ? parent : &transform();
    const Vector3 pos = position ? *position : templateRoot.position();
    const Quaternion rot = rotation ? *rotation : templateRoot.rotation();

    Transform* copy = nullptr;
    // Takes the earliest despawned copy of this very template; copies of other templates are
    // passed over.
    auto reuse = std::find_if(despawned_->begin(), despawned_->end(),
                              [&](const Entry& e) { return e.templateRoot.get() == &templateRoot; });
    if (reuse != despawned_->end()) {
        copy = reuse->copy.get();
        despawned_->erase(reuse);
        copy->SetParent(under, false);
        // Set after the parent, so that the pose holds under the new one.
        copy->set_position(pos);
        copy->set_rotation(rot);
    } else {
        engine::GameObject* made = engine::Instantiate(templateRoot.gameObject(), pos, rot, under);
        if (!made) return nullptr;
        copy = &made->transform();
    }
    spawned_->push_back(Entry{engine::Ref<Transform>(templateRoot), engine::Ref<Transform>(copy)});
    // Activation comes last, when the copy is already placed and listed as spawned.
    copy->gameObject().SetActive(true);
    return copy;
}

bool SpawnPool::Despawn(Transform& copy) {
    Forget();
    auto it = std::find_if(spawned_->begin(), spawned_->end(), [&](const Entry& e) { return e.copy.get() == &copy; });
    // False for a transform this pool did not spawn, and for a second despawn of the same copy.
    if (it == spawned_->end()) return false;
    // Copied out, because erasing invalidates the iterator.
    Entry entry = *it;
    spawned_->erase(it);
    despawned_->push_back(entry);
    copy.gameObject().SetActive(false);
    return true;
}

void SpawnPool::DespawnAll() {
    Forget();
    // Works on a copy, since Despawn erases from the list. The references show when deactivating
    // one copy has destroyed another.
    std::vector<Entry> spawned = *spawned_;
    for (auto& e : spawned)
        if (Transform* t = e.copy.get()) Despawn(*t);
}

bool SpawnPool::IsSpawned(const Transform& copy) const {
    return std::any_of(spawned_->begin(), spawned_->end(), [&](const Entry& e) { return e.copy.get() == &copy; });
}

int SpawnPool::SpawnedCount() const {
    // Checks each reference, because destroyed copies stay listed until the next Forget.
    return static_cast<int>(std::count_if(spawned_->begin(), spawned_->end(), [](const Entry& e) { return !!e.copy; }));
}

int SpawnPool::DespawnedCount() const {
    return static_cast<int>(
        std::count_if(despawned_->begin(), despawned_->end(), [](const Entry& e) { return !!e.copy; }));
}

}  // namespace pool
