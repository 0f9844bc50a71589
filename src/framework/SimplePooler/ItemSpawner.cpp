/*
 * Fills a small pool at Start and resets the position of each copy handed out.
 */
#include "src/framework/SimplePooler/ItemSpawner.h"

#include "platform/engine/log.h"

void ItemSpawner::Start() {
    if (!_itemTemplate) {
        engine::Debug::LogError("ItemSpawner: no item template is set");
        return;
    }
    InitPool(*_itemTemplate, 10, 20, false);
    // The new pool is empty, so Get has to create a copy, which Release then deactivates and
    // keeps.
    if (Item* item = Get()) Release(*item);
}

void ItemSpawner::GetSetup(const engine::Ref<Item>& shape) {
    PoolerBase<Item>::GetSetup(shape);
    if (shape) shape->transform().set_position({0, 0, 0});
}
