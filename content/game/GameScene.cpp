// The "Game" scene: the level loader (registered under ILevelLoader by the scene's own service
// installer) with the level table. Levels are instantiated under the loader.
#include "content/boot/GameContent.h"
#include "src/framework/Service/ServiceInstaller.h"
#include "src/steps/Loader/LevelLoader.h"

namespace content {

void BuildGameScene(engine::World& world, const GameAssets& assets) {
    engine::GameObject* installerGo = engine::GameObject::Create(world, "ServiceInstaller");
    auto* installer = installerGo->AddComponent<ServiceInstaller>();

    engine::GameObject* loaderGo = engine::GameObject::Create(world, "LevelLoader");
    auto* loader = loaderGo->AddComponent<Pelmora::LevelLoader>();
    loader->_levelConfig = assets.levelTable;

    installer->_services = {engine::Ref<engine::Component>(loader)};
}

}  // namespace content
