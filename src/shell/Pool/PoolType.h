#pragma once
// The kinds of pooled objects, and the pool configuration: one template per kind.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/object.h"
#include "src/framework/Helper/EnumNameTable.h"

enum class PoolType : int32_t {
    Piece = 0,
    Block = 50,
    MoneyBlock = 51,
    GoldCollect = 100,
    FireWork = 101,
    CutWoodFx = 102,
    SortWoodFx = 103,
};

inline constexpr Framework::EnumName<PoolType> kPoolTypeNames[] = {
    {PoolType::Piece, "Piece"},           {PoolType::Block, "Block"},         {PoolType::MoneyBlock, "MoneyBlock"},
    {PoolType::GoldCollect, "GoldCollect"}, {PoolType::FireWork, "FireWork"}, {PoolType::CutWoodFx, "CutWoodFx"},
    {PoolType::SortWoodFx, "SortWoodFx"},
};
constexpr std::span<const Framework::EnumName<PoolType>> EnumNameTable(PoolType) { return kPoolTypeNames; }

// One row of the configuration: a kind and the template of its copies.
struct PoolData {
    PoolType poolType = PoolType::Piece;
    engine::Ref<engine::Transform> templateObject;
};

// The pool configuration asset (editor data, held by content as std::shared_ptr).
class PoolAsset {
public:
    std::vector<PoolData> poolDataList;

    // The template of the first row of that kind. None (nothing returned) logs
    //   "PoolAsset: no template for the pool type <name>".
    engine::Transform* GetPoolElement(PoolType poolType) const;
};
