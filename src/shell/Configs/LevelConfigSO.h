#pragma once
// The level table: the rows in play order. The first row is the level every new player has
// unlocked; after the last row the game starts the first again.
//
// Look-ups return the first matching row (nullptr, with one error line, when there is none):
//   "Level with index {0} not found. Returning null."
//   "Level with ID {id} not found. Returning null."
#include <string>
#include <vector>

#include "src/shell/Configs/GameConfig.h"
#include "src/shell/Configs/LevelConfig.h"

namespace Pelmora {

class LevelConfigSO : public GameConfig {
public:
    std::vector<LevelConfig> Levels;

    const LevelConfig* GetLevelConfig(int levelIndex) const;
    const LevelConfig* GetLevelConfig(const std::string& levelId) const;
    // The LevelIndex of the row with that id, or -1 (after the not-found error).
    int GetLevelIndex(const std::string& levelId) const;
};

}  // namespace Pelmora
