#pragma once
// ItemSpawner: a small demonstration of PoolerBase. At its first run it makes its pool of copies of
// _itemTemplate (10 reserved, 20 kept at most, no collection checks) and takes one copy out and
// back, so that one inactive copy waits in the pool; every copy it hands out is placed at the
// world origin. Without a template it logs "ItemSpawner: no item template is set" and makes no
// pool.
#include "platform/engine/object.h"
#include "src/framework/SimplePooler/PoolerBase.h"

// The pooled component of the demonstration: no fields or behaviour.
class Item : public engine::Component {};

class ItemSpawner : public PoolerBase<Item> {
public:
    // Set in the editor.
    engine::Ref<Item> _itemTemplate;

    void Start() override;

protected:
    void GetSetup(const engine::Ref<Item>& shape) override;
};
