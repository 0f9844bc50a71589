#pragma once
// What the editor holds for the whole game, and how the engine starts it.
//
// InstallGame registers, in a world:
//   - the render layers "Monster" and "Background";
//   - every level's stored template (content/levels) and the level table;
//   - the scene "Boot" (content/boot/BootScene.cpp): the service installer and its list, the
//     start-up manager, the data service with the player's data, the UI manager with every screen
//     and popup template, the cameras, the audio manager with its clips, and the service
//     framework (advertising on both networks, analytics, remote configuration, keys,
//     notifications) with every reference set;
//   - the scene "Game" (content/game/GameScene.cpp): the level loader with the level table.
// StartGame loads the boot scene, as the engine does when the app starts; the boot scene's
// GameManager then loads "Game" additively at 2.3 s.
#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "platform/engine/world.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Data/ESaveType.h"

namespace content {

inline const std::string kBootSceneName = "Boot";
inline const std::string kGameSceneName = "Game";
inline constexpr int kMonsterLayer = 8;
inline constexpr int kBackgroundLayer = 9;

struct GameSettings {
    // The rows of the level table, in play order.
    std::vector<LevelEntry> levels = ShippedLevels();
    float loadingDuration = 2;
    int targetFrameRate = 60;
    // The advertising facade's editor switches.
    bool adsTestMode = false;
    bool adsTestAd = false;
    ESaveType saveType = ESaveType::PreferenceStore;
};

// The game's assets shared by both scenes.
struct GameAssets {
    std::shared_ptr<Pelmora::LevelConfigSO> levelTable;
};

// Registers the scenes, templates and assets of the game in the world; returns the shared assets.
GameAssets InstallGame(engine::World& world, const GameSettings& settings = {});
// Loads the boot scene (the app has started).
engine::Scene* StartGame(engine::World& world);

// The scene builders, registered by InstallGame.
void BuildBootScene(engine::World& world, const GameSettings& settings, const GameAssets& assets);
void BuildGameScene(engine::World& world, const GameAssets& assets);

}  // namespace content
