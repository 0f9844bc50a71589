#pragma once
// The level table as the editor holds it: one row per level, in the game's level order, Tom first.
// Each level adds its entry to ShippedLevels() (LevelTable.cpp) when it is built; until then the
// table holds only the levels that exist. That row is all a level needs to be played by pelmora and
// by the end-to-end suite, which runs its playthrough from boot under each advertisement script
// (content/playthrough/AdScripts.h), with its offers watched and, in a second run, declined.
//
// A level entry says how to build what the editor holds for that level: its stored template (the
// level object with its LevelController), the skeleton of its tile's thumbnail, the two thumbnail
// animations and the playthrough that finishes it. BuildLevelTable builds every template, registers
// it as the asset "Levels/<id>" and returns the table asset, rows numbered in entry order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/playthrough/Playthrough.h"
#include "platform/engine/world.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/shell/Configs/LevelConfigSO.h"

namespace content {

struct LevelEntry {
    std::string id;
    // Builds the level's stored template (World::CreateTemplate) and returns its root.
    std::function<engine::GameObject*(engine::World&)> buildTemplate;
    // The monster's skeleton, shown by the level's tile.
    std::function<spine::SkeletonDataAsset()> thumbnail;
    std::string normalAnimation = "idle";
    std::string completeAnimation = "idle";
    // The gestures that finish the level.
    std::function<Playthrough()> playthrough;
};

// The levels the game ships, in play order.
const std::vector<LevelEntry>& ShippedLevels();

// The asset key of a level's template.
std::string LevelAssetKey(const std::string& levelId);

// Builds and registers every entry's template and returns the table (LevelIndex = position).
std::shared_ptr<Pelmora::LevelConfigSO> BuildLevelTable(engine::World& world, const std::vector<LevelEntry>& levels);

}  // namespace content
