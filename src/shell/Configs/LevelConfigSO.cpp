/*
 * Scans the level table from the top, so the first of duplicate rows wins; returned pointers aim
 * into Levels and may dangle once that vector changes.
 */
#include "src/shell/Configs/LevelConfigSO.h"

#include "platform/engine/log.h"

namespace Pelmora {

const LevelConfig* LevelConfigSO::GetLevelConfig(int levelIndex) const {
    for (const auto& row : Levels)
        if (row.LevelIndex == levelIndex) return &row;
    engine::Debug::LogError("Level with index " + std::to_string(levelIndex) + " not found. Returning null.");
    return nullptr;
}

const LevelConfig* LevelConfigSO::GetLevelConfig(const std::string& levelId) const {
    for (const auto& row : Levels)
        if (row.LevelId == levelId) return &row;
    engine::Debug::LogError("Level with ID " + levelId + " not found. Returning null.");
    return nullptr;
}

// Gives the row's stored LevelIndex, not its position; UserData tests for the -1.
int LevelConfigSO::GetLevelIndex(const std::string& levelId) const {
    const LevelConfig* row = GetLevelConfig(levelId);
    return row ? row->LevelIndex : -1;
}

}  // namespace Pelmora
