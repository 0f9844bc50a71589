#pragma once
// PoolHelper: builds one of the engine's object pools for a component template: creation
// instantiates the template under spawnPoint, taking activates the copy, returning deactivates it
// and disposal destroys its object; collection checks on, 10 reserved, 10000 kept at most. The
// owner is not used. A copy destroyed by someone else is skipped by the steps.
#include "platform/engine/object.h"
#include "platform/engine/object_pool.h"

class PoolHelper {
public:
    template <class T>
    static engine::ObjectPool<engine::Ref<T>> CreatePool(engine::Component& /*owner*/, T& templateObject,
                                                         engine::Transform& spawnPoint) {
        engine::Ref<T> source(templateObject);
        engine::Ref<engine::Transform> under(spawnPoint);
        return engine::ObjectPool<engine::Ref<T>>(
            [source, under]() -> engine::Ref<T> {
                if (!source || !under) return {};
                return engine::Ref<T>(engine::Instantiate(*source.get(), under.get()));
            },
            [](const engine::Ref<T>& c) { if (c) c->gameObject().SetActive(true); },
            [](const engine::Ref<T>& c) { if (c) c->gameObject().SetActive(false); },
            [](const engine::Ref<T>& c) { if (c) engine::Destroy(&c->gameObject()); }, true, 10, 10000);
    }
};
