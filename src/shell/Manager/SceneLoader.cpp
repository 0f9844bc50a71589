/*
 * Turns the engine's scene operations into tasks that poll progress once per frame. A load is held
 * short of activation until its optional delay has passed, so the caller decides when the scene
 * may appear.
 */
#include "src/shell/Manager/SceneLoader.h"

namespace {
// Where the engine parks a load whose activation is held.
constexpr float kParkedProgress = 0.9f;
}  // namespace

// The name is taken by value because the task suspends before using it, when a caller's string
// might be gone.
engine::Task<> SceneLoader::LoadScene(std::string sceneName, float delayTime, engine::LoadSceneMode loadSceneMode,
                                      std::function<void()> onComplete) {
    co_await engine::Tasks::Yield();
    engine::World& world = engine::World::Current();
    engine::AsyncOperation* operation = world.LoadSceneAsync(sceneName, loadSceneMode);
    if (!operation) co_return;
    // Has to be set before the wait: held activation is what makes progress stop at 0.9.
    operation->allowSceneActivation = false;
    while (operation->progress() < kParkedProgress) co_await engine::Tasks::Yield();
    co_await engine::Tasks::Yield();
    if (delayTime > 0) co_await engine::Tasks::Delay(delayTime);
    operation->allowSceneActivation = true;
    // Runs before the scene is active, so the callback must not expect the scene's objects.
    if (onComplete) onComplete();
}

engine::Task<> SceneLoader::UnloadScene(std::string sceneName) {
    engine::World& world = engine::World::Current();
    engine::Scene* scene = world.GetSceneByName(sceneName);
    if (!scene || !scene->isLoaded()) co_return;
    engine::AsyncOperation* operation = world.UnloadSceneAsync(sceneName);
    if (!operation) co_return;
    while (operation->progress() < kParkedProgress && !operation->isDone()) co_await engine::Tasks::Yield();
}
