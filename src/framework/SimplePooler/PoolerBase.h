#pragma once
// PoolerBase: a component that keeps reusable copies of one template in the engine's generic
// object pool (platform/engine/object_pool.h), so that a subclass takes copies out and puts them
// back instead of creating and destroying them. Four virtual steps say how a copy is created
// (a new copy of the template in the scene), handed out (activated), taken back (deactivated) and
// discarded (its object destroyed).
//
// InitPool stores the template and makes the pool (default capacity `initial` only reserves room,
// `max` copies are kept at most: a copy returned beyond that is discarded; with collectionChecks a
// copy returned twice throws std::logic_error). A second InitPool replaces the pool: copies kept
// by the old one stay in the scene, inactive and unused.
// Get, Release and Pool before InitPool throw std::logic_error
// "You need to call InitPool before using it.".
// Copies live in the scene under the engine's ownership; the pool only refers to them, so a copy
// destroyed by someone else comes out of the pool empty (Get gives nullptr for it) and the steps
// skip it. Copying the component gives one without a pool.
#include <memory>
#include <stdexcept>

#include "platform/engine/object.h"
#include "platform/engine/object_pool.h"
#include "platform/engine/runtime.h"

template <class T>
class PoolerBase : public engine::Component {
public:
    T* Get() { return Pool().Get().get(); }
    void Release(T& obj) { Pool().Release(engine::Ref<T>(obj)); }

protected:
    PoolerBase() = default;

    void InitPool(T& templateObject, int initial = 10, int max = 20, bool collectionChecks = false) {
        _template = engine::Ref<T>(templateObject);
        _pool = std::make_shared<engine::ObjectPool<engine::Ref<T>>>(
            [this] { return CreateSetup(); }, [this](const engine::Ref<T>& obj) { GetSetup(obj); },
            [this](const engine::Ref<T>& obj) { ReleaseSetup(obj); },
            [this](const engine::Ref<T>& obj) { DestroySetup(obj); }, collectionChecks, initial, max);
    }

    engine::ObjectPool<engine::Ref<T>>& Pool() {
        if (!*_pool) throw std::logic_error("You need to call InitPool before using it.");
        return **_pool;
    }

    virtual engine::Ref<T> CreateSetup() {
        T* source = _template->get();
        if (!source) return {};
        return engine::Ref<T>(engine::Instantiate(*source));
    }
    virtual void GetSetup(const engine::Ref<T>& obj) {
        if (obj) obj->gameObject().SetActive(true);
    }
    virtual void ReleaseSetup(const engine::Ref<T>& obj) {
        if (obj) obj->gameObject().SetActive(false);
    }
    virtual void DestroySetup(const engine::Ref<T>& obj) {
        if (obj) engine::Destroy(&obj->gameObject());
    }

    engine::Runtime<engine::Ref<T>> _template;

private:
    engine::Runtime<std::shared_ptr<engine::ObjectPool<engine::Ref<T>>>> _pool;
};
