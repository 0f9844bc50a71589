/*
 * Registers the scenes as callbacks by name, so their objects are built on loading, not here.
 * StartGame loads by that name and so relies on InstallGame having run on the same world.
 */
#include "content/boot/GameContent.h"

#include "platform/input/world_pointer.h"
#include "platform/render/layers.h"

namespace content {

GameAssets InstallGame(engine::World& world, const GameSettings& settings) {
    engine::Layers::Define(kMonsterLayer, "Monster");
    engine::Layers::Define(kBackgroundLayer, "Background");
    engine::WorldPointer::Install(world);

    GameAssets assets;
    assets.levelTable = BuildLevelTable(world, settings.levels);
    // Captured by value, because the callback outlives this call's locals.
    world.RegisterScene(kBootSceneName, [settings, assets](engine::World& w, engine::Scene&) {
        BuildBootScene(w, settings, assets);
    });
    world.RegisterScene(kGameSceneName, [assets](engine::World& w, engine::Scene&) { BuildGameScene(w, assets); });
    return assets;
}

engine::Scene* StartGame(engine::World& world) { return world.LoadScene(kBootSceneName, engine::LoadSceneMode::Single); }

}  // namespace content
