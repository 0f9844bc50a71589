/*
 * Finds a kind's template by scanning the configuration rows in order.
 */
#include "src/shell/Pool/PoolType.h"

#include "platform/engine/log.h"
#include "src/framework/Helper/EnumHelper.h"

engine::Transform* PoolAsset::GetPoolElement(PoolType poolType) const {
    for (const auto& row : poolDataList)
        if (row.poolType == poolType) {
            // The first matching row decides: if its template is empty, the search stops and later
            // rows of that kind are not tried.
            if (row.templateObject) return row.templateObject.get();
            break;
        }
    engine::Debug::LogError("PoolAsset: no template for the pool type " + Framework::EnumHelper::ToString(poolType));
    return nullptr;
}
