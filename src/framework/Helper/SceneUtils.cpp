#include "src/framework/Helper/SceneUtils.h"

#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Framework {

namespace {
// Waits for an operation through its completion callback (the operation's lifetime is the
// engine's business).
std::shared_ptr<bool> DoneFlag(engine::AsyncOperation& op) {
    auto done = std::make_shared<bool>(false);
    op.OnCompleted([done] { *done = true; });
    return done;
}
}  // namespace

engine::Routine SceneUtils::CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive,
                                             std::function<void()> onLoadSceneCompleted) {
    if (sceneName.empty()) {
        engine::Debug::LogError("Invalid sceneName: " + sceneName);
        co_return;
    }
    engine::World& world = engine::World::Current();
    engine::AsyncOperation* op =
        world.LoadSceneAsync(sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    if (!op) co_return;  // the engine has logged why
    // (The predicate is made before the co_await: g++ 12 mishandles a capturing lambda created
    // inside a co_await expression.)
    std::function<bool()> loaded = [done = DoneFlag(*op)] { return *done; };
    co_await engine::WaitUntil{std::move(loaded)};
    if (setActive)
        if (engine::Scene* scene = world.GetSceneByName(sceneName)) world.SetActiveScene(scene);
    if (onLoadSceneCompleted) onLoadSceneCompleted();
}

engine::Routine SceneUtils::CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted) {
    if (sceneName.empty()) {
        engine::Debug::LogError("Invalid sceneName: " + sceneName);
        co_return;
    }
    engine::World& world = engine::World::Current();
    engine::Scene* scene = world.GetSceneByName(sceneName);
    if (scene && scene->isLoaded()) {
        if (engine::AsyncOperation* op = world.UnloadSceneAsync(sceneName)) {
            std::function<bool()> unloaded = [done = DoneFlag(*op)] { return *done; };
            co_await engine::WaitUntil{std::move(unloaded)};
        }
    }
    if (onUnloadSceneCompleted) onUnloadSceneCompleted();
}

}  // namespace Framework
